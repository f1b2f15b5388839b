#pragma once

// The part that the test and benchmark FUSE servers share: open files are descriptors of real
// files, and every read, write and fsync of one goes to its descriptor. Reads and writes bypass the
// page cache, so that each one reaches the server. A server derives from it, says what a path is
// (its attributes, a folder's entries, the file it opens) and wraps what it adds (a pace, a fault)
// around the rest. FUSE_USE_VERSION comes with the library (CMake).

#include <fuse.h>
#include <sys/stat.h>

#include <cstddef>
#include <vector>

class PassThroughFs {
public:
    virtual ~PassThroughFs() = default;

    // Runs FUSE with `arguments` (the program's name, the mount point, FUSE's options) until the
    // mount ends, with this server answering; FUSE's exit status.
    int Serve(std::vector<char*> arguments);

    // The operations, each called by FUSE as the one of the same name in fuse_operations.
    virtual void Configure(fuse_config& config);  // direct I/O
    virtual int GetAttr(const char* path, struct stat* info, fuse_file_info* file) = 0;
    virtual int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill) = 0;
    virtual int Open(const char* path, fuse_file_info* file) = 0;
    virtual int Read(const char* path, char* buffer, std::size_t size, off_t offset,
                     fuse_file_info* file);
    virtual int Write(const char* path, const char* buffer, std::size_t size, off_t offset,
                      fuse_file_info* file);
    virtual int Fsync(const char* path, int dataOnly, fuse_file_info* file);

protected:
    // The operations that a server answers besides those above (creating, removing, closing ...),
    // set in `ops`; none by default, so that FUSE answers them as it does for a server without.
    virtual void AddOperations(fuse_operations& ops);

    // The server that FUSE is calling, from inside an operation.
    static PassThroughFs& Current();

    // Gives the open `file` the descriptor `fd`, read and written past the page cache; 0.
    static int Opened(fuse_file_info* file, int fd);
    static int Descriptor(const fuse_file_info* file);

    // 0 for a system call that succeeded, else -errno, as FUSE wants it.
    static int Status(int returned);
};
