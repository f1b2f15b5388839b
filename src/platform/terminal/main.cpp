// quintrel-copy: the copy run of the window onto one target, without a window. The `quintrel`
// program starts one for each stick it writes and reads its reports (--report-lines). The target
// is a drive's folder, or on Windows a drive root such as E:\.

#include <CLI/CLI.hpp>
#include <array>
#include <utility>
#include <vector>

#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/SystemValues.h"
#include "platform/terminal/Terminal.h"
#include "ui/DriveRoot.h"
#include "ui/WritingMessages.h"
#include "update/CopyDlg.h"
#include "update/Manifest.h"

namespace {

// The size of each file the manifest lists, by its listed name, the manifest's own included, in
// the order the run copies them. Files that do not open count nothing here; the run reports them.
std::vector<std::pair<std::string, std::uint64_t>> PackageSizes(const std::string& packageDir) {
    std::array<std::string, MAX_UPDATE_FILES> names;
    names[0] = kManifestName;
    int count = 1;
    platform::File manifest;
    if (manifest.Open(packageDir + kManifestName, platform::File::Mode::Read)) {
        try {
            const ManifestReading reading = ReadManifestRecords(manifest, names.data());
            if (reading.status == ManifestStatus::Complete) count = reading.count;
        } catch (const platform::FileError&) {
        }
    }
    manifest.Close();
    std::vector<std::pair<std::string, std::uint64_t>> sizes;
    for (int i = 0; i < count; ++i) {
        platform::File file;
        if (!file.Open(packageDir + names[i], platform::File::Mode::Read)) continue;
        try {
            sizes.emplace_back(names[i], file.GetLength());
        } catch (const platform::FileError&) {
        }
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Copies the update package onto one drive, as the window's Copy command does."};
    std::string package;
    std::string target;
    LanguageId language = LNG_EN;
    std::string letter = "E";
    bool reportLines = false;
    app.add_option("--package", package, "folder that holds PROG/")->required();
    app.add_option("--language", language, "language id of the texts")
        ->check(CLI::Range(0, LNG_COUNT - 1));
    app.add_option("--letter", letter, "drive letter that stands for the target in messages")
        ->check(CLI::IsMember({"E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                               "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}));
    app.add_flag("--report-lines", reportLines, "report in protocol lines on standard output");
    app.add_option("target", target, "the drive's folder (on Windows its root)")->required();
    const std::vector<std::string> arguments = terminal::ProgramArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments) argumentTexts.push_back(argument.c_str());
    CLI11_PARSE(app, static_cast<int>(argumentTexts.size()), argumentTexts.data());

    terminal::InstallSignalHandlers();
    terminal::SetReportMode(reportLines ? terminal::ReportMode::Lines : terminal::ReportMode::Text);
    const std::string root = terminal::DriveRootFor(target, letter[0]);
    if (!package.ends_with('/')) package += '/';
    terminal::SetPackageSizes(PackageSizes(package + "PROG\\"));

    // As the window's Copy command: the root must be there, then the copy dialog runs. A target
    // on Windows may be a folder on a drive, which must be there as well.
    if (!IsRootAccessible(root) || !platform::QueryPath(root).folder) {
        terminal::ShowMessage(RootNotAccessibleText(root), kWritingCaption,
                              MB_RETRYCANCEL | MB_ICONERROR);
        terminal::ReportEnd(0);
        return 1;
    }
    CCopyDlg copy;
    copy.SetSourceDir(package);
    copy.SetDestRoot(root);
    copy.m_nLanguage = language;
    const std::intptr_t result = copy.DoModal();
    if (result == IDOK) {
        terminal::ShowMessage(LocalText(TXT_COPY_DONE, language), "", MB_OK | MB_ICONINFORMATION);
    } else {
        terminal::ShowMessage(kWritingFailedText, kWritingCaption, MB_OK | MB_ICONERROR);
    }
    terminal::ReportEnd(static_cast<long>(result));
    return result == IDOK ? 0 : 1;
}
