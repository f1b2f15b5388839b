// Drives the running Quintrel.exe from outside, as a user and the system would, and checks what its
// windows show. Each command does one step and exits with 0, or prints why it failed and exits
// with 1. Commands:
//   texts LANGUAGE              the main window shows that language's texts
//   choose-language INDEX       picks a language combo box entry; checks the re-labelling
//   drives [LETTER...]          the drive list holds exactly these drives; Copy enabled iff any
//   volume arrival|removal L    sends the volume notification for drive L to the main window
//   mount L FOLDER              maps drive L to a folder of this machine, as a removable drive
//   unmount L                   removes drive L
//   press CONTROL               clicks a main window button
//   handle CONTROL              prints the window handle of a main window control, as Wine's
//                               traces print it
//   copy-dialog LANGUAGE NAME POSITION   the copy dialog shows its caption, NAME and the bar
//   box CAPTION TEXT            a message box of the program shows this caption and text
//   box-completed LANGUAGE      the completion box of that language is shown
//   box-manual-failed LANGUAGE  the box of a manual that failed to open, in that language
//   answer                      presses OK on the program's message box
//   about                       opens the About box from the system menu, checks it and the
//                               disabled main window, closes it
//   exit                        presses Exit; the main window goes

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <dbt.h>
#include <winioctl.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lang/LanguageTable.h"
#include "platform/Wide.h"
#include "resources/ResourceIds.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(20);
constexpr int kMessageBoxTextId = 0xFFFF;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using platform::Narrow;

// The text of a window of another process: asked with WM_GETTEXT, which the system carries over.
std::string TextOf(HWND window) {
    wchar_t buffer[1024] = {};
    SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
    return Narrow(buffer);
}

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Narrow(name);
}

struct DialogSearch {
    int id;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<DialogSearch*>(data);
    if (IsWindowVisible(window) && ClassOf(window) == "#32770" &&
        GetDlgItem(window, search->id) != nullptr) {
        search->found.push_back(window);
    }
    return TRUE;
}

// Visible dialog windows (main window, copy dialog, message boxes) that have a control `id`.
std::vector<HWND> DialogsWithControl(int id) {
    DialogSearch search{id, {}};
    EnumWindows(&CollectDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits until `find` yields a window; fails with `what` after the patience has run out.
HWND WaitFor(const std::string& what, const std::function<HWND()>& find) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const HWND window = find()) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw Failure("no " + what + " appeared");
}

HWND MainWindow() {
    return WaitFor("main window", [] {
        const auto found = DialogsWithControl(IDC_DRIVE);
        return found.empty() ? nullptr : found.front();
    });
}

HWND MessageBoxWindow() {
    return WaitFor("message box", [] {
        const auto found = DialogsWithControl(kMessageBoxTextId);
        return found.empty() ? nullptr : found.front();
    });
}

void Expect(const std::string& what, const std::string& actual, const std::string& expected) {
    if (actual != expected)
        throw Failure(what + ": shows \"" + actual + "\", expected \"" + expected + "\"");
    std::printf("ok: %s \"%s\"\n", what.c_str(), actual.c_str());
}

void ExpectNumber(const std::string& what, long long actual, long long expected) {
    Expect(what, std::to_string(actual), std::to_string(expected));
}

void CheckTexts(lang::LanguageId language) {
    const HWND main = MainWindow();
    Expect("caption", TextOf(main), lang::LocalText(lang::TXT_WINDOW_TITLE, language));
    Expect("language label", TextOf(GetDlgItem(main, IDC_LANGUAGE_LABEL)),
           lang::LocalText(lang::TXT_LANGUAGE_LABEL, language));
    const int steps[] = {IDC_STEP1, IDC_STEP2, IDC_STEP3, IDC_STEP4, IDC_STEP5, IDC_STEP6};
    for (int i = 0; i < 6; ++i) {
        Expect("step " + std::to_string(i + 1), TextOf(GetDlgItem(main, steps[i])),
               lang::LocalText(static_cast<lang::TextId>(lang::TXT_STEP1 + i), language));
    }
    Expect("Instructions button", TextOf(GetDlgItem(main, IDC_INSTRUCTIONS)),
           lang::LocalText(lang::TXT_INSTRUCTIONS_BUTTON, language));
    Expect("Copy button", TextOf(GetDlgItem(main, IDC_COPY)),
           lang::LocalText(lang::TXT_COPY_BUTTON, language));
    Expect("Exit button", TextOf(GetDlgItem(main, IDCANCEL)),
           lang::LocalText(lang::TXT_EXIT_BUTTON, language));
    ExpectNumber("language selection",
                 SendMessageW(GetDlgItem(main, IDC_LANGUAGE), CB_GETCURSEL, 0, 0),
                 lang::ComboIndexFromLanguage(language));
}

void ChooseLanguage(int index) {
    const HWND main = MainWindow();
    const HWND combo = GetDlgItem(main, IDC_LANGUAGE);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(IDC_LANGUAGE, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    CheckTexts(lang::LanguageFromComboIndex(index));
}

void CheckDrives(const std::vector<std::string>& letters) {
    const HWND main = MainWindow();
    const HWND combo = GetDlgItem(main, IDC_DRIVE);
    std::string listed;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t entry[256] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        if (i > 0) listed += '|';
        listed += Narrow(entry);
    }
    std::string expected;
    for (const std::string& letter : letters) {
        if (!expected.empty()) expected += '|';
        expected += letter;
        expected += ":\\ (Removable Disk)";
    }
    Expect("drive list", listed, expected);
    ExpectNumber("Copy button enabled", IsWindowEnabled(GetDlgItem(main, IDC_COPY)) ? 1 : 0,
                 letters.empty() ? 0 : 1);
}

void SendVolume(const std::string& event, char letter) {
    DEV_BROADCAST_VOLUME volume{};
    volume.dbcv_size = sizeof(volume);
    volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    volume.dbcv_unitmask = 1u << (letter - 'A');
    const WPARAM code = event == "arrival" ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
    // To every top-level window, shown or not, as the system announces a volume.
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_DEVICECHANGE, code, reinterpret_cast<LPARAM>(&volume),
                        SMTO_ABORTIFHUNG, 5000, &answer);
    std::printf("ok: volume %s of %c: announced\n", event.c_str(), letter);
}

// A request to Wine's mount manager, which defines or removes a drive letter as Wine's own
// configuration tool does. A letter changed this way is seen at once by every process, while a
// letter mapped behind Wine's back is not.
struct WineUnixDrive {
    ULONG size;
    ULONG type;
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset;  // a Unix path after the structure; 0 removes the letter
    USHORT deviceOffset;
    USHORT labelOffset;
};
constexpr DWORD kDefineUnixDrive =
    CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

void DefineDrive(char letter, const std::string& folder) {
    const HANDLE manager =
        CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (manager == INVALID_HANDLE_VALUE) throw Failure("cannot reach Wine's mount manager");
    std::vector<char> request(sizeof(WineUnixDrive) + folder.size() + (folder.empty() ? 0 : 1));
    auto* drive = reinterpret_cast<WineUnixDrive*>(request.data());
    drive->size = static_cast<ULONG>(request.size());
    drive->type = folder.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_REMOVABLE;
    drive->letter = static_cast<WCHAR>(std::tolower(letter));
    if (!folder.empty()) {
        drive->mountPointOffset = sizeof(WineUnixDrive);
        folder.copy(request.data() + sizeof(WineUnixDrive), folder.size());
    }
    DWORD returned = 0;
    const BOOL done =
        DeviceIoControl(manager, kDefineUnixDrive, request.data(),
                        static_cast<DWORD>(request.size()), nullptr, 0, &returned, nullptr);
    CloseHandle(manager);
    if (!done) throw Failure("Wine's mount manager refused drive " + std::string(1, letter));
    const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', 0};
    ExpectNumber(std::string("drive type of ") + letter + ":", GetDriveTypeW(root),
                 folder.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_REMOVABLE);
}

// Clicks a button with a posted message: its handler may run a modal loop of its own.
void Press(HWND dialog, int control) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, control)));
}

void CheckCopyDialog(lang::LanguageId language, const std::string& name, int position) {
    const HWND dialog = WaitFor("copy dialog", [] {
        const auto found = DialogsWithControl(IDC_PROGRESS);
        return found.empty() ? nullptr : found.front();
    });
    Expect("copy dialog caption", TextOf(dialog),
           lang::LocalText(lang::TXT_COPY_CAPTION, language));
    Expect("copy dialog file name", TextOf(GetDlgItem(dialog, IDC_FILE_NAME)), name);
    ExpectNumber("copy dialog progress",
                 SendMessageW(GetDlgItem(dialog, IDC_PROGRESS), PBM_GETPOS, 0, 0), position);
}

void CheckBox(const std::string& caption, const std::string& text) {
    const HWND box = MessageBoxWindow();
    const std::string shown = TextOf(GetDlgItem(box, kMessageBoxTextId));
    // The text tells what went wrong, so a wrong caption is reported with it.
    Expect("caption of the message box \"" + shown + "\"", TextOf(box), caption);
    Expect("message box text", shown, text);
}

void WaitUntilGone(const std::string& what, HWND window) {
    WaitFor(what + " to close", [&] { return IsWindow(window) ? nullptr : GetDesktopWindow(); });
    std::printf("ok: %s closed\n", what.c_str());
}

void CheckAboutBox() {
    const HWND main = MainWindow();
    PostMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    const HWND about =
        WaitFor("About box", [] { return FindWindowW(L"#32770", L"About Ombry_Quintrel"); });
    ExpectNumber("main window enabled under the About box", IsWindowEnabled(main), 0);
    Press(about, IDOK);
    WaitUntilGone("About box", about);
    ExpectNumber("main window enabled again", IsWindowEnabled(main) ? 1 : 0, 1);
}

void Run(const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    auto argument = [&](std::size_t i) {
        if (i >= args.size()) throw Failure("command " + command + " lacks an argument");
        return args[i];
    };
    if (command == "texts") {
        CheckTexts(std::stoi(argument(1)));
    } else if (command == "choose-language") {
        ChooseLanguage(std::stoi(argument(1)));
    } else if (command == "drives") {
        CheckDrives({args.begin() + 1, args.end()});
    } else if (command == "volume") {
        SendVolume(argument(1), argument(2).at(0));
    } else if (command == "mount") {
        DefineDrive(argument(1).at(0), argument(2));
    } else if (command == "unmount") {
        DefineDrive(argument(1).at(0), "");
    } else if (command == "press") {
        Press(MainWindow(), std::stoi(argument(1)));
    } else if (command == "handle") {
        std::printf("%016llX\n", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(
                                     GetDlgItem(MainWindow(), std::stoi(argument(1))))));
    } else if (command == "copy-dialog") {
        CheckCopyDialog(std::stoi(argument(1)), argument(2), std::stoi(argument(3)));
    } else if (command == "box") {
        CheckBox(argument(1), argument(2));
    } else if (command == "box-completed") {
        CheckBox("", lang::LocalText(lang::TXT_COPY_DONE, std::stoi(argument(1))));
    } else if (command == "box-manual-failed") {
        const lang::LanguageId language = std::stoi(argument(1));
        CheckBox(lang::LocalText(lang::TXT_ERROR_CAPTION, language),
                 lang::LocalText(lang::TXT_PDF_FAILED, language));
    } else if (command == "answer") {
        const HWND box = MessageBoxWindow();
        Press(box, IDOK);
        WaitUntilGone("message box", box);
    } else if (command == "about") {
        CheckAboutBox();
    } else if (command == "exit") {
        const HWND main = MainWindow();
        Press(main, IDCANCEL);
        WaitUntilGone("main window", main);
    } else {
        throw Failure("unknown command \"" + command + "\"");
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Narrow(argv[i]));
    try {
        Run(args);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAIL: %s\n", error.what());
        return 1;
    }
}
