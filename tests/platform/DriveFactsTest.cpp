// How a drive is told apart in the drive list: the system's facts about it turned into the text
// after "E:\ (Removable Disk)".

#include <gtest/gtest.h>

#include <string>

#include "platform/DriveFacts.h"

namespace {

TEST(DriveFacts, DescriptionNamesTheMediumAsTheDesktopDoes) {
    struct Case {
        const char* what;
        platform::DriveFacts facts;
        std::string description;
    };
    // The values are folder, named-folder flag, label, model and size in bytes. The label goes
    // before the model, and a size of 0 counts as unknown and is left out. The folder is shown
    // only if nothing else is known or the flag is set, which hides even a known label and size.
    const Case cases[] = {
        {"label and size",
         {"/media/u/TORVIX", false, "TORVIX", "SanDisk Cruzer", 7'516'192'768},
         "TORVIX, 7.5 GB"},
        {"no label: the model",
         {"/media/u/disk", false, "", "SanDisk Cruzer", 7'516'192'768},
         "SanDisk Cruzer, 7.5 GB"},
        {"label, size unknown", {"/media/u/TORVIX", false, "TORVIX", "", 0}, "TORVIX"},
        {"size alone", {"/media/u/disk", false, "", "", 31'914'983'424}, "31.9 GB"},
        {"nothing known: the folder", {"/media/u/disk", false, "", "", 0}, "/media/u/disk"},
        {"a named folder shows its folder alone",
         {"/tmp/stick", true, "tmp", "Some Disk", 1'000'000},
         "/tmp/stick"},
        {"label in another script",
         {"/media/u/x", false, "ФЛЕШКА", "", 2'000'000'000},
         "ФЛЕШКА, 2.0 GB"},
        {"nothing at all", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::DescribeDrive(c.facts), c.description) << c.what;
}

TEST(DriveFacts, SizesInDecimalUnitsWithOneDecimal) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    // Units change at powers of 1000, and rounding can push a size into the next one: 999,949,999
    // bytes are 999.949999 MB and give 999.9, while 999,950,000 are 999.95 MB, which would round
    // to 1000.0 and so become 1.0 GB. The largest 64-bit size, about 18.45 * 10^18 bytes, still
    // has a unit.
    const Case cases[] = {
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {1'500'000, "1.5 MB"},
        {999'949'999, "999.9 MB"},
        {999'950'000, "1.0 GB"},  // never "1000.0 MB"
        {64'023'257'088, "64.0 GB"},
        {2'000'398'934'016, "2.0 TB"},
        {UINT64_MAX, "18.4 EB"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FormatDriveSize(c.bytes), c.text) << c.bytes;
}

}  // namespace
