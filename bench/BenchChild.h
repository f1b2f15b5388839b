#pragma once

#include <functional>
#include <string>
#include <vector>

// Benchmarks run each measured method in a child process of its own (the benchmark started again
// with --child), so that its peak resident memory is its own.

struct Measure {
    double seconds;
    double cpuSeconds;  // user and system time of the child and of what it waited for
    long peakKiB;
    // User and system time meanwhile of the process that QUINTREL_BENCH_SERVER_PID names (a file
    // system's server, which every request of the child waits on); 0 when none is named.
    double serverCpuSeconds;
};

// A method's runs: the median of each figure, and the fastest and slowest run.
struct Runs {
    Measure median;
    double fastest;
    double slowest;
};

struct Method {
    const char* name;
    std::function<int(const std::string& from, const std::string& to)> run;  // exit status
};

// In a child started by RunChild: runs the method named on the command line and returns its exit
// status. Returns -1 when this process is not such a child.
int RunIfChild(const std::vector<Method>& methods, int argc, char** argv);

// `rounds` runs of each method, the methods taking turns, so that a change in the machine's load
// reaches every method alike; `before` runs ahead of every run (for example to empty the
// destination). Ends the program when a method fails.
std::vector<Runs> Alternate(const std::vector<Method>& methods, const std::string& from,
                            const std::string& to, int rounds, const std::function<void()>& before);

// The middle value, or the mean of the two middle ones.
double Median(std::vector<double> values);

// "1.23 s (1.20 to 1.31)": a method's median time and spread.
std::string TimeAndSpread(const Runs& runs);

// Copies `from` to `to` with bare 512-byte read/write calls and one final fsync; 0 on success.
int BareLoopCopy(const std::string& from, const std::string& to);

// A file of `mebibytes` MiB of a fixed pattern.
void WritePatternFile(const std::string& path, std::size_t mebibytes);

// An update package in `app`/PROG: `files` files file0.bin ... of `mebibytes` MiB each, and the
// manifest that lists them.
void WritePackage(const std::string& app, int files, std::size_t mebibytes);

// Removes everything in a stick's folder but the file system's own lost+found.
void EmptyFolder(const std::string& folder);

// Writes out what the file system of `folder` holds in memory, and that file system's alone.
void SyncFileSystem(const std::string& folder);
