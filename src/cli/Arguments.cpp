#include "cli/Arguments.h"

#include <CLI/CLI.hpp>

#include "cli/Targets.h"

namespace cli {

namespace {

// More folders would need more drive letters than E to Z for the messages that name them.
constexpr std::size_t kMaxTargets = 22;

constexpr const char* kExamples = R"(Examples:
  quintrel copy /media/user/STICK1 /media/user/STICK2
  quintrel --language 2 copy --package /srv/update /media/user/STICK
  quintrel watch
Without a command, quintrel opens its window.
Exit status: 0 when every drive was written, 1 when any failed, 2 for a usage error.)";

// The whole program's help, with its commands, also when a command was named.
std::string Help(const CLI::App& app) {
    return app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    Arguments arguments;
    if (argc <= 1) {
        parsed.arguments = arguments;
        return parsed;
    }
    CLI::App app{"Quintrel copies the update package onto USB sticks.", "quintrel"};
    app.footer(kExamples);
    // At most one command; its absence is told after the parse, so that an unknown option is
    // named as such rather than reported as a missing command.
    app.require_subcommand(0, 1);
    app.fallthrough();
    std::string package;
    lang::LanguageId language = lang::LNG_EN;
    app.add_option("--package", package,
                   "Folder that holds the package folder PROG/ (default: "
                   "the program's folder)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--language", language,
                   "Language of the messages, 0 to 10 (default: the "
                   "settings file's)")
        ->check(CLI::Range(0, lang::LNG_COUNT - 1));
    app.add_flag("--json", arguments.json, "One JSON object a line, for scripts");
    CLI::App* copy = app.add_subcommand("copy", "Copy the package onto each TARGET at once");
    copy->add_option("TARGET", arguments.targets, "A stick's folder, such as its mount point")
        ->required();
    app.add_subcommand("list", "List the removable drives as the window lists them");
    app.add_subcommand(
        "watch", "Wait for sticks and copy the package onto each one plugged in; Ctrl+C ends");

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty())
            throw CLI::RequiredError("A command (copy, list or watch)");
        if (arguments.targets.size() > kMaxTargets)
            throw CLI::ValidationError(
                "TARGET", "at most " + std::to_string(kMaxTargets) + " targets at once");
        if (const auto repeated = FindRepeatedTarget(arguments.targets))
            throw CLI::ValidationError(
                "TARGET", repeated->first + " and " + repeated->second + " are on the same stick");
    } catch (const CLI::CallForHelp&) {
        parsed.output = Help(app);
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.output = std::string("quintrel: ") + error.what() + "\n\n" + Help(app);
        parsed.exitStatus = kExitUsage;
        return parsed;
    }
    const std::string command = app.get_subcommands().front()->get_name();
    arguments.command = command == "copy"   ? Arguments::Command::Copy
                        : command == "list" ? Arguments::Command::List
                                            : Arguments::Command::Watch;
    if (app.count("--package") > 0) arguments.packageDir = package;
    if (app.count("--language") > 0) arguments.language = language;
    parsed.arguments = arguments;
    return parsed;
}

}  // namespace cli
