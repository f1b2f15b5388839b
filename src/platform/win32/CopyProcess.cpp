// Copy processes on Windows: each in a process group of its own, so that a Ctrl+C at the console
// reaches this program only, which asks each copy to stop through the copy's stop event; its output
// pipe and its end polled by the event loop.

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/CopyProcess.h"
#include "platform/Wide.h"
#include "platform/win32/StopEvent.h"
#include "platform/win32/SystemText.h"

namespace platform {

const char* const kCopyProgramFile = "quintrel-copy.exe";

namespace {

constexpr unsigned kPollMs = 20;

// One command-line argument quoted as the C runtime splits them.
std::wstring Quoted(const std::string& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : Widen(argument)) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// Whether this program is attached to a console (one without a window of its own too, such as a
// pseudo-console's).
bool HasConsole() {
    DWORD process = 0;
    return GetConsoleProcessList(&process, 1) != 0;
}

}  // namespace

struct CopyProcess::Impl {
    EventLoop& loop;
    OnOutput onOutput;
    OnEnd onEnd;
    PROCESS_INFORMATION process{};
    HANDLE output = nullptr;
    HANDLE stop = nullptr;  // the copy's stop event
    EventLoop::TimerId poll = 0;
    bool ended = false;

    // Reads what waits, without waiting.
    void ReadAvailable() {
        DWORD available = 0;
        while (PeekNamedPipe(output, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
            char buffer[4096];
            DWORD count = 0;
            if (!ReadFile(output, buffer, std::min<DWORD>(available, sizeof buffer), &count,
                          nullptr))
                return;
            onOutput(buffer, count);
        }
    }

    void Poll() {
        const bool exited = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
        // Once the process has ended, everything it wrote is in the pipe.
        ReadAvailable();
        if (exited) {
            DWORD code = 0;
            End({true, GetExitCodeProcess(process.hProcess, &code)
                           ? "exit code " + std::to_string(code)
                           : std::string()});
        }
    }

    void End(const ProcessEnd& end) {
        if (ended) return;
        ended = true;
        if (poll != 0) loop.Cancel(poll);
        poll = 0;
        onEnd(end);
    }
};

namespace {

// The job that every copy process of this program runs in. Its one handle closes when this
// program ends, however it ends, and the system then kills every process in it, so that no copy
// writes on unsupervised; the run then never names its manifest.
HANDLE CopyJob() {
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made != nullptr)
            SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits,
                                    sizeof limits);
        return made;
    }();
    return job;
}

}  // namespace

CopyProcess::CopyProcess(EventLoop& loop, const std::vector<std::string>& argv, OnOutput onOutput,
                         OnEnd onEnd)
    : impl_(new Impl{loop, std::move(onOutput), std::move(onEnd)}) {
    std::wstring commandLine;
    for (const std::string& argument : argv)
        commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(argument);
    HANDLE write = nullptr;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // Only the write end is inherited; the loop starts one process at a time, so no other copy
    // process inherits it.
    DWORD failure = 0;  // why the process could not be started
    if (!CreatePipe(&impl_->output, &write, &inherited, 0)) {
        failure = GetLastError();
    } else {
        SetHandleInformation(impl_->output, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = write;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        const BOOL started = CreateProcessW(
            Widen(argv.front()).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
            // It shares this program's console, if there is one; without a console to share,
            // the console program is not given a window of its own.
            CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP | (HasConsole() ? 0 : CREATE_NO_WINDOW),
            nullptr, nullptr, &startup, &impl_->process);
        if (!started) failure = GetLastError();
        CloseHandle(write);
        // A process that cannot join the job (a system without nested jobs, where this program
        // runs in a job of its own) is not started: it could outlive this program.
        if (started && (CopyJob() == nullptr ||
                        !AssignProcessToJobObject(CopyJob(), impl_->process.hProcess))) {
            failure = GetLastError();
            TerminateProcess(impl_->process.hProcess, 1);
            CloseHandle(impl_->process.hThread);
        } else if (started) {
            // The stop event is there before the process runs and looks for it.
            impl_->stop =
                CreateEventW(nullptr, TRUE, FALSE,
                             Widen(win32::StopEventName(impl_->process.dwProcessId)).c_str());
            ResumeThread(impl_->process.hThread);
            CloseHandle(impl_->process.hThread);
            impl_->poll = loop.Every(kPollMs, [impl = impl_.get()] { impl->Poll(); });
            return;
        }
    }
    impl_->End({false, win32::SystemText(failure)});
}

CopyProcess::~CopyProcess() {
    if (impl_->poll != 0) impl_->loop.Cancel(impl_->poll);
    if (impl_->process.hProcess != nullptr) CloseHandle(impl_->process.hProcess);
    if (impl_->stop != nullptr) CloseHandle(impl_->stop);
    if (impl_->output != nullptr) CloseHandle(impl_->output);
}

void CopyProcess::Interrupt() {
    if (!impl_->ended && impl_->stop != nullptr) SetEvent(impl_->stop);
}

void CopyProcess::Kill() {
    if (impl_->ended) return;
    TerminateProcess(impl_->process.hProcess, 1);
    // A process whose call its medium does not answer ends only once the call returns, and
    // nothing waits for it here: its end is told now. The job ends it with this program at the
    // latest.
    impl_->ReadAvailable();
    impl_->End({true, {}});
}

}  // namespace platform
