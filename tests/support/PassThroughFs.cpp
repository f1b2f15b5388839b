/*
 * Connects FUSE's C callbacks to the virtual methods of one PassThroughFs object. Serve hands the
 * object to fuse_main as private data, Init configures it and returns it, and the captureless
 * lambdas find it again through Current(). Read, Write and Fsync work on the descriptor that
 * Opened stored in the file's handle, so they ignore the path. Failures go back to FUSE as
 * negative errno values.
 */
#include "support/PassThroughFs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// FUSE passes the server given to fuse_main to init, and what init returns to every operation.
void* Init(fuse_conn_info*, fuse_config* config) {
    void* const server = fuse_get_context()->private_data;
    static_cast<PassThroughFs*>(server)->Configure(*config);
    return server;
}

}  // namespace

int PassThroughFs::Serve(std::vector<char*> arguments) {
    fuse_operations ops{};
    ops.init = Init;
    ops.getattr = [](const char* path, struct stat* info, fuse_file_info* file) {
        return Current().GetAttr(path, info, file);
    };
    ops.readdir = [](const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                     fuse_readdir_flags) { return Current().ReadDir(path, buffer, fill); };
    ops.open = [](const char* path, fuse_file_info* file) { return Current().Open(path, file); };
    ops.read = [](const char* path, char* buffer, std::size_t size, off_t offset,
                  fuse_file_info* file) {
        return Current().Read(path, buffer, size, offset, file);
    };
    ops.write = [](const char* path, const char* buffer, std::size_t size, off_t offset,
                   fuse_file_info* file) {
        return Current().Write(path, buffer, size, offset, file);
    };
    ops.fsync = [](const char* path, int dataOnly, fuse_file_info* file) {
        return Current().Fsync(path, dataOnly, file);
    };
    // Called after the entries above are set, so a derived server can replace them as well as add
    // to them, and before fuse_main takes the table.
    AddOperations(ops);
    return fuse_main(static_cast<int>(arguments.size()), arguments.data(), &ops, this);
}

void PassThroughFs::Configure(fuse_config& config) {
    config.direct_io = 1;
}

int PassThroughFs::Read(const char*, char* buffer, std::size_t size, off_t offset,
                        fuse_file_info* file) {
    // The offset goes with each call, so requests served at the same time on one descriptor do not
    // disturb each other through a shared file position.
    const ssize_t read = ::pread(Descriptor(file), buffer, size, offset);
    return read < 0 ? -errno : static_cast<int>(read);
}

int PassThroughFs::Write(const char*, const char* buffer, std::size_t size, off_t offset,
                         fuse_file_info* file) {
    const ssize_t written = ::pwrite(Descriptor(file), buffer, size, offset);
    return written < 0 ? -errno : static_cast<int>(written);
}

int PassThroughFs::Fsync(const char*, int dataOnly, fuse_file_info* file) {
    const int fd = Descriptor(file);
    return Status(dataOnly != 0 ? ::fdatasync(fd) : ::fsync(fd));
}

void PassThroughFs::AddOperations(fuse_operations&) {}

PassThroughFs& PassThroughFs::Current() {
    return *static_cast<PassThroughFs*>(fuse_get_context()->private_data);
}

int PassThroughFs::Opened(fuse_file_info* file, int fd) {
    file->fh = static_cast<std::uint64_t>(fd);
    // Set for each open file too, so page cache bypass does not depend on what an overriding
    // Configure does.
    file->direct_io = 1;
    return 0;
}

int PassThroughFs::Descriptor(const fuse_file_info* file) {
    return static_cast<int>(file->fh);
}

// Call it straight after the system call, before anything else can change errno. Any non-negative
// result becomes 0, which is why Read and Write, whose byte counts matter, do not use it.
int PassThroughFs::Status(int returned) {
    return returned < 0 ? -errno : 0;
}
