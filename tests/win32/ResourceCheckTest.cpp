// Checks the resources of a built Quintrel.exe against what the program ships: the dialog
// templates against the template data the other front-ends use, the About string, the icon, the
// version block, the manifest, a static runtime, its size without debug information, and the
// console program Quintrel.com beside it. The executable is named by QUINTREL_EXE and
// the processor architecture its manifest must name by QUINTREL_EXE_ARCH (x86 or amd64).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <stdexcept>

#include "PeImage.h"
#include "ResourceFormats.h"
#include "platform/Resources.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

namespace {

// The resource type numbers that Windows defines (RT_ICON, RT_DIALOG and so on).
constexpr unsigned kIconType = 3, kDialogType = 5, kStringType = 6, kGroupIconType = 14,
                   kVersionType = 16, kManifestType = 24;

// An empty variable counts as unset. The exception makes the calling test fail with the variable's
// name.
std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(std::string(name) + " must name the value to check");
    }
    return value;
}

// Parsed on first use and kept until the program ends, so the spans that ResourceOf returns stay
// valid. If the constructor throws, the next call tries again, and so each test that needs the
// image fails by itself.
const PeImage& Executable() {
    static const PeImage image(Setting("QUINTREL_EXE"));
    return image;
}

std::span<const std::uint8_t> ResourceOf(unsigned type, unsigned id) {
    const auto data = Executable().Resource(type, id);
    if (!data)
        throw std::runtime_error("no resource " + std::to_string(type) + "/" + std::to_string(id));
    return *data;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST(ExecutableResources, DialogTemplatesEqualTheTemplateData) {
    std::set<unsigned> ids;
    for (const platform::DialogTemplate& layout : resources::DialogTemplates())
        ids.insert(static_cast<unsigned>(layout.id));
    const std::vector<unsigned> exeIds = Executable().ResourceIds(kDialogType);
    // Compared as sets: order does not matter, but a dialog missing on either side fails.
    EXPECT_EQ(std::set<unsigned>(exeIds.begin(), exeIds.end()), ids);
    for (const platform::DialogTemplate& expected : resources::DialogTemplates()) {
        SCOPED_TRACE("dialog " + std::to_string(expected.id));
        const DialogResource actual =
            DecodeDialog(ResourceOf(kDialogType, static_cast<unsigned>(expected.id)));
        EXPECT_EQ(actual.caption, expected.caption);
        EXPECT_EQ(std::vector({actual.x, actual.y, actual.cx, actual.cy}),
                  std::vector({expected.x, expected.y, expected.cx, expected.cy}));
        EXPECT_EQ(actual.style, expected.style);
        EXPECT_EQ(actual.exStyle, expected.exStyle);
        EXPECT_EQ(actual.fontName, expected.fontName);
        EXPECT_EQ(actual.pointSize, expected.pointSize);
        EXPECT_EQ(actual.weight, expected.weight);
        EXPECT_EQ(actual.italic, expected.italic);
        EXPECT_EQ(actual.charset, expected.charset);
        // Stops the test here, since the loop indexes both lists by the same number.
        ASSERT_EQ(actual.controls.size(), expected.controls.size());
        for (std::size_t i = 0; i < expected.controls.size(); ++i) {
            SCOPED_TRACE("control #" + std::to_string(i + 1));
            const platform::ControlTemplate& want = expected.controls[i];
            const DialogControl& got = actual.controls[i];
            EXPECT_EQ(got.id, want.id);
            // Windows matches window class names without regard to case.
            EXPECT_EQ(Lower(got.windowClass), Lower(std::string(want.windowClass)));
            EXPECT_EQ(got.text, want.text);
            EXPECT_EQ(std::vector({got.x, got.y, got.cx, got.cy}),
                      std::vector({want.x, want.y, want.cx, want.cy}));
            // The resource carries these two styles on each control, and the template data need
            // not state them.
            EXPECT_EQ(got.style, want.style | WS_CHILD | WS_VISIBLE);
            EXPECT_EQ(got.exStyle, want.exStyle);
        }
    }
}

TEST(ExecutableResources, AboutEntryStringEqualsTheOtherFrontEnds) {
    // A string table resource holds 16 strings, and its id is the string's id divided by 16, plus
    // 1: string 101 would be in table 7. DecodeTableString gets the full id to find the string
    // within the table.
    const std::string text =
        DecodeTableString(ResourceOf(kStringType, IDS_ABOUTBOX / 16 + 1), IDS_ABOUTBOX);
    EXPECT_EQ(text, "&About Ombry_Quintrel...");
    EXPECT_EQ(text, platform::LoadResourceString(IDS_ABOUTBOX));
}

TEST(ExecutableResources, IconHoldsTheGeneratedImages) {
    std::ifstream in(QUINTREL_ICON_FILE, std::ios::binary);
    const std::vector<std::uint8_t> ico((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and fails here, before its 6-byte header is
    // skipped below.
    ASSERT_GE(ico.size(), 6u) << QUINTREL_ICON_FILE;
    auto read32 = [](std::span<const std::uint8_t> bytes, std::size_t at) {
        return static_cast<std::size_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                        bytes[at + 3] << 24);
    };

    const std::vector<GroupIconEntry> group =
        DecodeGroupIcon(ResourceOf(kGroupIconType, IDR_MAINFRAME));
    // Largest first, in the executable's group and in the icon file alike: index i serves both.
    const std::vector<int> sizes = {256, 64, 48, 32, 24, 16};
    ASSERT_EQ(group.size(), sizes.size());
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int size = sizes[i];
        SCOPED_TRACE(size);
        EXPECT_EQ(group[i].width, size);
        EXPECT_EQ(group[i].height, size);
        EXPECT_EQ(group[i].bitCount, 32);
        // The same image as the file's entry of that size.
        const std::size_t entry = 6 + 16 * i;
        // The width is a single byte in which 256 is stored as 0, hence the remainder: 256 gives
        // 0, 48 stays 48.
        ASSERT_EQ(ico[entry], size % 256);
        // An entry has 16 bytes, with the image's length at 8 and its offset in the file at 12.
        // The group in the executable refers to the image by icon id instead.
        const std::size_t length = read32(ico, entry + 8), offset = read32(ico, entry + 12);
        const auto image = ResourceOf(kIconType, group[i].iconId);
        EXPECT_TRUE(std::equal(image.begin(), image.end(),
                               ico.begin() + static_cast<std::ptrdiff_t>(offset),
                               ico.begin() + static_cast<std::ptrdiff_t>(offset + length)));
        if (size == 256) {
            // The 256-pixel image is stored as a PNG, so the bitmap checks below do not apply to
            // it.
            const std::uint8_t signature[] = {0x89, 'P', 'N', 'G'};
            EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), image.begin()));
            continue;
        }
        // A bitmap: its header, BGRA rows bottom-up, then the AND mask. The top-left pixel lies
        // outside the picture: transparent both in its alpha and in the mask.
        ASSERT_EQ(read32(image, 0), 40u);
        const std::size_t colour = 40, row = 4 * static_cast<std::size_t>(size);
        // The mask has one bit per pixel and rows padded to 4 bytes. At size 48 a colour row is
        // 192 bytes, the mask starts at 40 + 192 * 48 = 9256, a mask row is 79 / 32 * 4 = 8 bytes,
        // and the image has 9256 + 8 * 48 = 9640 bytes.
        const std::size_t mask = colour + row * size, maskRow = (size + 31) / 32 * 4;
        ASSERT_EQ(image.size(), mask + maskRow * size);
        // The top row is stored last, and alpha is the fourth byte of a pixel. In the mask, the
        // leftmost pixel is the high bit.
        EXPECT_EQ(image[colour + row * (size - 1) + 3], 0);
        EXPECT_TRUE(image[mask + maskRow * (size - 1)] & 0x80);
        // The middle of the stick is opaque.
        const std::size_t middle = static_cast<std::size_t>(size) / 2;
        // The pixel is in the middle column, three quarters of the way down. At size 24 that is
        // column 12, row 18 from the top, stored as row 5; its mask bit is in byte 1, 0x80 >> 4 =
        // 0x08.
        EXPECT_EQ(image[colour + row * (size - 1 - middle * 3 / 2) + 4 * middle + 3], 255);
        EXPECT_FALSE(image[mask + maskRow * (size - 1 - middle * 3 / 2) + middle / 8] &
                     (0x80 >> middle % 8));
    }
}

TEST(ExecutableResources, VersionBlock) {
    const VersionBlock version = DecodeVersion(ResourceOf(kVersionType, 1));
    // Each half holds two 16-bit numbers, so 0x00010001 followed by 0 is version 1.1.0.0.
    EXPECT_EQ(std::vector({version.fileVersionMS, version.fileVersionLS, version.productVersionMS,
                           version.productVersionLS}),
              std::vector<std::uint32_t>({0x00010001, 0, 0x00010001, 0}));
    // No flags are set, such as debug or prerelease. 0x40004 stands for 32-bit Windows on NT, and
    // type 1 for an application.
    EXPECT_EQ(
        std::vector({version.flagsMask, version.flags, version.os, version.type, version.subtype}),
        std::vector<std::uint32_t>({0x3F, 0, 0x40004, 1, 0}));
    const std::map<std::string, std::string> expected = {
        {"FileDescription", "System Update for Torvix"},
        {"FileVersion", "1.1.0.0"},
        {"InternalName", "Quintrel.exe"},
        {"OriginalFilename", "Quintrel.exe"},
        {"ProductName", "System Update for Torvix"},
        {"ProductVersion", "1.1.0.0"},
    };
    for (const auto& [key, value] : expected) {
        // The folder in the key is the language and code page in hex: 0409 is US English, 04b0 is
        // 1200, Unicode. The translation checked below must name the same pair. at() throws when a
        // string is missing, which fails the test.
        EXPECT_EQ(version.strings.at("StringFileInfo/040904b0/" + key), value) << key;
    }
    EXPECT_FALSE(version.strings.at("StringFileInfo/040904b0/CompanyName").empty());
    EXPECT_FALSE(version.strings.at("StringFileInfo/040904b0/LegalCopyright").empty());
    EXPECT_EQ(version.translation, std::vector<std::uint16_t>({0x0409, 1200}));
}

// The value of an attribute within one element's text; empty when it has none.
std::string Attribute(const std::string& element, const std::string& name) {
    std::smatch match;
    // The leading space keeps a name from matching the end of a longer one. The name goes into the
    // pattern unescaped, so it must have no special characters, and only double-quoted values are
    // found.
    const std::regex pattern("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
    return std::regex_search(element, match, pattern) ? match[1].str() : std::string();
}

TEST(ExecutableResources, ManifestAsksForCommonControlsSixAsInvokerDpiAware) {
    const auto data = ResourceOf(kManifestType, 1);
    const std::string manifest(data.begin(), data.end());
    std::smatch element;
    // [^>]* cannot leave the element, so the identity found is the one that names the common
    // controls, not another one before it.
    ASSERT_TRUE(std::regex_search(
        manifest, element,
        std::regex("<assemblyIdentity[^>]*Microsoft\\.Windows\\.Common-Controls[^>]*>")))
        << manifest;
    // Copied out, because the next search overwrites `element`.
    const std::string identity = element.str();
    EXPECT_EQ(Attribute(identity, "type"), "win32");
    EXPECT_EQ(Attribute(identity, "version"), "6.0.0.0");
    EXPECT_EQ(Attribute(identity, "processorArchitecture"), Setting("QUINTREL_EXE_ARCH"));
    EXPECT_EQ(Attribute(identity, "language"), "*");

    // asInvoker starts the program with the rights of whoever runs it, without an elevation
    // prompt.
    ASSERT_TRUE(std::regex_search(manifest, element, std::regex("<requestedExecutionLevel[^>]*>")));
    EXPECT_EQ(Attribute(element.str(), "level"), "asInvoker");
    EXPECT_EQ(Attribute(element.str(), "uiAccess"), "false");
    EXPECT_TRUE(std::regex_search(manifest, std::regex("<dpiAware[^>]*>\\s*true\\s*</dpiAware>")));
}

// Built for the architecture, importing only libraries every Windows has (bcrypt.dll, CNG, since
// Vista); a compiler runtime DLL would need a redistributable.
void ExpectSystemProgramForTheArchitecture(const PeImage& program) {
    // 0x014C is the machine number of x86 and 0x8664 that of amd64. A setting other than x86 is
    // taken as amd64.
    EXPECT_EQ(program.Machine(), Setting("QUINTREL_EXE_ARCH") == "x86" ? 0x014C : 0x8664);
    const std::set<std::string> system = {
        "kernel32.dll", "user32.dll",   "gdi32.dll", "comctl32.dll", "shell32.dll",
        "msvcrt.dll",   "advapi32.dll", "ole32.dll", "ntdll.dll",    "bcrypt.dll"};
    const std::vector<std::string> imported = program.ImportedLibraries();
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(imported.empty());
    for (const std::string& library : imported)
        EXPECT_TRUE(system.contains(Lower(library))) << library;
}

TEST(ExecutableResources, WindowProgramUnderOneMegabyteWithItsDebugInformationApart) {
    ExpectSystemProgramForTheArchitecture(Executable());
    EXPECT_EQ(Executable().Subsystem(), 2);
    EXPECT_LE(Executable().FileSize(), 1000000u);
    const std::vector<std::string> sections = Executable().SectionNames();
    for (const std::string& section : sections)
        EXPECT_FALSE(section.starts_with(".debug")) << section;
    // .gnu_debuglink names the separate file with the debug information. The name is longer than 8
    // bytes, so it is found only because PeImage looks long names up in the string table.
    EXPECT_NE(std::find(sections.begin(), sections.end(), ".gnu_debuglink"), sections.end());
}

// Quintrel.com beside it: the commands, as a console program that a prompt waits for.
TEST(ExecutableResources, ConsoleProgramBesideIt) {
    std::string path = Setting("QUINTREL_EXE");
    // Swaps the last four characters, so the setting must end in an extension of that length, as
    // in Quintrel.exe.
    path.replace(path.size() - 4, 4, ".com");
    const PeImage console(path);
    ExpectSystemProgramForTheArchitecture(console);
    EXPECT_EQ(console.Subsystem(), 3);
}

}  // namespace
