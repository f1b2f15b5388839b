// The record of the sticks written: a line of a fixed schema for each stick, in the user's state
// folder unless told otherwise, whole lines from programs appending at once, a record that cannot
// be written told without changing the results, and `history` showing the last entries.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>

#include "cli/RunningProgram.h"
#include "support/Command.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"

namespace {

namespace fs = std::filesystem;

// Runs the real program as a child process, with its state folder inside a temporary folder, and
// judges it by exit status, both output streams and the record file left behind. Quintrel gathers
// one run into an Outcome; SchemaProblems hands the record to a Python checker, while Lines and
// Mode look at its text and permissions. The tests copy to plain folders that stand in for sticks,
// which needs --any-folder. They go from the normal record and its history, over no record and two
// writers at once, to records that cannot be written.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // standard error
};

// `quintrel ARGS` with its state folder in `state`.
Outcome Quintrel(const std::vector<std::string>& args, const fs::path& state) {
    // The file lies beside the state folder, not in it, so that a test can still see whether the
    // program itself created that folder. The parent must exist already. Each run in this process
    // uses the same name, and the shell's redirection empties it first.
    const fs::path errors = state.parent_path() / ("stderr-" + std::to_string(::getpid()));
    // RunningProgram captures standard output only, so a shell sends standard error to a file.
    // After -c and the script, the first argument becomes $0, the file, and the rest become $@,
    // the program and its arguments. Passed this way, paths need no quoting. With exec the program
    // takes the shell's place, so the status waited for is its own.
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$@\" 2>\"$0\"", errors.string(),
                                     QUINTREL_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    RunningProgram program(argv, {"XDG_STATE_HOME=" + state.string()});
    Outcome outcome;
    // Wait comes first because it reads the output to its end; Lines holds only what has been read
    // so far. The error file is complete only once the program has ended.
    outcome.status = program.Wait();
    outcome.lines = program.Lines();
    outcome.errors = TempDir::ReadFile(errors);
    return outcome;
}

// Problems the schema finds in the record, none when every line is of it (and there are `lines`).
std::string SchemaProblems(const fs::path& record, int lines) {
    // The script gets the number of lines expected as well, so a missing or surplus line is a
    // problem too. Its output becomes the failure text of the test.
    const CommandResult checked = RunCommand(
        {"/usr/bin/python3", QUINTREL_RECORD_SCHEMA, record.string(), std::to_string(lines)});
    return checked.status == 0 ? std::string()
                               : "status " + std::to_string(checked.status) + ": " + checked.output;
}

// Splits at line feeds and drops whatever follows the last one: "a\nb" gives only "a". A line cut
// short therefore shows up as a missing line in the counts the tests make.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Gives the permission bits, with the file type masked off. A link is looked at itself, not
// followed. For a missing path the zeroed struct gives 0, which matches none of the modes expected
// here.
unsigned Mode(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(Record, EachStickIsALineOfTheSchemaInTheUsersStateFolderAndHistoryShowsIt) {
    const TempDir temp;
    const fs::path state = temp.Path() / "state", ok = temp.Path() / "ok";
    const fs::path missing = temp.Path() / "missing";
    fs::create_directory(ok);
    // One folder exists and one does not, so the same run gives a completed and a failed result,
    // and the exit status is 1.
    const Outcome copy = Quintrel({"copy", "--any-folder", ok.string(), missing.string()}, state);
    EXPECT_EQ(copy.status, 1);
    EXPECT_EQ(copy.errors, "");
    const fs::path record = state / "quintrel/record.jsonl";
    ASSERT_TRUE(fs::is_regular_file(record));
    // The test never creates the state folder, so these modes are the ones the program gave:
    // folder and file are open to their owner only.
    EXPECT_EQ(Mode(state), 0700u);
    EXPECT_EQ(Mode(state / "quintrel"), 0700u);
    EXPECT_EQ(Mode(record), 0600u);
    EXPECT_EQ(SchemaProblems(record, 2), "");

    const std::vector<std::string> stored = Lines(TempDir::ReadFile(record));
    ASSERT_EQ(stored.size(), 2u);
    // The first line of output is "Package " and the full fingerprint; cutting the 8 characters of
    // the prefix leaves the fingerprint to look for in the record.
    const std::string fingerprint = copy.lines.front().substr(std::string("Package ").size());
    // The results in the order they came; the complete one names the package it wrote.
    const std::string& complete =
        stored[0].find("\"code\":\"completed\"") != std::string::npos ? stored[0] : stored[1];
    // Addresses are compared, not texts: whichever stored line was not chosen as the complete one
    // is the failed one.
    const std::string& failed = &complete == &stored[0] ? stored[1] : stored[0];
    EXPECT_NE(complete.find("\"target\":\"" + ok.string() + "\",\"drive\":\"E:\\\\\""),
              std::string::npos)
        << complete;
    EXPECT_NE(complete.find("\"fingerprint\":\"" + fingerprint + "\",\"files\":5,"),
              std::string::npos)
        << complete;
    EXPECT_NE(complete.find("\"message\":\"Copying was completed.\""), std::string::npos);
    EXPECT_NE(failed.find("\"files\":0,\"bytes\":0,"), std::string::npos) << failed;
    // The closing brace in the pattern pins "ejected" as the last field.
    EXPECT_NE(failed.find("\"code\":\"not-accessible\",\"ejected\":false}"), std::string::npos)
        << failed;

    // A table with a heading, a row for each entry, oldest first.
    const Outcome table = Quintrel({"history"}, state);
    EXPECT_EQ(table.status, 0);
    ASSERT_EQ(table.lines.size(), 3u) << table.errors;
    EXPECT_TRUE(table.lines[0].starts_with("Time (UTC)  ")) << table.lines[0];
    // Either drive letter may come in either row, since rows follow the order of the results. The
    // file count is 5 for the completed stick and 0 for the failed one, and the package is cut to
    // 16 hex digits.
    const std::regex row(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d  copy  +[EF]:\\ )" +
                         temp.Path().string() + R"(/\S+  +-  +[0-9a-f]{16}  +[05]  +\S.*)");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_TRUE(std::regex_match(table.lines[i], row)) << table.lines[i];
        // The columns must line up: the fingerprint starts at the same offset in its row as
        // "Package" does in the heading.
        EXPECT_EQ(table.lines[i].find(fingerprint.substr(0, 16)), table.lines[0].find("Package"));
    }
    // The heading in the language asked for; the entries as they were recorded.
    const Outcome german = Quintrel({"--language", "2", "history"}, state);
    ASSERT_EQ(german.lines.size(), 3u) << german.errors;
    EXPECT_TRUE(german.lines[0].starts_with("Zeit (UTC)  ")) << german.lines[0];
    EXPECT_NE(german.lines[0].find("  Ergebnis"), std::string::npos) << german.lines[0];
    EXPECT_TRUE(std::regex_match(german.lines[1], row)) << german.lines[1];
    // The lines as they are stored, the last N.
    const Outcome json = Quintrel({"history", "-n", "1", "--json"}, state);
    EXPECT_EQ(json.status, 0);
    // Must equal the newest stored line character for character, with no new formatting.
    EXPECT_EQ(json.lines, std::vector<std::string>{stored[1]});
}

TEST(Record, NoRecordKeepsNoneAndAnEmptyHistorySaysSo) {
    const TempDir temp;
    const fs::path state = temp.Path() / "state", stick = temp.Path() / "stick";
    fs::create_directory(stick);
    EXPECT_EQ(Quintrel({"copy", "--any-folder", "--no-record", stick.string()}, state).status, 0);
    // Not even the state folder may appear when no record is wanted.
    EXPECT_FALSE(fs::exists(state));
    const Outcome history = Quintrel({"history"}, state);
    EXPECT_EQ(history.status, 0);
    EXPECT_TRUE(history.lines.empty());
    // The notice goes to standard error and the status stays 0, so a script reading standard
    // output simply gets no entries.
    EXPECT_EQ(history.errors,
              "No stick is recorded in " + (state / "quintrel/record.jsonl").string() + ".\n");
    // Here the option follows the command; in the German case above it comes before it. Both
    // places must work.
    EXPECT_EQ(Quintrel({"history", "--language", "1"}, state).errors,
              "Aucune clé USB n'est enregistrée dans " +
                  (state / "quintrel/record.jsonl").string() + ".\n");
}

// Two programs writing many sticks each at once into one record: every line whole, each stick
// once.
TEST(Record, TwoProgramsAppendingAtOnceNeverInterleave) {
    const TempDir temp;
    const fs::path record = temp.Path() / "shared.jsonl";
    // 3 rounds of 2 programs with 22 sticks each make 132 lines in the one record.
    constexpr int kRounds = 3, kSticks = 22;
    std::set<std::string> expected;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<RunningProgram>> programs;
        for (const std::string desk : {"a", "b"}) {
            std::vector<std::string> argv = {QUINTREL_PROGRAM, "copy", "--any-folder", "--record",
                                             record.string()};
            for (int stick = 0; stick < kSticks; ++stick) {
                // The desk, round and stick number make each folder unique, as in "a0-21", so a
                // target can stand for its line in the sets below.
                const fs::path folder =
                    temp.Path() / (desk + std::to_string(round) + "-" + std::to_string(stick));
                fs::create_directory(folder);
                argv.push_back(folder.string());
                expected.insert(folder.string());
            }
            // The constructor starts the program at once, so both run side by side. Waiting inside
            // this loop would run them one after the other and test nothing. The pointer is needed
            // because a RunningProgram cannot be copied or moved.
            programs.push_back(std::make_unique<RunningProgram>(argv));
        }
        for (const auto& program : programs) EXPECT_EQ(program->Wait(), 0);
    }
    EXPECT_EQ(SchemaProblems(record, 2 * kRounds * kSticks), "");
    std::set<std::string> recorded;
    // The x in the raw string's delimiter is needed because the pattern itself contains a
    // parenthesis followed by a quote, which would end a plain one.
    const std::regex target(R"x("target":"([^"]+)")x");
    for (const std::string& line : Lines(TempDir::ReadFile(record))) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(line, match, target)) << line;
        // An insert that adds nothing means the same stick was recorded before.
        EXPECT_TRUE(recorded.insert(match[1]).second) << "twice: " << line;
    }
    // Equal sets show that no stick was lost and no foreign target got in.
    EXPECT_EQ(recorded, expected);
}

// A record that cannot be written is told once, writes nothing where it must not, and changes
// neither the results nor the exit status.
TEST(Record, ARecordThatCannotBeWrittenIsToldOnceAndChangesNothing) {
    const TempDir temp;
    const fs::path elsewhere = temp.Path() / "elsewhere.txt";
    const fs::path full = temp.Path() / "full";
    std::optional<TmpfsMount> fullDisk;
    // Mounting needs root; for other users this stays empty and the full disk case is skipped
    // below.
    if (::geteuid() == 0) fullDisk.emplace(full, "16k");
    struct Case {
        std::string name;
        std::function<std::vector<std::string>(const fs::path& state)> setUp;  // the options
        std::string told;
    };
    // Each setUp runs only when its case's turn comes, so the links and the filled disk of one
    // case are not there before it.
    const std::vector<Case> cases = {
        {"the file is a link",
         [&](const fs::path&) {
             // The link leads to a file with known content, so a program that followed it would be
             // found out by the changed text.
             fs::create_symlink(elsewhere, temp.Path() / "link.jsonl");
             return std::vector<std::string>{"--record", (temp.Path() / "link.jsonl").string()};
         },
         "it is a link"},
        {"the default folder is a link",
         [&](const fs::path& state) {
             fs::create_directories(state);
             // The link leads to the temporary folder itself: a followed link would leave
             // record.jsonl there, which the last check of the test looks for.
             fs::create_directory_symlink(temp.Path(), state / "quintrel");
             return std::vector<std::string>{};
         },
         "is a link"},
        {"the disk is full",
         [&](const fs::path&) {
             // Filled to the last byte: the record's first line finds no room.
             const std::string filler(64 << 10, 'f');
             std::FILE* file = std::fopen((full / "filler").c_str(), "w");
             // Goes on until a write comes back short. One piece is 64 KiB and the mount holds 16,
             // so the space runs out at once.
             while (std::fwrite(filler.data(), 1, filler.size(), file) == filler.size()) {
             }
             std::fclose(file);
             return std::vector<std::string>{"--record", (full / "record.jsonl").string()};
         },
         "No space left on device"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.name == "the disk is full" && !(fullDisk && fullDisk->Mounted())) {
            std::printf("Skipped %s: %s\n", test.name.c_str(),
                        fullDisk ? fullDisk->Reason().c_str() : "mounting a tmpfs needs root");
            continue;
        }
        // Takes four letters after "the ", giving state-file, state-defa and state-disk, so no
        // case sees another's state folder. A new case needs a name that differs there.
        const fs::path state = temp.Path() / ("state-" + test.name.substr(4, 4));
        temp.Write("elsewhere.txt", "kept\n");
        std::vector<std::string> args = {"copy", "--any-folder"};
        // Has to come before the copy runs, as it also prepares the links or the full disk. The
        // options go in ahead of the folders.
        const std::vector<std::string> options = test.setUp(state);
        args.insert(args.end(), options.begin(), options.end());
        for (const std::string name : {"s1", "s2"}) {
            // The same two names serve each case, so the files of the last copy are removed first.
            fs::remove_all(temp.Path() / name);
            fs::create_directory(temp.Path() / name);
            args.push_back((temp.Path() / name).string());
        }
        const Outcome copy = Quintrel(args, state);
        EXPECT_EQ(copy.status, 0);
        ASSERT_GE(copy.lines.size(), 2u);
        // Both sticks must still report success, whatever became of the record.
        EXPECT_EQ(std::count_if(copy.lines.begin(), copy.lines.end(),
                                [](const std::string& line) {
                                    return line.ends_with(": Copying was completed.");
                                }),
                  2);
        // Told once for the two sticks.
        const std::vector<std::string> told = Lines(copy.errors);
        // Two sticks were written but only one complaint is allowed, not one for each.
        ASSERT_EQ(told.size(), 1u) << copy.errors;
        EXPECT_TRUE(told[0].starts_with("quintrel: the record of the sticks written is not kept: "))
            << told[0];
        EXPECT_NE(told[0].find(test.told), std::string::npos) << told[0];
        EXPECT_EQ(TempDir::ReadFile(elsewhere), "kept\n");
        if (test.name == "the disk is full") {
            // An empty file may remain, but no bytes of a line. Existence is tested first because
            // file_size throws on a missing file.
            EXPECT_FALSE(fs::exists(full / "record.jsonl") &&
                         fs::file_size(full / "record.jsonl") != 0)
                << "a part of a line was left";
        }
    }
    // Nothing reached the folder the links lead to.
    EXPECT_FALSE(fs::exists(temp.Path() / "record.jsonl"));
}

}  // namespace
