#include "platform/posix/TwoHalvesRead.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/AlignedBuffer.h"

namespace platform::posix {

namespace {

struct Read {
    int fd;
    void* bytes;
    std::size_t count;
    off_t offset;
};

struct Outcome {
    ssize_t done;
    int error;
};

Outcome ReadNow(const Read& read) {
    const ssize_t done = ::pread(read.fd, read.bytes, read.count, read.offset);
    return {done, done < 0 ? errno : 0};
}

// One thread for the program's life that reads what it is handed. It blocks every signal, so that
// a stop request still reaches the program's own thread and interrupts what that thread waits on.
class Helper {
public:
    // The helper, started on first use; nullptr when no thread could be started.
    static Helper* Get() {
        static Helper* const helper = Start();
        return helper;
    }

    // Lets one caller at a time hand reads over.
    std::unique_lock<std::mutex> TryTake() { return std::unique_lock(taken_, std::try_to_lock); }

    void Begin(const Read& read) {
        const std::lock_guard lock(mutex_);
        read_ = read;
        state_ = State::Asked;
        changed_.notify_all();
    }

    Outcome End() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return state_ == State::Done; });
        state_ = State::Idle;
        return outcome_;
    }

private:
    enum class State { Idle, Asked, Done };

    // Never destroyed: the thread waits on it until the process ends.
    static Helper* Start() {
        auto* helper = new Helper;
        sigset_t all;
        sigset_t before;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &before);
        try {
            std::thread([helper] { helper->Serve(); }).detach();
        } catch (const std::system_error&) {
            delete helper;
            helper = nullptr;
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return helper;
    }

    [[noreturn]] void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return state_ == State::Asked; });
            const Read read = read_;
            lock.unlock();
            const Outcome outcome = ReadNow(read);
            lock.lock();
            outcome_ = outcome;
            state_ = State::Done;
            changed_.notify_all();
        }
    }

    std::mutex taken_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Idle;
    Read read_{};
    Outcome outcome_{};
};

}  // namespace

TwoHalvesRead::TwoHalvesRead(int fd, void* bytes, std::size_t count, off_t offset)
    : fd_(fd), bytes_(static_cast<char*>(bytes)), count_(count), offset_(offset) {
    // Halves on a page boundary, so that each still suits a direct read.
    const std::size_t half = count / 2 / kDataAlignment * kDataAlignment;
    Helper* const helper = half == 0 ? nullptr : Helper::Get();
    if (helper == nullptr) return;
    helper_ = helper->TryTake();
    if (!helper_) return;
    half_ = half;
    helper->Begin({fd, bytes_ + half, count - half, offset + static_cast<off_t>(half)});
}

TwoHalvesRead::~TwoHalvesRead() {
    if (half_ != 0) Helper::Get()->End();
}

ssize_t TwoHalvesRead::Finish() {
    const std::size_t half = std::exchange(half_, 0);
    if (half == 0) return ::pread(fd_, bytes_, count_, offset_);
    const Outcome first = ReadNow({fd_, bytes_, half, offset_});
    const Outcome second = Helper::Get()->End();
    helper_.unlock();
    if (first.done < 0) {
        errno = first.error;
        return -1;
    }
    // A short first half ends the file there; what the second half found is not counted.
    if (static_cast<std::size_t>(first.done) < half) return first.done;
    if (second.done < 0) {
        errno = second.error;
        return -1;
    }
    return first.done + second.done;
}

}  // namespace platform::posix
