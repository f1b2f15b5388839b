// The command line of the `quintrel` program: every command and option, the usage errors, and the
// exit statuses.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/Arguments.h"
#include "support/TempDir.h"

namespace {

using cli::Arguments;
using Command = Arguments::Command;

// Puts the program's name in front, as argv[0]. That has to happen before the pointers are
// collected, because the insertion moves the strings. The pointers die with this call, so the
// result must own the texts it returns.
cli::ParsedCommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "quintrel");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct Accepted {
    std::vector<std::string> args;
    Command command;
    std::vector<std::string> targets;
    std::optional<std::string> package;
    // nullopt means the option was not given, which differs from 0, a valid language.
    std::optional<lang::LanguageId> language;
};

TEST(CommandLine, EachCommandAndOptionIsRead) {
    // A package folder that does not exist is a usage error, so the accepted cases need one that
    // is there.
    const std::string tmp = std::filesystem::temp_directory_path().string();
    // Options may stand before the command, after it or behind the targets, with a blank or an
    // equals sign before the value. Languages 0 and 10 are the two ends of the accepted range.
    const std::vector<Accepted> cases = {
        {{}, Command::Window, {}, {}, {}},
        {{"copy", "/a"}, Command::Copy, {"/a"}, {}, {}},
        {{"copy", "/a", "/b", "/c"}, Command::Copy, {"/a", "/b", "/c"}, {}, {}},
        {{"--language", "2", "copy", "/a"}, Command::Copy, {"/a"}, {}, 2},
        {{"copy", "--language", "10", "/a"}, Command::Copy, {"/a"}, {}, 10},
        {{"copy", "/a", "--language=0"}, Command::Copy, {"/a"}, {}, 0},
        {{"copy", "--package", tmp, "/a"}, Command::Copy, {"/a"}, tmp, {}},
        {{"list"}, Command::List, {}, {}, {}},
        {{"watch"}, Command::Watch, {}, {}, {}},
        {{"watch", "--language", "5", "--package", tmp}, Command::Watch, {}, tmp, 5},
    };
    for (const Accepted& accepted : cases) {
        const std::string shown = ::testing::PrintToString(accepted.args);
        const cli::ParsedCommandLine parsed = Parse(accepted.args);
        // Ends the test if parsing failed, because the lines below dereference the arguments; the
        // parser's own output then tells why.
        ASSERT_TRUE(parsed.arguments) << shown << ": " << parsed.output;
        EXPECT_EQ(parsed.arguments->command, accepted.command) << shown;
        EXPECT_EQ(parsed.arguments->targets, accepted.targets) << shown;
        EXPECT_EQ(parsed.arguments->packageDir, accepted.package) << shown;
        EXPECT_EQ(parsed.arguments->language, accepted.language) << shown;
    }
}

TEST(CommandLine, HelpShowsTheCommandsAndAnExample) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"copy", "--help"}}) {
        const cli::ParsedCommandLine parsed = Parse(args);
        EXPECT_FALSE(parsed.arguments);
        // Help gives no arguments, just as an error does, so only the exit status separates the
        // two. "copy --help" counts as help although its TARGET is missing.
        EXPECT_EQ(parsed.exitStatus, cli::kExitCompleted);
        for (const char* text : {"copy", "list", "watch", "--language", "--package",
                                 "quintrel copy /media/user/STICK1"})
            EXPECT_NE(parsed.output.find(text), std::string::npos) << text;
    }
}

TEST(CommandLine, UsageErrorsExitWithTwoAndTheHelp) {
    TempDir temp;
    std::filesystem::create_directory(temp.Path() / "stick");
    // The link is a different path to the same folder, so comparing the targets as plain text
    // would miss it.
    std::filesystem::create_directory_symlink(temp.Path() / "stick", temp.Path() / "link");
    const std::string stick = (temp.Path() / "stick").string();
    std::vector<std::string> tooMany = {"copy"};
    // Makes 23 targets, one over the limit of 22, all with different names so that the "same
    // stick" error cannot come instead.
    for (int i = 0; i < 23; ++i) tooMany.push_back("/stick" + std::to_string(i));

    // Each error is a fragment to be found in the output, not the full message. 11 and -1 lie just
    // outside the range 0 to 10. The last case shows that drive letters match regardless of case
    // and that a folder on a drive counts as that drive.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"copy"}, "TARGET is required"},
        {{"--language"}, "--language"},
        {{"copy", "--language", "11", "/a"}, "not in range"},
        {{"copy", "--language", "-1", "/a"}, "not in range"},
        {{"copy", "--language", "two", "/a"}, "--language"},
        {{"copy", "--package", (temp.Path() / "none").string(), "/a"}, "--package"},
        {{"copy", "--force", "/a"}, "--force"},
        {{"--force"}, "not expected: --force"},
        {{"format", "/a"}, "not expected"},
        {{"list", "/a"}, "/a"},
        {{"--language", "2"}, "A command (copy, list or watch) is required"},
        {tooMany, "at most 22"},
        {{"copy", stick, stick}, "same stick"},
        {{"copy", stick, stick + "/"}, "same stick"},
        {{"copy", stick, (temp.Path() / "link").string()}, "same stick"},
        {{"copy", "E:\\", "e:\\Updates"}, "same stick"},
    };
    for (const auto& [args, error] : cases) {
        const std::string shown = ::testing::PrintToString(args);
        const cli::ParsedCommandLine parsed = Parse(args);
        EXPECT_FALSE(parsed.arguments) << shown;
        EXPECT_EQ(parsed.exitStatus, cli::kExitUsage) << shown;
        EXPECT_NE(parsed.output.find(error), std::string::npos) << shown << ": " << parsed.output;
        // Part of the help text, which must accompany the error.
        EXPECT_NE(parsed.output.find("Subcommands:"), std::string::npos) << shown;
    }
}

}  // namespace
