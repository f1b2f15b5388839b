#include "platform/posix/TwoHalvesRead.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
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

// Sent to the helper alone, to interrupt its read as a stop request interrupts the program's own
// thread. Its handler does nothing; without SA_RESTART the read then ends as the medium decides
// (EINTR from a file system that gives up on an interrupted request).
void Interrupted(int) {}

// One thread for the program's life that reads what it is handed. It blocks every signal but its
// own, so that a stop request still reaches the program's own thread; while that thread waits for
// the helper, a signal it takes is passed on to the helper's read. Otherwise a medium that hangs in
// the helper's read would hold up a stop that the program's own read gave way to.
class Helper {
public:
    // The helper, started on first use; nullptr when no thread could be started, and in a child
    // forked from the program, which has none.
    static Helper* Get() {
        static Helper* const helper = Start();
        return helper != nullptr && helper->process_ == ::getpid() ? helper : nullptr;
    }

    // Lets one caller at a time hand reads over.
    std::unique_lock<std::mutex> TryTake() { return std::unique_lock(taken_, std::try_to_lock); }

    void Begin(const Read& read) {
        const std::lock_guard lock(mutex_);
        read_ = read;
        asked_ = true;
        wake_.notify_one();
    }

    // Waits for the read handed over; its read is interrupted once `interrupt` is true or a
    // signal interrupts the wait.
    Outcome End(bool interrupt) {
        for (;;) {
            if (interrupt) ::pthread_kill(thread_, SIGRTMIN);
            // Again every 10 ms: the signal may come before the read has started.
            pollfd done{.fd = done_, .events = POLLIN, .revents = 0};
            const int ready = ::poll(&done, 1, interrupt ? 10 : -1);
            if (ready > 0) break;
            if (ready < 0 && errno == EINTR) interrupt = true;
        }
        std::uint64_t count = 0;
        while (::read(done_, &count, sizeof count) < 0 && errno == EINTR) {
        }
        const std::lock_guard lock(mutex_);
        return outcome_;
    }

private:
    Helper() = default;
    // Only a helper whose thread could not be started is destroyed.
    ~Helper() {
        if (done_ >= 0) ::close(done_);
    }

    // Never destroyed: the thread waits on it until the process ends.
    static Helper* Start() {
        auto* helper = new Helper;
        struct sigaction action {};
        action.sa_handler = Interrupted;
        ::sigemptyset(&action.sa_mask);
        sigset_t all;
        sigset_t before;
        ::sigfillset(&all);
        if (helper->done_ < 0 || ::sigaction(SIGRTMIN, &action, nullptr) != 0) {
            delete helper;
            return nullptr;
        }
        // The thread starts with every signal blocked, then lets its own in.
        ::pthread_sigmask(SIG_SETMASK, &all, &before);
        try {
            std::thread thread([helper] { helper->Serve(); });
            helper->thread_ = thread.native_handle();
            thread.detach();
        } catch (const std::system_error&) {
            delete helper;
            helper = nullptr;
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return helper;
    }

    [[noreturn]] void Serve() {
        sigset_t own;
        ::sigemptyset(&own);
        ::sigaddset(&own, SIGRTMIN);
        ::pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return asked_; });
            asked_ = false;
            const Read read = read_;
            lock.unlock();
            const Outcome outcome = ReadNow(read);
            lock.lock();
            outcome_ = outcome;
            const std::uint64_t one = 1;
            while (::write(done_, &one, sizeof one) < 0 && errno == EINTR) {
            }
        }
    }

    const pid_t process_ = ::getpid();
    std::mutex taken_;
    const int done_ = ::eventfd(0, EFD_CLOEXEC);  // counts reads done
    pthread_t thread_{};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool asked_ = false;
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
    if (half_ != 0) Helper::Get()->End(false);
}

ssize_t TwoHalvesRead::Finish() {
    const std::size_t half = std::exchange(half_, 0);
    if (half == 0) return ::pread(fd_, bytes_, count_, offset_);
    const Outcome first = ReadNow({fd_, bytes_, half, offset_});
    // A stop request that ended the first half ends the second too.
    const Outcome second = Helper::Get()->End(first.done < 0 && first.error == EINTR);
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
