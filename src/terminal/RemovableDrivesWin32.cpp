// Removable drives on Windows: the system's drive letters, polled while the loop runs.

#include <windows.h>

#include "platform/DriveFacts.h"
#include "platform/Drives.h"
#include "platform/SystemValues.h"
#include "platform/win32/Wide.h"
#include "terminal/RemovableDrives.h"
#include "ui/DriveRoot.h"

namespace terminal {

namespace {

// A drive that goes and comes back between two polls is not noticed.
constexpr unsigned kPollMs = 500;

// Removable drives with letters E to Z whose root is there (a medium in the drive).
std::uint32_t RemovableMask() {
    std::uint32_t mask = 0;
    const std::uint32_t present = platform::LogicalDriveMask();
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        const std::uint32_t bit = 1u << (letter - 'A');
        const std::string root = DriveRootOf(letter);
        // The cheap tests come first, so the root is touched only on a removable drive that is
        // present. A card reader without a card stays out of the mask, and its card counts as an
        // arrival once inserted.
        if ((present & bit) != 0 && platform::DriveTypeOf(root) == DRIVE_REMOVABLE &&
            IsRootAccessible(root))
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
        const std::wstring wideRoot = win32::Widen(root);
        // Zeroed, so that a volume whose information cannot be read is listed with an empty label.
        wchar_t label[MAX_PATH + 1] = {};
        GetVolumeInformationW(wideRoot.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                              nullptr, 0);
        platform::DriveFacts facts;
        facts.folder = root;
        facts.label = win32::Narrow(label);
        // The drive's whole size, not its free space; facts.size keeps its default when the call
        // fails.
        ULARGE_INTEGER total{};
        if (GetDiskFreeSpaceExW(wideRoot.c_str(), nullptr, &total, nullptr))
            facts.size = total.QuadPart;
        drives.push_back({letter, platform::DescribeDrive(facts), root});
    }
    return drives;
}

struct DriveArrivals::Impl {
    EventLoop& loop;
    Arrived arrived;
    // Taken when the Impl is made, so drives present at the start are not reported as arrivals.
    std::uint32_t known = RemovableMask();
    EventLoop::TimerId poll = 0;

    void Poll() {
        const std::uint32_t now = RemovableMask();
        // With E known (bit 4, 16) and E and F there now (48), 48 & ~16 leaves 32, the bit of F.
        // Removed drives drop out of known, so their return is an arrival again.
        const std::uint32_t added = now & ~known;
        known = now;
        for (char letter = 'E'; letter <= 'Z'; ++letter)
            if ((added & (1u << (letter - 'A'))) != 0) arrived(letter, DriveRootOf(letter));
    }
};

DriveArrivals::DriveArrivals(EventLoop& loop, Arrived arrived)
    : impl_(new Impl{loop, std::move(arrived)}) {
    // The timer keeps a bare pointer to the Impl, so the destructor cancels it before impl_ is
    // freed. The loop must outlive this object.
    impl_->poll = loop.Every(kPollMs, [impl = impl_.get()] { impl->Poll(); });
}

DriveArrivals::~DriveArrivals() {
    impl_->loop.Cancel(impl_->poll);
}

}  // namespace terminal
