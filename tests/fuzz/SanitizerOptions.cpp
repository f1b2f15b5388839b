// AddressSanitizer's settings for the fuzzers: freed memory is held back 16 MiB deep instead of
// 256 MiB. An input is a few KiB, so a use after free still finds its block poisoned, and the
// fuzzer's millions of small allocations stay in the processor's caches.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
