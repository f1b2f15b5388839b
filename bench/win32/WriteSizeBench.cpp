// How the size of each WriteFile call changes the time to put a file on a stick, as the Windows
// program writes it: 512-byte writes (each block of the copier handed over at once) against the
// same bytes gathered into 1 MiB writes, each file flushed with FlushFileBuffers. The two are timed
// in alternating runs; the medians, their spread and the ratio are printed.
// Usage: write_size_bench FOLDER [MiB] [runs]

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kBlock = 512;
constexpr DWORD kPiece = 1u << 20;

// Writes `bytes` in calls of `chunk` bytes to a new file in `folder`, flushes it, removes it.
// Returns the seconds from the creation to the end of the flush; negative on a failure.
double TimedWrite(const std::wstring& folder, unsigned long long bytes, DWORD chunk) {
    const std::wstring path = folder + L"\\write-size-bench.bin";
    std::vector<char> data(chunk, 'q');
    const auto start = std::chrono::steady_clock::now();
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    bool ok = true;
    for (unsigned long long done = 0; ok && done < bytes; done += chunk) {
        DWORD written = 0;
        ok = WriteFile(file, data.data(), chunk, &written, nullptr) && written == chunk;
    }
    ok = ok && FlushFileBuffers(file);
    const auto end = std::chrono::steady_clock::now();
    CloseHandle(file);
    DeleteFileW(path.c_str());
    return ok ? std::chrono::duration<double>(end - start).count() : -1;
}

struct Figure {
    double median, low, high;
};

Figure Summary(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: write_size_bench FOLDER [MiB] [runs]\n", stderr);
        return 2;
    }
    const std::wstring folder = argv[1];
    const unsigned long long mib = argc > 2 ? std::wcstoull(argv[2], nullptr, 10) : 64;
    const int runs = argc > 3 ? std::max(1, _wtoi(argv[3])) : 5;
    const unsigned long long bytes = mib << 20;
    std::vector<double> blocks, pieces;
    for (int run = 0; run < runs; ++run) {
        const double small = TimedWrite(folder, bytes, kBlock);
        const double large = TimedWrite(folder, bytes, kPiece);
        if (small < 0 || large < 0) {
            std::fputs("write_size_bench: a write or flush failed\n", stderr);
            return 1;
        }
        blocks.push_back(small);
        pieces.push_back(large);
    }
    const Figure b = Summary(blocks), p = Summary(pieces);
    std::printf("%llu MiB, %d alternating runs, seconds: median (lowest to highest)\n", mib, runs);
    std::printf("512-byte writes: %.3f (%.3f to %.3f)\n", b.median, b.low, b.high);
    std::printf("1 MiB writes:    %.3f (%.3f to %.3f)\n", p.median, p.low, p.high);
    std::printf("512-byte writes take %.2fx the time of 1 MiB writes\n", b.median / p.median);
    return 0;
}
