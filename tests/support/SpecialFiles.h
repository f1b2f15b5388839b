#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

// Entries that are not regular files, made where a test needs them.

inline void MakeFifo(const std::filesystem::path& where) {
    if (::mkfifo(where.c_str(), 0666) != 0) throw std::runtime_error("mkfifo " + where.string());
}

// A socket entry: bound, then the socket closed; the entry stays.
inline void MakeSocket(const std::filesystem::path& where) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (where.string().size() >= sizeof address.sun_path) throw std::runtime_error("socket path");
    std::strcpy(address.sun_path, where.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (!bound) throw std::runtime_error("bind " + where.string());
}

// The null device under another name; false where the test may not make device nodes.
inline bool MakeNullDevice(const std::filesystem::path& where) {
    return ::mknod(where.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
