// Feeds arbitrary bytes as verup.inf to CCopyDlg::ReadUpdateList on the headless platform and
// checks what the reader promises: either one message box and 0, or no box and a list of names that
// starts with "verup.inf", fits the array and stays inside the folder it is joined to.

#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/TestScript.h"
#include "update/CopyDlg.h"
#include "update/Manifest.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quintrel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "manifest reader broke its promise: %s\n", what);
    std::abort();
}

// Joined to a folder with `\` read as `/`, the name must not lead out of that folder.
bool StaysInside(std::string name) {
    if (name.find(':') != std::string::npos) return false;
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    const std::filesystem::path joined =
        (std::filesystem::path("/pkg/") += name).lexically_normal();
    const std::string text = joined.string();
    return text.starts_with("/pkg/") || text == "/pkg";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path manifest = Folder() / "verup.inf";
    std::ofstream(manifest, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    headless::Reset();
    std::array<std::string, update::MAX_UPDATE_FILES> names;
    names[0] = "verup.inf";
    update::CCopyDlg dialog;
    const int count = dialog.ReadUpdateList(Folder().string() + "\\verup.inf", names.data());

    const std::size_t boxes = headless::MessageBoxes().size();
    if (count == 0) {
        Require(boxes == 1, "a rejected manifest shows exactly one message");
        return 0;
    }
    Require(boxes == 0, "an accepted manifest shows no message");
    Require(count >= 1 && count <= update::MAX_UPDATE_FILES, "the count fits the name array");
    Require(names[0] == "verup.inf", "slot 0 stays verup.inf");
    for (int i = 1; i < count; ++i) Require(StaysInside(names[i]), "a listed name stays inside");
    return 0;
}
