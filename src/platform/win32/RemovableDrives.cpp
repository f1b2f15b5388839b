// Removable drives on Windows: the system's drive letters, and the volumes it announces.

#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

#include "platform/DriveFacts.h"
#include "platform/DriveRoot.h"
#include "platform/Drives.h"
#include "platform/RemovableDrives.h"
#include "platform/SystemValues.h"
#include "platform/Wide.h"

namespace platform {

namespace {

constexpr wchar_t kWindowClass[] = L"QuintrelDriveArrivals";

// Removable drives with letters E to Z whose root is there (a medium in the drive).
std::uint32_t RemovableMask() {
    std::uint32_t mask = 0;
    const std::uint32_t present = LogicalDriveMask();
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        const std::uint32_t bit = 1u << (letter - 'A');
        const std::string root = DriveRootOf(letter);
        if ((present & bit) != 0 && DriveTypeOf(root) == DRIVE_REMOVABLE && IsRootAccessible(root))
            mask |= bit;
    }
    return mask;
}

}  // namespace

std::vector<ListedDrive> ListRemovableDrives() {
    std::vector<ListedDrive> drives;
    const std::uint32_t mask = RemovableMask();
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        if ((mask & (1u << (letter - 'A'))) == 0) continue;
        const std::string root = DriveRootOf(letter);
        const std::wstring wideRoot = Widen(root);
        wchar_t label[MAX_PATH + 1] = {};
        GetVolumeInformationW(wideRoot.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                              nullptr, 0);
        DriveFacts facts;
        facts.folder = root;
        facts.label = Narrow(label);
        ULARGE_INTEGER total{};
        if (GetDiskFreeSpaceExW(wideRoot.c_str(), nullptr, &total, nullptr))
            facts.size = total.QuadPart;
        drives.push_back({letter, DescribeDrive(facts), root});
    }
    return drives;
}

std::vector<std::string> DriveRoots() {
    std::vector<std::string> roots;
    for (const ListedDrive& drive : ListRemovableDrives()) roots.push_back(drive.folder);
    return roots;
}

// The system announces each volume that arrives or leaves to every top-level window; a hidden one
// hears them. An arrival is acted on once the announcement has returned, from the loop.
struct DriveArrivals::Impl {
    Arrived arrived;
    Passed passed;
    Left left;
    std::uint32_t known = RemovableMask();  // present and not yet reported gone
    std::uint32_t announced = 0;            // arrivals not yet acted on
    HWND window = nullptr;

    static constexpr UINT kActOnArrivals = WM_APP;

    void Announced(WPARAM event, const DEV_BROADCAST_HDR* header) {
        if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_VOLUME) return;
        const DWORD letters = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(header)->dbcv_unitmask;
        if (event == DBT_DEVICEREMOVECOMPLETE) {
            const std::uint32_t gone = known & letters;
            known &= ~letters;
            announced &= ~letters;
            for (char letter = 'E'; letter <= 'Z'; ++letter)
                if ((gone & (1u << (letter - 'A'))) != 0) left(letter);
        } else if (event == DBT_DEVICEARRIVAL) {
            announced |= letters;
            PostMessageW(window, kActOnArrivals, 0, 0);
        }
    }

    // Each announced letter that is a removable drive with a medium, and was not there before.
    void ActOnArrivals() {
        const std::uint32_t added = announced & RemovableMask() & ~known;
        announced = 0;
        known |= added;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if ((added & (1u << (letter - 'A'))) == 0) continue;
            if (letter < 'E') {
                passed(DriveRootOf(letter), Unlettered::BelowE);
            } else {
                arrived(letter, DriveRootOf(letter));
            }
        }
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (impl != nullptr && message == WM_DEVICECHANGE) {
            impl->Announced(wParam, reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam));
            return TRUE;
        }
        if (impl != nullptr && message == kActOnArrivals) {
            impl->ActOnArrivals();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

// The loop delivers the window's messages.
DriveArrivals::DriveArrivals(Arrived arrived, Passed passed, Left left)
    : impl_(new Impl{std::move(arrived), std::move(passed), std::move(left)}) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Impl::Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);  // fails harmlessly when a second watch registers it again
    // Top-level and never shown: a message-only window would hear no announcements.
    impl_->window = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"Quintrel drive arrivals",
                                    WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (impl_->window != nullptr)
        SetWindowLongPtrW(impl_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl_.get()));
}

DriveArrivals::~DriveArrivals() {
    if (impl_->window != nullptr) DestroyWindow(impl_->window);
}

// Without its window (a session with no desktop to make windows on) nothing is heard.
bool DriveArrivals::Hearing() const {
    return impl_->window != nullptr;
}

}  // namespace platform
