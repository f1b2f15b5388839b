// quintrel-copy: the copy run of the window onto one target, without a window. The `quintrel`
// program starts one for each stick it writes and reads its reports (--report-lines). The target
// is a drive's folder, or on Windows a drive root such as E:\.

#include <CLI/CLI.hpp>
#include <array>
#include <map>

#include "platform/DriveRoot.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/SystemValues.h"
#include "platform/copyhost/CopyHost.h"
#include "ui/WritingMessages.h"
#include "update/CopyDlg.h"
#include "update/Manifest.h"

namespace {

// The size of each file the manifest lists, by its listed name, the manifest's own included.
// Files that do not open count nothing here; the run reports them.
std::map<std::string, std::uint64_t> PackageSizes(const std::string& packageDir) {
    std::array<std::string, update::MAX_UPDATE_FILES> names;
    names[0] = update::kManifestName;
    int count = 1;
    platform::File manifest;
    if (manifest.Open(packageDir + update::kManifestName, platform::File::Mode::Read)) {
        try {
            const update::ManifestReading reading =
                update::ReadManifestRecords(manifest, names.data());
            if (reading.status == update::ManifestStatus::Complete) count = reading.count;
        } catch (const platform::FileError&) {
        }
    }
    manifest.Close();
    std::map<std::string, std::uint64_t> sizes;
    for (int i = 0; i < count; ++i) {
        platform::File file;
        if (!file.Open(packageDir + names[i], platform::File::Mode::Read)) continue;
        try {
            sizes[names[i]] = file.GetLength();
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
    lang::LanguageId language = lang::LNG_EN;
    std::string letter = "E";
    bool reportLines = false;
    app.add_option("--package", package, "folder that holds PROG/")->required();
    app.add_option("--language", language, "language id of the texts")
        ->check(CLI::Range(0, lang::LNG_COUNT - 1));
    app.add_option("--letter", letter, "drive letter that stands for the target in messages")
        ->check(CLI::IsMember({"E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                               "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}));
    app.add_flag("--report-lines", reportLines, "report in protocol lines on standard output");
    app.add_option("target", target, "the drive's folder (on Windows its root)")->required();
    const std::vector<std::string> arguments = copyhost::ProgramArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments) argumentTexts.push_back(argument.c_str());
    CLI11_PARSE(app, static_cast<int>(argumentTexts.size()), argumentTexts.data());

    copyhost::InstallSignalHandlers();
    copyhost::SetReportMode(reportLines ? copyhost::ReportMode::Lines : copyhost::ReportMode::Text);
    const std::string root = copyhost::DriveRootFor(target, letter[0]);
    if (!package.ends_with('/')) package += '/';
    copyhost::SetPackageSizes(PackageSizes(package + "PROG\\"));

    // As the window's Copy command: the root must be there, then the copy dialog runs. A target
    // on Windows may be a folder on a drive, which must be there as well.
    if (!platform::IsRootAccessible(root) || !platform::QueryPath(root).folder) {
        copyhost::ShowMessage(platform::RootNotAccessibleText(root), ui::kWritingCaption,
                              MB_RETRYCANCEL | MB_ICONERROR);
        copyhost::ReportEnd(0);
        return 1;
    }
    update::CCopyDlg copy;
    copy.SetSourceDir(package);
    copy.SetDestRoot(root);
    copy.m_nLanguage = language;
    const std::intptr_t result = copy.DoModal();
    if (copy.StickWasBusy()) copyhost::ReportStickBusy();
    if (result == IDOK) {
        copyhost::ShowMessage(lang::LocalText(lang::TXT_COPY_DONE, language), "",
                              MB_OK | MB_ICONINFORMATION);
    } else {
        copyhost::ShowMessage(ui::kWritingFailedText, ui::kWritingCaption, MB_OK | MB_ICONERROR);
    }
    copyhost::ReportEnd(static_cast<long>(result));
    return result == IDOK ? 0 : 1;
}
