// quintrel-copy: the copy run of the window onto one target, without a window, or (--verify) the
// check that the target holds the package. The `quintrel`
// program starts one for each stick it writes and reads its reports (--report-lines). The target
// is a drive's folder, or on Windows a drive root such as E:\.

#include <CLI/CLI.hpp>

#include "ChildOutput.h"
#include "ChildReport.h"
#include "VerifyChild.h"

#include "lang/LanguageTable.h"
#include "platform/DriveRoot.h"
#include "platform/FileSystem.h"
#include "platform/SystemValues.h"
#include "platform/copyhost/CopyHost.h"
#include "ui/DriveEntry.h"
#include "ui/WritingMessages.h"
#include "update/CopyProtocol.h"
#include "update/CopyRun.h"

int main(int argc, char** argv) {
    CLI::App app{"Copies the update package onto one drive, as the window's Copy command does."};
    std::string package;
    std::string target;
    lang::LanguageId language = lang::LNG_EN;
    std::string letter = "E";
    bool reportLines = false;
    bool verify = false;
    app.add_option("--package", package, "folder that holds PROG/")->required();
    app.add_option("--language", language, "language id of the texts")
        ->check(CLI::Validator(
            [](std::string& text) {
                lang::LanguageId id = 0;
                return CLI::detail::lexical_cast(text, id) && lang::IsLanguage(id)
                           ? std::string()
                           : "Value " + text + " is no language id";
            },
            "LANGUAGE"));
    app.add_option("--letter", letter, "drive letter that stands for the target in messages")
        ->check(CLI::IsMember({"E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                               "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}));
    app.add_flag("--report-lines", reportLines, "report in protocol lines on standard output");
    app.add_flag("--verify", verify, "read the drive back against the package, writing nothing");
    app.add_option("target", target, "the drive's folder (on Windows its root)")->required();
    const std::vector<std::string> arguments = copyhost::ProgramArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments) argumentTexts.push_back(argument.c_str());
    CLI11_PARSE(app, static_cast<int>(argumentTexts.size()), argumentTexts.data());

    copyhost::InstallSignalHandlers();
    child::SetReportMode(reportLines ? child::ReportMode::Lines : child::ReportMode::Text);
    const std::string root = copyhost::DriveRootFor(target, letter[0]);
    if (!package.ends_with('/')) package += '/';
    namespace protocol = update::copyprotocol;

    // As the window's Copy command: the root must be there, then the copy dialog runs. A target
    // on Windows may be a folder on a drive, which must be there as well.
    if (!platform::IsRootAccessible(root) || !platform::QueryPath(root).folder) {
        child::ShowMessage(ui::RootNotAccessibleText(root), ui::kWritingCaption,
                           MB_RETRYCANCEL | MB_ICONERROR);
        child::ReportLine(protocol::FailedLine(protocol::kReasonNotAccessible));
        child::ReportEnd(0);
        return 1;
    }
    if (verify) return VerifyStick(package + "PROG" + "\\", root, language);
    ChildReport report(root, language);
    const bool completed = update::RunCopy(package + "PROG" + "\\", root, report);
    using Outcome = ChildReport::Outcome;
    // A run that ended without a report of its end was stopped before it began, or could not read
    // the manifest (its message said why).
    Outcome outcome = report.GetOutcome();
    if (outcome == Outcome::None && !completed) {
        outcome = copyhost::Interrupted() ? Outcome::Stopped : Outcome::Failed;
        child::ReportLine(outcome == Outcome::Stopped
                              ? protocol::StoppedLine()
                              : protocol::FailedLine(protocol::kReasonManifest));
    }
    const long result = completed ? IDOK : 0;
    if (completed) {
        child::ShowMessage(lang::LocalText(lang::TXT_COPY_DONE, language), "",
                           MB_OK | MB_ICONINFORMATION);
    } else if (outcome != Outcome::Stopped) {
        child::ShowMessage(ui::kWritingFailedText, ui::kWritingCaption, MB_OK | MB_ICONERROR);
    }
    child::ReportEnd(result);
    return completed ? 0 : outcome == Outcome::Stopped ? 130 : 1;
}
