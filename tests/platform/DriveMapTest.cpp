/*
 * Checks that drive letters map to folders, whatever their case, and that program paths with
 * backslashes turn into native ones.
 */
#include <gtest/gtest.h>

#include "platform/DriveMap.h"

namespace {

TEST(DriveMap, LettersStandForFoldersAndPathsKeepTheirShape) {
    platform::DriveMap map;
    map.Map('e', "/media/stick");
    map.Map('G', "/mnt/card/");
    EXPECT_EQ(map.Mask(), (1u << 4) | (1u << 6));
    // The search starts at E, so A to D are not offered although they are unmapped.
    EXPECT_EQ(map.LowestFreeLetter(), 'F');
    EXPECT_EQ(map.LetterOf("/mnt/card/"), 'G');

    struct Case {
        const char* program;
        std::optional<std::string> native;
    };
    // A folder's own trailing slash is not doubled, but a doubled backslash in the path stays
    // double. An unmapped letter gives nullopt, and a path without a letter only has its
    // backslashes turned.
    const Case cases[] = {
        {"E:\\", "/media/stick/"},
        {"E:\\verup.inf", "/media/stick/verup.inf"},
        {"e:\\\\SYS\\a.bin", "/media/stick//SYS/a.bin"},
        {"G:\\x", "/mnt/card/x"},
        {"F:\\x", std::nullopt},
        {"/opt/quintrel/PROG\\verup.inf", "/opt/quintrel/PROG/verup.inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(map.NativePath(c.program), c.native) << c.program;

    map.Unmap('E');
    EXPECT_EQ(map.LowestFreeLetter(), 'E');
    EXPECT_EQ(map.Folder('E'), std::nullopt);
}

TEST(DriveMap, NoFreeLetterWhenAllAreTaken) {
    platform::DriveMap map;
    for (char letter = 'E'; letter <= 'Z'; ++letter) map.Map(letter, std::string(1, letter));
    EXPECT_EQ(map.LowestFreeLetter(), std::nullopt);
}

}  // namespace
