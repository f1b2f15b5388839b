// What Windows knows of the drive a folder is on: its label and serial number as the drive list
// reads them, and its device's vendor and product from the storage driver.

#include <windows.h>
// After windows.h, which it needs.
#include <winioctl.h>

#include <cstdio>
#include <vector>

#include "platform/KnownStick.h"
#include "platform/Wide.h"

namespace platform {

namespace {

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text at `offset` in the storage driver's descriptor; empty when there is none.
std::string DescriptorText(const std::vector<char>& descriptor, DWORD offset) {
    if (offset == 0 || offset >= descriptor.size()) return {};
    const char* start = descriptor.data() + offset;
    std::size_t length = 0;
    while (offset + length < descriptor.size() && start[length] != '\0') ++length;
    return Trimmed(std::string(start, length));
}

// The vendor and product of the device behind the drive, asked of its storage driver through a
// handle without any access to the volume's data.
std::string DeviceModel(char letter) {
    const std::wstring volume = L"\\\\.\\" + std::wstring(1, static_cast<wchar_t>(letter)) + L":";
    const HANDLE device = CreateFileW(volume.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) return {};
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    std::vector<char> descriptor(1024);
    DWORD got = 0;
    const bool asked = DeviceIoControl(device, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query,
                                       descriptor.data(), static_cast<DWORD>(descriptor.size()),
                                       &got, nullptr) != FALSE &&
                       got >= sizeof(STORAGE_DEVICE_DESCRIPTOR);
    CloseHandle(device);
    if (!asked) return {};
    descriptor.resize(got);
    const auto* header = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(descriptor.data());
    const std::string vendor = DescriptorText(descriptor, header->VendorIdOffset);
    const std::string product = DescriptorText(descriptor, header->ProductIdOffset);
    if (vendor.empty() || product.empty()) return vendor + product;
    return vendor + " " + product;
}

}  // namespace

KnownStick KnownStickAt(const std::string& folder) {
    KnownStick stick;
    if (folder.size() < 2 || folder[1] != ':') return stick;
    const char letter = folder[0];
    const std::wstring root = std::wstring(1, static_cast<wchar_t>(letter)) + L":\\";
    wchar_t label[MAX_PATH + 1] = {};
    DWORD serial = 0;
    if (GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, &serial, nullptr, nullptr, nullptr,
                              0)) {
        stick.label = Narrow(label);
        char text[16];
        std::snprintf(text, sizeof text, "%04lX-%04lX", (serial >> 16) & 0xffffUL,
                      serial & 0xffffUL);
        stick.uuid = text;
    }
    ULARGE_INTEGER total{};
    if (GetDiskFreeSpaceExW(root.c_str(), nullptr, &total, nullptr)) stick.size = total.QuadPart;
    stick.model = DeviceModel(letter);
    return stick;
}

}  // namespace platform
