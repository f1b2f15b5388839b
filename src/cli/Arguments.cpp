#include "cli/Arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "cli/Targets.h"
#include "cli/UsageError.h"
#include "version/Version.h"

namespace cli {

namespace {

// More folders would need more drive letters than E to Z for the messages that name them.
constexpr std::size_t kMaxTargets = 22;
// More entries than a terminal shows at once are read with --json.
constexpr std::size_t kMaxHistory = 100000;

// A language id in decimal digits alone: `010` is 10, never octal, and `0x3` or `+3` is no id.
std::optional<lang::LanguageId> DecimalLanguage(const std::string& text) {
    lang::LanguageId language = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, language, 10);
    if (text.empty() || text[0] == '-' || error != std::errc{} || stop != end ||
        !lang::IsLanguage(language))
        return std::nullopt;
    return language;
}

CLI::Validator LanguageIdCheck() {
    return CLI::Validator(
        [](std::string& text) {
            return DecimalLanguage(text)
                       ? std::string()
                       : text + " is not a language id, a decimal number from 0 to " +
                             std::to_string(lang::LNG_COUNT - 1);
        },
        "");
}

// A path as given, made absolute against the working folder; drive letters stay as they are.
std::string Absolute(const std::string& path) {
    if (path.empty() || TargetLetter(path) || std::filesystem::path(path).is_absolute())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// The options a command shares with the program as a whole, so that they may follow the command.
void AddSharedOptions(CLI::App& app, std::string& package, std::string& language, bool& json) {
    app.add_option("--package", package,
                   "Folder that holds the package folder PROG (default: the program's folder)")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--language", language,
                   "Language of the messages, 0 to 10 (default: the settings file's)")
        ->type_name("ID")
        ->check(LanguageIdCheck());
    app.add_flag("--json", json, "One JSON object a line, for scripts");
}

// The terminal's bell for a desk that does not watch the screen.
void AddBellOption(CLI::App& command, bool& bell) {
    command.add_flag("--bell", bell, "Ring the terminal's bell as each stick ends (on a terminal)");
}

// Where the record of the sticks written goes, for the commands that write sticks.
void AddRecordOptions(CLI::App& command, std::string& record, bool& noRecord) {
    CLI::Option* file = command
                            .add_option("--record", record,
                                        "Append a line for each stick to FILE (default: "
                                        "the user's record)")
                            ->type_name("FILE");
    command.add_flag("--no-record", noRecord, "Keep no record of the sticks")->excludes(file);
}

// Help as people look for it: "Commands" rather than subcommands.
void Label(CLI::App& app) {
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.group("Commands");
}

// The help of the command that was named, or of the whole program; it ends with a line feed.
std::string HelpOf(const CLI::App& app) {
    std::string help = app.help();
    if (!help.ends_with('\n')) help += '\n';
    return help;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv,
                                   const CommandLineStyle& style) {
    ParsedCommandLine parsed;
    Arguments arguments;
    if (argc <= 1) {
        parsed.arguments = arguments;
        return parsed;
    }
    std::vector<std::string> words(argv + 1, argv + argc);
    if (style.slashQuestionIsHelp)
        for (std::string& word : words)
            if (word == "/?") word = "--help";
    std::reverse(words.begin(), words.end());

    CLI::App app{"Quintrel copies the update package onto USB sticks.", style.program};
    Label(app);
    app.footer(style.examples);
    // At most one command; its absence is told after the parse, so that an unknown option is
    // named as such rather than reported as a missing command.
    app.require_subcommand(0, 1);
    std::string package, language;
    AddSharedOptions(app, package, language, arguments.json);
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");

    CLI::App* copy = app.add_subcommand("copy", "Copy the package onto each TARGET at once");
    copy->footer(style.copyExamples);
    copy->add_option("TARGET", arguments.targets,
                     "A removable drive's root, such as its mount point")
        ->type_name("")
        ->required();
    copy->add_flag("--any-folder", arguments.anyFolder,
                   "Allow targets that are not removable drives' roots");
    copy->add_flag("--eject", arguments.eject, "Eject each stick after its complete copy");
    AddBellOption(*copy, arguments.bell);
    std::string record;
    AddRecordOptions(*copy, record, arguments.noRecord);
    AddSharedOptions(*copy, package, language, arguments.json);

    CLI::App* verify = app.add_subcommand(
        "verify", "Read each TARGET back and tell whether it holds the package, writing nothing");
    verify->footer(style.verifyExamples);
    verify
        ->add_option("TARGET", arguments.targets,
                     "A removable drive's root, such as its mount point")
        ->type_name("")
        ->required();
    verify->add_flag("--any-folder", arguments.anyFolder,
                     "Allow targets that are not removable drives' roots");
    AddBellOption(*verify, arguments.bell);
    AddSharedOptions(*verify, package, language, arguments.json);
    AddRecordOptions(*verify, record, arguments.noRecord);

    CLI::App* list =
        app.add_subcommand("list", "List the removable drives as the window lists them");
    list->footer("");
    AddSharedOptions(*list, package, language, arguments.json);

    CLI::App* watch = app.add_subcommand(
        "watch", "Wait for sticks and copy the package onto each one plugged in; Ctrl+C ends");
    watch->footer(style.watchExamples);
    watch->add_flag("--eject", arguments.eject, "Eject each stick after its complete copy");
    AddBellOption(*watch, arguments.bell);
    AddRecordOptions(*watch, record, arguments.noRecord);
    AddSharedOptions(*watch, package, language, arguments.json);

    CLI::App* history =
        app.add_subcommand("history", "Show the last sticks written, as the record keeps them");
    history->footer("");
    history->add_option("-n,--count", arguments.historyCount, "How many (default: 20)")
        ->type_name("N")
        ->check(CLI::Range(std::size_t{1}, kMaxHistory).description(""));
    history->add_option("--record", record, "Read the record in FILE (default: the user's)")
        ->type_name("FILE");
    AddSharedOptions(*history, package, language, arguments.json);
    for (CLI::App* command : app.get_subcommands({})) Label(*command);

    try {
        app.parse(words);
        if (version) {
            parsed.output = std::string(style.program) + " " + QUINTREL_VERSION + "\n";
            return parsed;
        }
        if (app.get_subcommands().empty())
            throw CLI::RequiredError("A command (copy, verify, list, watch or history)");
        if (arguments.targets.size() > kMaxTargets)
            throw CLI::ValidationError(
                "TARGET", "at most " + std::to_string(kMaxTargets) + " targets at once");
        for (std::string& target : arguments.targets) target = Absolute(target);
        if (const auto repeated = FindRepeatedTarget(arguments.targets))
            throw CLI::ValidationError(
                "TARGET", repeated->first + " and " + repeated->second + " are on the same stick");
    } catch (const CLI::CallForHelp&) {
        parsed.output = HelpOf(app);
        return parsed;
    } catch (const CLI::ParseError& error) {
        const std::vector<CLI::App*> named = app.get_subcommands();
        parsed.output =
            UsageErrorText(error.what(), named.empty() ? "" : named.front()->get_name(), style);
        parsed.exitStatus = kExitUsage;
        return parsed;
    }
    const std::string command = app.get_subcommands().front()->get_name();
    arguments.command = command == "copy"      ? Arguments::Command::Copy
                        : command == "verify"  ? Arguments::Command::Verify
                        : command == "list"    ? Arguments::Command::List
                        : command == "history" ? Arguments::Command::History
                                               : Arguments::Command::Watch;
    if (!package.empty()) arguments.packageDir = Absolute(package);
    if (!record.empty()) arguments.recordFile = Absolute(record);
    if (!language.empty()) arguments.language = DecimalLanguage(language);
    parsed.arguments = arguments;
    return parsed;
}

}  // namespace cli
