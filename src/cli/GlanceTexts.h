#pragma once

// The words of a stick's live line once it has ended, kept together for the language table.
namespace cli::glance {

inline constexpr const char* kDone = "done";
inline constexpr const char* kSafeToPull = "safe to pull";
inline constexpr const char* kEjecting = "ejecting";
inline constexpr const char* kNotEjected = "not ejected";
inline constexpr const char* kFailed = "failed";
inline constexpr const char* kStopped = "stopped";

}  // namespace cli::glance
