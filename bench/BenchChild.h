#pragma once

#include <functional>
#include <string>
#include <vector>

// Benchmarks run each measured method in a child process of its own (the benchmark started again
// with --child), so that its peak resident memory is its own.

struct Measure {
    double seconds;
    long peakKiB;
};

struct Method {
    const char* name;
    std::function<int(const std::string& from, const std::string& to)> run;  // exit status
};

// In a child started by RunChild: runs the method named on the command line and returns its exit
// status. Returns -1 when this process is not such a child.
int RunIfChild(const std::vector<Method>& methods, int argc, char** argv);

// The best time and the highest peak memory of `rounds` runs of each method, the methods taking
// turns; `before` runs ahead of every run (for example to empty the destination). Ends the program
// when a method fails.
std::vector<Measure> Best(const std::vector<Method>& methods, const std::string& from,
                          const std::string& to, int rounds, const std::function<void()>& before);

// Copies `from` to `to` with bare 512-byte read/write calls and one final fsync; 0 on success.
int BareLoopCopy(const std::string& from, const std::string& to);

// A file of `mebibytes` MiB of a fixed pattern.
void WritePatternFile(const std::string& path, std::size_t mebibytes);

// An update package in `app`/PROG: `files` files file0.bin ... of `mebibytes` MiB each, and the
// manifest that lists them.
void WritePackage(const std::string& app, int files, std::size_t mebibytes);

// Removes everything in a stick's folder but the file system's own lost+found.
void EmptyFolder(const std::string& folder);
