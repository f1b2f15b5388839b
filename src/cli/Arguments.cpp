#include "cli/Arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>

#include "cli/Targets.h"
#include "cli/UsageError.h"
#include "lang/CommandLineLanguage.h"
#include "lang/CommandLineTexts.h"
#include "version/Version.h"

namespace cli {

namespace {

// More folders would need more drive letters than E to Z for the messages that name them.
constexpr std::size_t kMaxTargets = 22;
// More entries than a terminal shows at once are read with --json.
constexpr std::size_t kMaxHistory = 100000;

// A path as given, made absolute against the working folder; drive letters stay as they are.
std::string Absolute(const std::string& path) {
    if (path.empty() || TargetLetter(path) || std::filesystem::path(path).is_absolute())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// A check whose refusal is a sentence in the language of the help.
CLI::Validator Check(std::function<std::string(const std::string&)> refusal) {
    return CLI::Validator(
        [refusal = std::move(refusal)](std::string& text) { return refusal(text); }, "");
}

// The options a command shares with the program as a whole, so that they may follow the command.
void AddSharedOptions(CLI::App& app, std::string& package, std::string& language, bool& json,
                      lang::LanguageId shown) {
    app.add_option("--package", package, lang::CommandLineText(lang::CLT_PACKAGE_OPTION, shown))
        ->type_name("DIR")
        ->check(Check([shown](const std::string& text) {
            std::error_code error;
            return std::filesystem::is_directory(text, error)
                       ? std::string()
                       : lang::CommandLineText(lang::CLT_NOT_A_FOLDER, shown, {text});
        }));
    app.add_option("--language", language, lang::CommandLineText(lang::CLT_LANGUAGE_OPTION, shown))
        ->type_name("ID")
        ->check(Check([shown](const std::string& text) {
            return lang::LanguageFromDecimal(text)
                       ? std::string()
                       : lang::CommandLineText(lang::CLT_NOT_A_LANGUAGE, shown,
                                               {text, std::to_string(lang::LNG_COUNT - 1)});
        }));
    app.add_flag("--json", json, lang::CommandLineText(lang::CLT_JSON_OPTION, shown));
}

// The terminal's bell for a desk that does not watch the screen.
void AddBellOption(CLI::App& command, bool& bell, lang::LanguageId shown) {
    command.add_flag("--bell", bell, lang::CommandLineText(lang::CLT_BELL_OPTION, shown));
}

// Where the record of the sticks written goes, for the commands that write sticks.
void AddRecordOptions(CLI::App& command, std::string& record, bool& noRecord,
                      lang::LanguageId shown) {
    CLI::Option* file =
        command
            .add_option("--record", record, lang::CommandLineText(lang::CLT_RECORD_OPTION, shown))
            ->type_name("FILE");
    command
        .add_flag("--no-record", noRecord, lang::CommandLineText(lang::CLT_NO_RECORD_OPTION, shown))
        ->excludes(file);
}

// The targets of copy and verify, and what allows any folder among them.
void AddTargets(CLI::App& command, Arguments& arguments, lang::LanguageId shown) {
    command
        .add_option("TARGET", arguments.targets,
                    lang::CommandLineText(lang::CLT_TARGET_ARGUMENT, shown))
        ->type_name("")
        ->required();
    command.add_flag("--any-folder", arguments.anyFolder,
                     lang::CommandLineText(lang::CLT_ANY_FOLDER_OPTION, shown));
}

// Help as people look for it, in the language of the help: "Commands" rather than subcommands,
// the options under one heading with the help flag among them. The commands share the program's
// formatter, so its words are set once.
void LabelHelp(CLI::App& app, lang::LanguageId shown) {
    const std::shared_ptr<CLI::FormatterBase> formatter = app.get_formatter();
    formatter->label("Usage", lang::CommandLineText(lang::CLT_USAGE, shown));
    formatter->label("OPTIONS", lang::CommandLineText(lang::CLT_OPTIONS_WORD, shown));
    formatter->label("SUBCOMMAND", lang::CommandLineText(lang::CLT_COMMAND_WORD, shown));
    formatter->label("Positionals", lang::CommandLineText(lang::CLT_ARGUMENTS, shown));
    formatter->label("REQUIRED", lang::CommandLineText(lang::CLT_REQUIRED, shown));
    formatter->label("Excludes", lang::CommandLineText(lang::CLT_EXCLUDES, shown));
}

void Label(CLI::App& app, lang::LanguageId shown) {
    app.group(lang::CommandLineText(lang::CLT_COMMANDS, shown));
    app.get_help_ptr()->group(lang::CommandLineText(lang::CLT_OPTIONS, shown));
}

// The examples, a heading over them, and the notes that follow them.
std::string Footer(lang::CommandLineTextId heading, const char* examples,
                   const std::vector<std::string>& notes, lang::LanguageId shown) {
    std::string footer = lang::CommandLineText(heading, shown) + "\n" + examples;
    for (const std::string& note : notes) footer += "\n" + note;
    return footer;
}

// The help of the command that was named, or of the whole program; it ends with a line feed.
std::string HelpOf(const CLI::App& app) {
    std::string help = app.help();
    if (!help.ends_with('\n')) help += '\n';
    return help;
}

// Whether the option `name` was given more than once, to the program or to its command.
bool TakenMoreThanOnce(const CLI::App& app, const std::string& name) {
    std::vector<const CLI::App*> apps = {&app};
    for (const CLI::App* command : app.get_subcommands()) apps.push_back(command);
    for (const CLI::App* each : apps)
        if (const CLI::Option* option = each->get_option_no_throw(name);
            option && option->count() > 1)
            return true;
    return false;
}

// What a parse error says, in the language of the help: the errors that this command line can
// meet are its own sentences; any other stays as the parser words it.
std::string ErrorText(const CLI::ParseError& error, const CLI::App& app, lang::LanguageId shown) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        std::string words;
        for (const std::string& word : app.remaining(true))
            words += (words.empty() ? "" : " ") + word;
        return lang::CommandLineText(lang::CLT_NOT_EXPECTED, shown, {words});
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error))
        return lang::CommandLineText(lang::CLT_TARGET_REQUIRED, shown);
    if (dynamic_cast<const CLI::ExcludesError*>(&error))
        return lang::CommandLineText(lang::CLT_RECORD_EXCLUDES, shown);
    const std::string what = error.what();
    // The parser names the option before its first colon ("--package: 1 required DIR missing",
    // "--language: At Most 1 required but received 2"); what it took of that option tells a value
    // missing from an option given twice.
    const std::size_t colon = what.find(':');
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && colon != std::string::npos) {
        const std::string name = what.substr(0, colon);
        return lang::CommandLineText(
            TakenMoreThanOnce(app, name) ? lang::CLT_GIVEN_TWICE : lang::CLT_VALUE_MISSING, shown,
            {name});
    }
    return what;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const CommandLineStyle& style,
                                   lang::LanguageId shown) {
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
    const auto text = [shown](lang::CommandLineTextId id,
                              std::initializer_list<std::string_view> values = {}) {
        return lang::CommandLineText(id, shown, values);
    };
    std::reverse(words.begin(), words.end());

    CLI::App app{text(lang::CLT_ABOUT), style.program};
    app.option_defaults()->group(text(lang::CLT_OPTIONS));
    app.set_help_flag("-h,--help", text(lang::CLT_HELP_OPTION));
    LabelHelp(app, shown);
    Label(app, shown);
    std::vector<std::string> programNotes = {text(lang::CLT_OPENS_WINDOW, {style.program})};
    if (style.manualPage) programNotes.front() += " " + text(lang::CLT_SEE_MANUAL, {style.program});
    programNotes.push_back(text(lang::CLT_EXIT_STATUSES));
    app.footer(Footer(lang::CLT_EXAMPLES, style.examples, programNotes, shown));
    // At most one command; its absence is told after the parse, so that an unknown option is
    // named as such rather than reported as a missing command.
    app.require_subcommand(0, 1);
    std::string package, language;
    AddSharedOptions(app, package, language, arguments.json, shown);
    bool version = false;
    app.add_flag("--version", version, text(lang::CLT_VERSION_OPTION));

    CLI::App* copy = app.add_subcommand("copy", text(lang::CLT_COPY_COMMAND));
    copy->footer(Footer(lang::CLT_EXAMPLES, style.copyExamples,
                        {text(style.targetNote, {style.program})}, shown));
    AddTargets(*copy, arguments, shown);
    copy->add_flag("--eject", arguments.eject, text(lang::CLT_EJECT_OPTION));
    AddBellOption(*copy, arguments.bell, shown);
    std::string record;
    AddRecordOptions(*copy, record, arguments.noRecord, shown);
    AddSharedOptions(*copy, package, language, arguments.json, shown);

    CLI::App* verify = app.add_subcommand("verify", text(lang::CLT_VERIFY_COMMAND));
    verify->footer(
        Footer(lang::CLT_EXAMPLES, style.verifyExamples, {text(lang::CLT_VERIFY_NOTE)}, shown));
    AddTargets(*verify, arguments, shown);
    AddBellOption(*verify, arguments.bell, shown);
    AddSharedOptions(*verify, package, language, arguments.json, shown);
    AddRecordOptions(*verify, record, arguments.noRecord, shown);

    CLI::App* list = app.add_subcommand("list", text(lang::CLT_LIST_COMMAND));
    list->footer("");
    AddSharedOptions(*list, package, language, arguments.json, shown);

    CLI::App* watch = app.add_subcommand("watch", text(lang::CLT_WATCH_COMMAND));
    watch->footer(Footer(lang::CLT_EXAMPLE, style.watchExample, {}, shown));
    watch->add_flag("--eject", arguments.eject, text(lang::CLT_EJECT_OPTION));
    AddBellOption(*watch, arguments.bell, shown);
    AddRecordOptions(*watch, record, arguments.noRecord, shown);
    AddSharedOptions(*watch, package, language, arguments.json, shown);

    CLI::App* history = app.add_subcommand("history", text(lang::CLT_HISTORY_COMMAND));
    history->footer("");
    history->add_option("-n,--count", arguments.historyCount, text(lang::CLT_COUNT_OPTION))
        ->type_name("N")
        ->check(Check([shown](const std::string& given) {
            std::size_t count = 0;
            const char* end = given.data() + given.size();
            const auto [stop, error] = std::from_chars(given.data(), end, count, 10);
            return error == std::errc{} && stop == end && count >= 1 && count <= kMaxHistory
                       ? std::string()
                       : lang::CommandLineText(lang::CLT_NOT_A_COUNT, shown,
                                               {given, std::to_string(kMaxHistory)});
        }));
    history->add_option("--record", record, text(lang::CLT_HISTORY_RECORD_OPTION))
        ->type_name("FILE");
    AddSharedOptions(*history, package, language, arguments.json, shown);
    for (CLI::App* command : app.get_subcommands({})) Label(*command, shown);

    const auto usageError = [&](const std::string& what) {
        const std::vector<CLI::App*> named = app.get_subcommands();
        parsed.output =
            UsageErrorText(what, named.empty() ? "" : named.front()->get_name(), style, shown);
        parsed.exitStatus = kExitUsage;
        return parsed;
    };
    try {
        app.parse(words);
    } catch (const CLI::CallForHelp&) {
        parsed.output = HelpOf(app);
        return parsed;
    } catch (const CLI::ParseError& error) {
        return usageError(ErrorText(error, app, shown));
    }
    if (version) {
        parsed.output = std::string(style.program) + " " + QUINTREL_VERSION + "\n";
        return parsed;
    }
    if (app.get_subcommands().empty()) return usageError(text(lang::CLT_COMMAND_REQUIRED));
    if (arguments.targets.size() > kMaxTargets)
        return usageError("TARGET: " +
                          text(lang::CLT_AT_MOST_TARGETS, {std::to_string(kMaxTargets)}));
    for (std::string& target : arguments.targets) target = Absolute(target);
    if (const auto repeated = FindRepeatedTarget(arguments.targets))
        return usageError("TARGET: " +
                          text(lang::CLT_SAME_STICK, {repeated->first, repeated->second}));
    const std::string command = app.get_subcommands().front()->get_name();
    arguments.command = command == "copy"      ? Arguments::Command::Copy
                        : command == "verify"  ? Arguments::Command::Verify
                        : command == "list"    ? Arguments::Command::List
                        : command == "history" ? Arguments::Command::History
                                               : Arguments::Command::Watch;
    if (!package.empty()) arguments.packageDir = Absolute(package);
    if (!record.empty()) arguments.recordFile = Absolute(record);
    if (!language.empty()) arguments.language = lang::LanguageFromDecimal(language);
    parsed.arguments = arguments;
    return parsed;
}

}  // namespace cli
