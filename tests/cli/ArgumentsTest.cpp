// The command line of the `quintrel` program: every command and option, the help of each command,
// the usage errors, and the exit statuses.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/Arguments.h"
#include "lang/CommandLineLanguage.h"
#include "support/TempDir.h"

namespace {

using cli::Arguments;
using Command = Arguments::Command;

// Runs the parser on a command line as `main` would receive it, with the program's name put first.
// `args` is taken by value because the name is inserted into it and the pointers handed to the
// parser point into it; they hold until this function returns.
cli::ParsedCommandLine Parse(std::vector<std::string> args,
                             const cli::CommandLineStyle& style = cli::kPosixStyle) {
    // The name goes in before any pointer is taken: an insertion moves the strings, and may move
    // the whole buffer, which would leave earlier `c_str()` pointers dangling.
    args.insert(args.begin(), "quintrel");
    // No null pointer closes this list, unlike the argv of a real `main`, so the parser has to go
    // by the count it is given.
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), style);
}

// One command line that must parse, and what it must parse to. An empty optional means that the
// option was not given, which is not the same as an empty text or language 0. The two flags come
// last with defaults, so that only rows that use them need to name them.
struct Accepted {
    std::vector<std::string> args;
    Command command;
    std::vector<std::string> targets;
    std::optional<std::string> package;
    std::optional<lang::LanguageId> language;
    bool anyFolder = false;
    bool eject = false;
};

TEST(CommandLine, EachCommandAndOptionIsRead) {
    // The package folder has to exist: a missing one is a usage error, as the `none` row among the
    // usage errors shows. The system's temporary folder serves for the rows that need just any
    // folder.
    const std::string tmp = std::filesystem::temp_directory_path().string();
    // Relative paths are taken from the working folder, wherever that is.
    const TempDir temp;
    // A way from the working folder to the temporary one, such as `../../../tmp/x` when the tests
    // run in /home/u/build. The parser must turn it back into the absolute path.
    const std::string relative =
        std::filesystem::relative(temp.Path(), std::filesystem::current_path()).string();
    // The expected path has no `.` or `..` left in it, so a parser that merely joined the working
    // folder and the relative path would fail the comparison.
    const std::string absolute = temp.Path().lexically_normal().string();
    // Nothing creates this folder: a target is made absolute without having to exist, unlike the
    // package folder.
    const std::string inWorkingFolder = (std::filesystem::current_path() / "stick").string();
    // No arguments at all mean the window. `--language` may stand before or after the command, and
    // its digits are decimal even with zeros in front: `010` is 10, not octal 8. `./stick/` loses
    // its `./` but keeps the closing slash.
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
        {{"--language", "010", "copy", "/a"}, Command::Copy, {"/a"}, {}, 10},
        {{"--language", "007", "list"}, Command::List, {}, {}, 7},
        {{"list", "--language", "3"}, Command::List, {}, {}, 3},
        {{"copy", "--package", relative, "stick"}, Command::Copy, {inWorkingFolder}, absolute, {}},
        {{"copy", "./stick/"}, Command::Copy, {inWorkingFolder + "/"}, {}, {}},
        {{"copy", "--any-folder", "--eject", "/a"}, Command::Copy, {"/a"}, {}, {}, true, true},
        {{"watch", "--eject"}, Command::Watch, {}, {}, {}, false, true},
    };
    for (const Accepted& accepted : cases) {
        const std::string shown = ::testing::PrintToString(accepted.args);
        const cli::ParsedCommandLine parsed = Parse(accepted.args);
        // An assertion rather than an expectation, since the lines below dereference `arguments`,
        // which is empty when the line is refused. The parser's output then tells why.
        ASSERT_TRUE(parsed.arguments) << shown << ": " << parsed.output;
        EXPECT_EQ(parsed.arguments->command, accepted.command) << shown;
        EXPECT_EQ(parsed.arguments->targets, accepted.targets) << shown;
        EXPECT_EQ(parsed.arguments->packageDir, accepted.package) << shown;
        // Optionals are compared as such, so `--language=0` must give a language that is set and
        // is 0, while a line without the option must give none.
        EXPECT_EQ(parsed.arguments->language, accepted.language) << shown;
        EXPECT_EQ(parsed.arguments->anyFolder, accepted.anyFolder) << shown;
        EXPECT_EQ(parsed.arguments->eject, accepted.eject) << shown;
    }
}

// Checks where the copies are recorded and how many entries `history` is asked for, including the
// values that hold when no option is given.
TEST(CommandLine, TheRecordOptionsAndHistoryAreRead) {
    // Like a target, the record file is taken from the working folder and need not exist.
    const std::string inWorkingFolder = (std::filesystem::current_path() / "r.jsonl").string();
    const struct {
        std::vector<std::string> args;
        Command command;
        std::optional<std::string> recordFile;
        bool noRecord;
        // 20 unless `-n` or `--count` says otherwise. The field holds 20 for `copy` and `watch`
        // too, which have no such option in these rows.
        std::size_t count;
    } cases[] = {
        {{"copy", "/a"}, Command::Copy, {}, false, 20},
        {{"copy", "--record", "/r", "/a"}, Command::Copy, "/r", false, 20},
        {{"watch", "--record", "r.jsonl"}, Command::Watch, inWorkingFolder, false, 20},
        {{"watch", "--no-record"}, Command::Watch, {}, true, 20},
        {{"history"}, Command::History, {}, false, 20},
        {{"history", "-n", "3", "--record", "/r"}, Command::History, "/r", false, 3},
        {{"--json", "history", "--count", "100"}, Command::History, {}, false, 100},
    };
    for (const auto& accepted : cases) {
        const std::string shown = ::testing::PrintToString(accepted.args);
        const cli::ParsedCommandLine parsed = Parse(accepted.args);
        ASSERT_TRUE(parsed.arguments) << shown << ": " << parsed.output;
        EXPECT_EQ(parsed.arguments->command, accepted.command) << shown;
        // The record file is unset both by default and with `--no-record`; only `noRecord`,
        // checked next, tells the two apart.
        EXPECT_EQ(parsed.arguments->recordFile, accepted.recordFile) << shown;
        EXPECT_EQ(parsed.arguments->noRecord, accepted.noRecord) << shown;
        EXPECT_EQ(parsed.arguments->historyCount, accepted.count) << shown;
    }
}

TEST(CommandLine, VersionIsTheProjects) {
    const cli::ParsedCommandLine parsed = Parse({"--version"});
    // Without arguments there is no command to run: the caller has only the output to print and
    // the status to exit with. Help ends the same way.
    EXPECT_FALSE(parsed.arguments);
    EXPECT_EQ(parsed.exitStatus, cli::kExitCompleted);
    // The first text is made a `std::string` so that `+` joins; two string literals cannot be
    // added.
    EXPECT_EQ(parsed.output, std::string("quintrel ") + QUINTREL_PROJECT_VERSION + "\n");
}

// Each command's help names its arguments and options, with examples in the system's own form;
// on Windows `/?` asks for it too.
TEST(CommandLine, HelpOfEachCommand) {
    using cli::kPosixStyle;
    using cli::kWindowsStyle;
    // One request for help, with texts that must appear and texts that must not. `style` is a
    // reference, so a row has to name a style that outlives the table, as the two constants do.
    struct Help {
        std::vector<std::string> args;
        const cli::CommandLineStyle& style;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    // The absent texts keep the help pages apart: the program's help leaves out `--any-folder`,
    // which belongs to `copy`, and the help of `copy` has no list of commands. The search heeds
    // case, so `quintrel ` is absent from the Windows help although `Quintrel ` is all over it.
    const std::vector<Help> cases = {
        {{"--help"},
         kPosixStyle,
         {"Usage: quintrel [OPTIONS] [COMMAND]", "Commands:", "copy", "list", "watch",
          "--language ID", "--package DIR", "--version", "quintrel copy /media/user/STICK1"},
         {"E:\\", "--any-folder"}},
        {{"-h"}, kPosixStyle, {"Commands:", "man quintrel"}, {}},
        {{"copy", "--help"},
         kPosixStyle,
         {"Usage: quintrel copy [OPTIONS] TARGET...", "--any-folder", "--eject", "--language ID",
          "--package DIR", "QUINTREL_DRIVE_FOLDERS", "quintrel copy --eject"},
         {"Commands:", "Wait for sticks"}},
        {{"watch", "-h"},
         kPosixStyle,
         {"Usage: quintrel watch [OPTIONS]", "--eject", "quintrel watch --eject"},
         {"TARGET", "--any-folder"}},
        {{"/?"},
         kWindowsStyle,
         {"Usage: Quintrel [OPTIONS] [COMMAND]", "Quintrel copy E:\\ F:\\", "--package D:\\Update"},
         {"/media", "quintrel "}},
        {{"copy", "/?"},
         kWindowsStyle,
         {"Usage: Quintrel copy [OPTIONS] TARGET...", "Quintrel copy --eject"},
         {"/media"}},
    };
    for (const Help& help : cases) {
        const std::string shown = ::testing::PrintToString(help.args);
        const cli::ParsedCommandLine parsed = Parse(help.args, help.style);
        EXPECT_FALSE(parsed.arguments) << shown;
        EXPECT_EQ(parsed.exitStatus, cli::kExitCompleted) << shown;
        // Each text may stand anywhere in the output; neither order nor layout is checked, so the
        // help can be reworded around them.
        for (const std::string& text : help.shown)
            EXPECT_NE(parsed.output.find(text), std::string::npos)
                << shown << " lacks " << text << ":\n"
                << parsed.output;
        for (const std::string& text : help.notShown)
            EXPECT_EQ(parsed.output.find(text), std::string::npos)
                << shown << " shows " << text << ":\n"
                << parsed.output;
    }
    // Elsewhere `/?` is a folder like any other.
    EXPECT_EQ(Parse({"copy", "--any-folder", "/?"}).arguments->targets,
              std::vector<std::string>{"/?"});
}

// A usage error is two lines on standard error: what is wrong, and where the help of the command
// used is, so that the line that matters stays on the screen.
TEST(CommandLine, UsageErrorsExitWithTwoInTwoLines) {
    TempDir temp;
    std::filesystem::create_directory(temp.Path() / "stick");
    // A second name for the same folder. The row that uses it passes only if links are resolved
    // before targets are compared, as the two paths differ as text.
    std::filesystem::create_directory_symlink(temp.Path() / "stick", temp.Path() / "link");
    const std::string stick = (temp.Path() / "stick").string();
    std::vector<std::string> tooMany = {"copy"};
    // `/stick0` to `/stick22` make 23 targets, one more than the 22 allowed.
    for (int i = 0; i < 23; ++i) tooMany.push_back("/stick" + std::to_string(i));

    // A command line that must be refused, with a part of the message expected on the first line.
    // The whole message is not compared, so its wording may change around that part.
    struct Case {
        std::vector<std::string> args;
        std::string error;
        std::string help;  // the help the second line points to
    };
    const std::string programHelp = "Try 'quintrel --help'.";
    const std::string copyHelp = "Try 'quintrel copy --help'.";
    const std::string listHelp = "Try 'quintrel list --help'.";
    // The help pointed to is that of the command, even when the wrong option stands before it:
    // `--language 0x3 list` leads to the help of `list`. Without a known command it is the
    // program's. `--language 0` alone is refused, though an empty line opens the window.
    // `99999999999` does not fit 32 bits and must not wrap round to a valid id. `E:\` and
    // `e:\Updates` are one stick: the letter's case and the folder behind it do not count.
    const std::vector<Case> cases = {
        {{"copy"}, "TARGET is required", copyHelp},
        {{"--language"}, "--language", programHelp},
        {{"copy", "--language", "11", "/a"}, "11 is not a language id", copyHelp},
        {{"copy", "--language", "-1", "/a"}, "-1 is not a language id", copyHelp},
        {{"copy", "--language", "two", "/a"}, "two is not a language id", copyHelp},
        {{"--language", "0x3", "list"}, "0x3 is not a language id", listHelp},
        {{"--language", "+3", "list"}, "+3 is not a language id", listHelp},
        {{"--language", "3.0", "list"}, "3.0 is not a language id", listHelp},
        {{"--language", "99999999999", "list"}, "99999999999 is not a language id", listHelp},
        {{"list", "--eject"}, "--eject", listHelp},
        {{"watch", "--any-folder"}, "--any-folder", "Try 'quintrel watch --help'."},
        {{"copy", "--package", (temp.Path() / "none").string(), "/a"}, "--package", copyHelp},
        {{"copy", "--force", "/a"}, "--force", copyHelp},
        {{"--force"}, "not expected: --force", programHelp},
        {{"format", "/a"}, "not expected", programHelp},
        {{"list", "/a"}, "/a", listHelp},
        {{"--language", "0"},
         "A command (copy, verify, list, watch or history) is required",
         programHelp},
        {{"copy", "--record", "/r", "--no-record", "/a"}, "--no-record", copyHelp},
        {{"list", "--no-record"}, "--no-record", listHelp},
        {{"history", "-n", "0"},
         "--count: 0 is not a number from 1 to 100000",
         "Try 'quintrel history --help'."},
        {{"history", "/a"}, "/a", "Try 'quintrel history --help'."},
        {{"verify", "--eject", "/a"}, "--eject", "Try 'quintrel verify --help'."},
        {{"verify"}, "TARGET is required", "Try 'quintrel verify --help'."},
        {tooMany, "at most 22", copyHelp},
        {{"copy", stick, stick}, "same stick", copyHelp},
        {{"copy", stick, stick + "/"}, "same stick", copyHelp},
        {{"copy", stick, (temp.Path() / "link").string()}, "same stick", copyHelp},
        {{"copy", "E:\\", "e:\\Updates"}, "same stick", copyHelp},
    };
    for (const Case& c : cases) {
        const std::string shown = ::testing::PrintToString(c.args);
        const cli::ParsedCommandLine parsed = Parse(c.args);
        EXPECT_FALSE(parsed.arguments) << shown;
        EXPECT_EQ(parsed.exitStatus, cli::kExitUsage) << shown;
        const std::size_t firstEnd = parsed.output.find('\n');
        // Stops here if there is no line end: `firstEnd + 1` would wrap round to 0, and the last
        // check would compare the whole output with the help line.
        ASSERT_NE(firstEnd, std::string::npos) << shown << ": " << parsed.output;
        const std::string first = parsed.output.substr(0, firstEnd);
        EXPECT_TRUE(first.starts_with("quintrel: ")) << shown << ": " << parsed.output;
        // Only the first line is searched, so a word in the pointer to the help cannot pass for
        // the message.
        EXPECT_NE(first.find(c.error), std::string::npos) << shown << ": " << parsed.output;
        // Everything after the first line end must equal the help line, which also rules out a
        // third line.
        EXPECT_EQ(parsed.output.substr(firstEnd + 1), c.help + "\n") << shown;
    }
    // An option that lacks its value names the option; one given twice is told so.
    EXPECT_EQ(Parse({"copy", "/a", "--package"}).output,
              "quintrel: --package needs a value\n" + copyHelp + "\n");
    // The second value is refused even though both are valid ids; neither the first nor the last
    // quietly wins. Both stand before the command, yet the help named is that of `list`.
    EXPECT_EQ(Parse({"--language", "0", "--language", "2", "list"}).output,
              "quintrel: --language may be given only once\n" + listHelp + "\n");
    EXPECT_EQ(Parse({"copy", "--record", "/r", "--record", "/s", "/a"}).output,
              "quintrel: --record may be given only once\n" + copyHelp + "\n");
    // On Windows the help is named as the help itself names the program.
    EXPECT_TRUE(Parse({"copy", "--force", "E:\\"}, cli::kWindowsStyle)
                    .output.ends_with("\nTry 'Quintrel copy --help'.\n"));
}

// The help and the usage errors speak the language that the command line names, else the one the
// settings file keeps; names of commands and options stay as they are typed.
TEST(CommandLine, HelpAndUsageErrorsInTheLanguageNamedOrStored) {
    // `stored` plays the language of the settings file, used when the command line names no valid
    // one.
    struct Case {
        std::vector<std::string> args;
        lang::LanguageId stored;
        std::vector<std::string> shown;
    };
    // Where both are given, the command line wins: `--language 2` answers in German although
    // English is stored. The option is found after the command too, and on lines that are
    // themselves wrong, such as the `watch` row with two options that exclude each other.
    const std::vector<Case> cases = {
        {{"--language", "2", "--help"},
         lang::LNG_EN,
         {"Aufruf: quintrel [OPTIONEN] [BEFEHL]", "\nOptionen:\n  -h,--help  ", "\nBefehle:\n",
          "  --package DIR  ", "Beispiele:\n  quintrel copy", "Siehe auch: man quintrel."}},
        {{"copy", "--help"},
         lang::LNG_RU,
         {"Использование: quintrel copy [ПАРАМЕТРЫ] TARGET...",
          "Аргументы:\n  TARGET ... ОБЯЗАТЕЛЬНО", "  --any-folder  ", "Исключает: --no-record",
          "QUINTREL_DRIVE_FOLDERS"}},
        {{"copy"}, lang::LNG_FI, {"quintrel: TARGET vaaditaan\nKokeile 'quintrel copy --help'.\n"}},
        {{"--language", "1", "copy", "--force", "/a"},
         lang::LNG_EN,
         {"quintrel: L'argument suivant n'était pas attendu : --force\n"}},
        {{"--language=3", "history", "-n", "0"},
         lang::LNG_EN,
         {"quintrel: --count: 0 no es un número de 1 a 100000\nPruebe 'quintrel history --help'."}},
        // A language that is no language leaves the stored one.
        {{"--language", "11", "list"},
         lang::LNG_DE,
         {"11 ist keine Sprachnummer, eine Dezimalzahl von 0 bis 10"}},
        {{"watch", "--language", "7", "--record", "/r", "--no-record"},
         lang::LNG_EN,
         {"--record i --no-record nie mogą być podane razem\nSpróbuj 'quintrel watch --help'."}},
    };
    for (const Case& c : cases) {
        const std::string shown = ::testing::PrintToString(c.args);
        // Built here and not through `Parse`, because the same list goes to `LanguageNamed` first
        // and then to the parser along with the language found. The pointers stay valid as they
        // point into the table's own strings.
        std::vector<const char*> argv = {"quintrel"};
        for (const std::string& arg : c.args) argv.push_back(arg.c_str());
        // As the program reads it: the language named, else the stored one.
        const cli::ParsedCommandLine parsed = cli::ParseCommandLine(
            static_cast<int>(argv.size()), argv.data(), cli::kPosixStyle,
            lang::LanguageNamed(static_cast<int>(argv.size()), argv.data(), c.stored));
        for (const std::string& text : c.shown)
            EXPECT_NE(parsed.output.find(text), std::string::npos)
                << shown << " lacks " << text << ":\n"
                << parsed.output;
    }
    // On Windows, the note on targets names its drive letters.
    const char* windows[] = {"Quintrel", "copy", "/?"};
    // The count 3 has to match the entries of `windows`. The language is passed directly, since
    // this line names none.
    EXPECT_NE(cli::ParseCommandLine(3, windows, cli::kWindowsStyle, lang::LNG_IT)
                  .output.find("mostrata da `Quintrel list`, come E:\\;"),
              std::string::npos);
}

}  // namespace
