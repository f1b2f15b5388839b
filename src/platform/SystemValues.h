#pragma once

// The numeric values that the program exchanges with its windowing system: end codes, message-box
// flags, messages, notifications, drive types. They are the values Windows uses; every platform
// speaks them. Each is defined only when the system headers have not already done so, so that the
// Windows platform can include <windows.h> beside this header.

// Dialog end codes and message-box answers.
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#ifndef IDRETRY
#define IDRETRY 4
#endif

// Message-box buttons and icons.
#ifndef MB_OK
#define MB_OK 0x00000000
#endif
#ifndef MB_RETRYCANCEL
#define MB_RETRYCANCEL 0x00000005
#endif
#ifndef MB_TYPEMASK
#define MB_TYPEMASK 0x0000000F
#endif
#ifndef MB_ICONERROR
#define MB_ICONERROR 0x00000010
#endif
#ifndef MB_ICONWARNING
#define MB_ICONWARNING 0x00000030
#endif
#ifndef MB_ICONINFORMATION
#define MB_ICONINFORMATION 0x00000040
#endif
#ifndef MB_ICONMASK
#define MB_ICONMASK 0x000000F0
#endif

// Window messages that reach a dialog's message table.
#ifndef WM_PAINT
#define WM_PAINT 0x000F
#endif
#ifndef WM_QUERYDRAGICON
#define WM_QUERYDRAGICON 0x0037
#endif
#ifndef WM_COMMAND
#define WM_COMMAND 0x0111
#endif
#ifndef WM_SYSCOMMAND
#define WM_SYSCOMMAND 0x0112
#endif
#ifndef WM_TIMER
#define WM_TIMER 0x0113
#endif
#ifndef WM_DEVICECHANGE
#define WM_DEVICECHANGE 0x0219
#endif

// Control notifications carried in the high word of WM_COMMAND's wParam.
#ifndef BN_CLICKED
#define BN_CLICKED 0
#endif
#ifndef CBN_SELCHANGE
#define CBN_SELCHANGE 1
#endif

// Combo box "no position".
#ifndef CB_ERR
#define CB_ERR (-1)
#endif

// System commands.
#ifndef SC_CLOSE
#define SC_CLOSE 0xF060
#endif

// Device-change events and the volume device type.
#ifndef DBT_DEVICEARRIVAL
#define DBT_DEVICEARRIVAL 0x8000
#endif
#ifndef DBT_DEVICEREMOVECOMPLETE
#define DBT_DEVICEREMOVECOMPLETE 0x8004
#endif
#ifndef DBT_DEVTYP_VOLUME
#define DBT_DEVTYP_VOLUME 0x00000002
#endif

// Drive types.
#ifndef DRIVE_UNKNOWN
#define DRIVE_UNKNOWN 0
#endif
#ifndef DRIVE_NO_ROOT_DIR
#define DRIVE_NO_ROOT_DIR 1
#endif
#ifndef DRIVE_REMOVABLE
#define DRIVE_REMOVABLE 2
#endif
#ifndef DRIVE_FIXED
#define DRIVE_FIXED 3
#endif
#ifndef DRIVE_REMOTE
#define DRIVE_REMOTE 4
#endif
#ifndef DRIVE_CDROM
#define DRIVE_CDROM 5
#endif
#ifndef DRIVE_RAMDISK
#define DRIVE_RAMDISK 6
#endif

#include <cstdint>

namespace platform {

// wParam of WM_COMMAND: control id in the low word, notification in the high word.
constexpr std::uintptr_t CommandParam(int controlId, unsigned notification) {
    return (static_cast<std::uintptr_t>(notification & 0xFFFFu) << 16) |
           (static_cast<std::uintptr_t>(controlId) & 0xFFFFu);
}
constexpr int CommandId(std::uintptr_t wParam) {
    return static_cast<int>(wParam & 0xFFFFu);
}
constexpr unsigned CommandNotification(std::uintptr_t wParam) {
    return static_cast<unsigned>((wParam >> 16) & 0xFFFFu);
}

// The volume notification block: the same layout as the system's DEV_BROADCAST_VOLUME.
struct VolumeBroadcast {
    std::uint32_t dbcv_size;
    std::uint32_t dbcv_devicetype;
    std::uint32_t dbcv_reserved;
    std::uint32_t dbcv_unitmask;
    std::uint16_t dbcv_flags;
};

}  // namespace platform
