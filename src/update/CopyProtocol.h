#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace update::copyprotocol {

// What a copy process tells the program that started it, one line each on its standard output:
//   held <device> <folder> the run holds the stick: the system's name for its device (no spaces)
//                          and the folder held, as platform::DriveHold::Device names them
//   file <name>            the copy run began writing the file of the package listed as <name>
//   bytes <done> <total>   bytes of the package on the stick so far (the system wrote them to the
//                          device, or their file's flush returned), of the package's bytes
//   verify <name>          the file listed as <name> is being read back from the stick
//   checked <done> <total> bytes of the package read back from the stick so far, of its bytes
//   verified <name>        it read back exactly as written
//   message <type> <text>  the run showed a message box (MB_ flags, its text)
//   failed <reason>        the run failed; <reason> is one of the kReason words below
//   detail <text>          what the terminal knows more of the failure (room, protection, cause)
//   stopped -              the run stopped when asked to, before it was complete
//   fingerprint <hex>      the run completed (a verify: the stick holds the package); the package
//                          as it read it (64 hexadecimal digits)
//   end <code>             the run ended: 1 (IDOK) after the last file, anything else a failure
// Text fields escape `\` as `\\`, a line feed as `\n` and a carriage return as `\r`.
struct Event {
    enum class Kind {
        Held,
        File,
        Bytes,
        Verify,
        Checked,
        Verified,
        Message,
        Failed,
        Detail,
        Stopped,
        Fingerprint,
        End
    };
    Kind kind;
    // File, Verify, Verified: the name; Message, Detail: its text; Failed: the reason; Held: the
    // folder; Fingerprint: the fingerprint
    std::string text;
    std::string device{};     // Held: the device
    std::uint64_t done = 0;   // Bytes, Checked
    std::uint64_t total = 0;  // Bytes, Checked
    long code = 0;            // Message: the MB_ flags; End: the end code
};

std::string HeldLine(std::string_view device, std::string_view folder);
std::string FileLine(std::string_view name);
std::string BytesLine(std::uint64_t done, std::uint64_t total);
std::string VerifyLine(std::string_view name);
std::string CheckedLine(std::uint64_t done, std::uint64_t total);
std::string VerifiedLine(std::string_view name);
std::string MessageLine(unsigned type, std::string_view text);
std::string FailedLine(std::string_view reason);
std::string DetailLine(std::string_view text);
std::string StoppedLine();
std::string FingerprintLine(std::string_view fingerprint);
std::string EndLine(long code);

// Why a run failed, as a word that stays the same in every language and release:
inline constexpr const char* kReasonNotAccessible = "not-accessible";  // the target is not there
inline constexpr const char* kReasonManifest = "manifest";  // the manifest is missing or broken
inline constexpr const char* kReasonPackageFile = "package-file";  // a package file did not open
inline constexpr const char* kReasonOpenDestination = "open-destination";  // no file on the stick
inline constexpr const char* kReasonDiskFull = "disk-full";
inline constexpr const char* kReasonWrite = "write";           // a write, flush or read-back failed
inline constexpr const char* kReasonStickBusy = "stick-busy";  // another run is writing the stick
// A package file changed while the run read it.
inline constexpr const char* kReasonPackageChanged = "package-changed";
// A file on the stick changed after it was read back, before the manifest got its name.
inline constexpr const char* kReasonStickChanged = "stick-changed";
// Two listed names of different package files are one file on the stick (a short name alias).
inline constexpr const char* kReasonOneStickFile = "one-stick-file";
// The parent could not start the copy process (too many open files, say); no run began.
inline constexpr const char* kReasonNotStarted = "not-started";
// A verify (writing nothing) found the stick without the package:
inline constexpr const char* kReasonNoManifest = "no-manifest";        // no verup.inf on the stick
inline constexpr const char* kReasonOtherPackage = "other-package";    // another package's
inline constexpr const char* kReasonFileMissing = "file-missing";      // a listed file is not there
inline constexpr const char* kReasonFileShort = "file-short";          // it reads back shorter
inline constexpr const char* kReasonFileDifferent = "file-different";  // other or more bytes
inline constexpr const char* kReasonFileUnreadable = "file-unreadable";  // it does not read back

// The event of one line (without its line feed); nullopt for a line that is none of the above.
std::optional<Event> ParseLine(std::string_view line);

}  // namespace update::copyprotocol
