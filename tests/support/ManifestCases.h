#pragma once

#include <string>
#include <vector>

#include "platform/SystemValues.h"
#include "support/ManifestBuilder.h"

// Manifests that the reader takes, each with the names it lists, and manifests that it rejects,
// each with its one message: shared by the reader's tests and the fuzzer's seed corpus.
namespace manifest_cases {

using namespace std::string_literals;

struct ManifestCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;  // listed names, after "verup.inf"
};

struct RejectedCase {
    const char* what;
    std::string bytes;
    std::string text;
    unsigned type;
};

inline const std::string kBroken = "There is an error in verup.inf";

inline ManifestBuilder NameRecords(int count) {
    ManifestBuilder manifest;
    for (int i = 0; i < count; ++i) manifest.Name(2, "n" + std::to_string(i) + '\0');
    return manifest;
}

inline std::vector<std::string> NumberedNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("n" + std::to_string(i));
    return names;
}

inline ManifestBuilder WithName(std::string_view name) {
    return ManifestBuilder().Name(2, "ok.bin\0"s).Name(8, std::string(name) + '\0');
}

inline std::vector<ManifestCase> AcceptedManifests() {
    return {
        {"empty manifest", "", {}},
        {"kind-1 records only", ManifestBuilder().Skip(0).Skip(7).Bytes(), {}},
        {"kinds 2, 1, 8, 4",
         ManifestBuilder()
             .Name(2, "a.bin\0"s)
             .Skip(5)
             .Name(8, "sub\\b.bin\0"s)
             .Name(4, "c\0"s)
             .Bytes(),
         {"a.bin", "sub\\b.bin", "c"}},
        {"name field without a zero",
         ManifestBuilder().Name(2, "ninechars").Bytes(),
         {"ninechars"}},
        {"zero inside the name field", ManifestBuilder().Name(2, "ab\0cd"s).Bytes(), {"ab"}},
        {"empty name field", ManifestBuilder().Name(2, "").Bytes(), {""}},
        {"name field cut by the end",
         ManifestBuilder().Name(4, "abcdef\0"s).Cut(3).Bytes(),
         {"abcd"}},
        {"kind-1 size beyond the end",
         ManifestBuilder().Name(2, "a\0"s).Record(1000, 1, "short").Bytes(),
         {"a"}},
        {"longest name field",
         ManifestBuilder().Name(2, std::string(255, 'L')).Bytes(),
         {std::string(255, 'L')}},
        {"99 name records", NameRecords(99).Bytes(), NumberedNames(99)},
        {"single leading backslash", ManifestBuilder().Name(2, "\\x.bin\0"s).Bytes(), {"\\x.bin"}},
        {"single leading slash", ManifestBuilder().Name(2, "/etc/x\0"s).Bytes(), {"/etc/x"}},
        // Names that may be one file on a stick: whether they are one file in the package too is
        // for the copy run to find out.
        {"one stick file in several spellings",
         ManifestBuilder()
             .Name(2, "a\\b\0"s)
             .Name(8, "a/b\0"s)
             .Name(4, "README.TXT\0"s)
             .Name(2, "readme.txt. \0"s)
             .Name(2, "README.TXT\0"s)
             .Bytes(),
         {"a\\b", "a/b", "README.TXT", "readme.txt. ", "README.TXT"}},
        // The manifest listing itself, in any spelling: whether the package holds another file of
        // that name is for the copy run to find out.
        {"the manifest listed by itself",
         ManifestBuilder().Name(2, "VERUP.INF\0"s).Name(2, "\\verup.inf.\0"s).Bytes(),
         {"VERUP.INF", "\\verup.inf."}},
        {"dots inside names", ManifestBuilder().Name(2, "a..b\\.cfg\0"s).Bytes(), {"a..b\\.cfg"}},
        {"Windows-1252 name",
         ManifestBuilder().Name(2, "\x80 Caf\xE9.txt\0"s).Bytes(),
         {"\u20AC Caf\u00E9.txt"}},
        // Near device names and near twins, which are names of their own.
        {"names like devices",
         ManifestBuilder()
             .Name(2, "CONSOLE.TXT\0"s)
             .Name(2, "COM10\0"s)
             .Name(2, "xNUL\0"s)
             .Name(2, "LPT\0"s)
             .Name(2, "AUX_1\\a\0"s)
             .Bytes(),
         {"CONSOLE.TXT", "COM10", "xNUL", "LPT", "AUX_1\\a"}},
        {"names that differ beyond case",
         ManifestBuilder()
             .Name(2, "a.txt\0"s)
             .Name(2, "a.txt.bak\0"s)
             .Name(2, "sub\\a.txt\0"s)
             .Name(2, "\xDF.txt\0"s)
             .Name(2, "ss.txt\0"s)
             .Name(2, "verup.inf.old\0"s)
             .Bytes(),
         {"a.txt", "a.txt.bak", "sub\\a.txt", "\u00DF.txt", "ss.txt", "verup.inf.old"}},
    };
}

inline std::vector<RejectedCase> RejectedManifests() {
    return {
        {"kind 3 after two names",
         ManifestBuilder().Name(2, "a\0"s).Name(4, "b\0"s).Record(16, 3, "12345678").Bytes(),
         "Command Error", MB_ICONERROR},
        {"cut 4 bytes into a header",
         ManifestBuilder().Name(2, "a\0"s).Record(16, 2).Cut(4).Bytes(), "Command Error",
         MB_ICONERROR},
        // Sizes below a kind's fixed part would seek backwards for ever or read a negative length.
        {"kind 1 of size 0", ManifestBuilder().Record(0, 1).Bytes(), kBroken, MB_ICONWARNING},
        {"size 8 then 0xFFFFFFF8", ManifestBuilder().Record(8, 1).Record(0xFFFFFFF8, 1).Bytes(),
         kBroken, MB_ICONWARNING},
        {"kind 2 of size 15", ManifestBuilder().Record(15, 2, "1234567").Bytes(), kBroken,
         MB_ICONWARNING},
        {"kind 8 of size 11", ManifestBuilder().Record(11, 8, "123").Bytes(), kBroken,
         MB_ICONWARNING},
        // Beyond the reader's buffers.
        {"256-byte name field", ManifestBuilder().Name(2, std::string(256, 'L')).Bytes(), kBroken,
         MB_ICONWARNING},
        {"100 name records", NameRecords(100).Bytes(), kBroken, MB_ICONWARNING},
        // Names that reach outside the package folder or the drive root.
        {"..", WithName("..").Bytes(), kBroken, MB_ICONWARNING},
        {"..\\x", WithName("..\\x").Bytes(), kBroken, MB_ICONWARNING},
        {"x\\..", WithName("x\\..").Bytes(), kBroken, MB_ICONWARNING},
        {"a/../b", WithName("a/../b").Bytes(), kBroken, MB_ICONWARNING},
        {"C:x", WithName("C:x").Bytes(), kBroken, MB_ICONWARNING},
        {"\\\\s\\x", WithName("\\\\s\\x").Bytes(), kBroken, MB_ICONWARNING},
        {"//s/x", WithName("//s/x").Bytes(), kBroken, MB_ICONWARNING},
        {"\\/s\\x", WithName("\\/s\\x").Bytes(), kBroken, MB_ICONWARNING},
        {"x\\.. \\y", WithName("x\\.. \\y").Bytes(), kBroken, MB_ICONWARNING},
        {"...\\y", WithName("...\\y").Bytes(), kBroken, MB_ICONWARNING},
        // Windows device names in any component, with any case, extension, trailing dots or
        // blanks: Windows opens the device, outside the package and the stick.
        {"CON", WithName("CON").Bytes(), kBroken, MB_ICONWARNING},
        {"prn.txt", WithName("prn.txt").Bytes(), kBroken, MB_ICONWARNING},
        {"Aux.tar.gz", WithName("Aux.tar.gz").Bytes(), kBroken, MB_ICONWARNING},
        {"nul. .", WithName("nul. .").Bytes(), kBroken, MB_ICONWARNING},
        {"NUL .bin", WithName("NUL .bin").Bytes(), kBroken, MB_ICONWARNING},
        {"com1", WithName("com1").Bytes(), kBroken, MB_ICONWARNING},
        {"LPT9.log", WithName("LPT9.log").Bytes(), kBroken, MB_ICONWARNING},
        {"sub\\COM3\\x", WithName("sub\\COM3\\x").Bytes(), kBroken, MB_ICONWARNING},
        {"a/con", WithName("a/con").Bytes(), kBroken, MB_ICONWARNING},
        {"COM superscript 1 (8-bit)", WithName("COM\xB9").Bytes(), kBroken, MB_ICONWARNING},
        {"lpt superscript 3 (8-bit)", WithName("lpt\xB3.txt").Bytes(), kBroken, MB_ICONWARNING},
        {"CONOUT$", WithName("CONOUT$").Bytes(), kBroken, MB_ICONWARNING},
    };
}

}  // namespace manifest_cases
