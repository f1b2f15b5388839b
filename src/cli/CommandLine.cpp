#include <cstdio>

#include "app/QuintrelApp.h"
#include "cli/Commands.h"
#include "lang/CommandLineLanguage.h"
#include "platform/AppPath.h"
#include "platform/Console.h"
#include "platform/CopyProcess.h"
#include "update/PackageContents.h"

namespace cli {

namespace {

const platform::PathParts& ProgramParts() {
    static const platform::PathParts parts = platform::SplitPath(platform::ExecutablePath());
    return parts;
}

std::string ProgramFolder() {
    return platform::MakePath(ProgramParts().drive, ProgramParts().directory, "", "");
}

// The package as it is before any stick is written: its fingerprint, files and bytes; left empty
// when it cannot be read whole (each copy then says why).
void ReadPackageAtStart(std::string packageDir, CopySettings& settings) {
    if (!packageDir.ends_with('/') && !packageDir.ends_with('\\')) packageDir += '/';
    const update::PackageContents package = update::ReadPackage(packageDir + "PROG" + "\\");
    if (!package.Whole()) return;
    settings.fingerprint = package.Fingerprint();
    settings.packageFiles = package.count;
    for (int i = 0; i < package.count; ++i) settings.packageBytes += package.sizes[i];
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv) {
    // The help and the usage errors speak the language named on the command line, else the
    // settings file's, which is read once for both them and the run.
    const lang::LanguageId stored = app::StoredLanguage();
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, NativeCommandLineStyle(),
                                                      lang::LanguageNamed(argc, argv, stored));
    if (!parsed.arguments) {
        platform::WriteText(parsed.exitStatus == kExitUsage ? stderr : stdout, parsed.output);
        return parsed.exitStatus;
    }
    const Arguments& arguments = *parsed.arguments;
    CopySettings settings;
    settings.copyProgram = ProgramFolder() + platform::kCopyProgramFile;
    settings.packageDir = arguments.packageDir.value_or(ProgramFolder());
    settings.language = arguments.language.value_or(stored);
    settings.eject = arguments.eject;
    settings.json = arguments.json;
    settings.bell = arguments.bell;
    settings.verify = arguments.command == Arguments::Command::Verify;
    if (arguments.command == Arguments::Command::Copy || settings.verify ||
        arguments.command == Arguments::Command::Watch) {
        ReadPackageAtStart(settings.packageDir, settings);
        settings.record = ChooseStickRecord(arguments.recordFile, arguments.noRecord);
    }
    switch (arguments.command) {
        case Arguments::Command::Copy:
        case Arguments::Command::Verify:
            return RunCopy(arguments, settings);
        case Arguments::Command::List:
            return RunList(arguments.json, settings.language);
        case Arguments::Command::Watch:
            return RunWatch(settings);
        case Arguments::Command::History:
            return RunHistory(arguments, settings.language);
        case Arguments::Command::Window:
            break;
    }
    return kExitUsage;
}

}  // namespace cli
