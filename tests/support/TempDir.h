/*
 * Gives each object a folder of its own under the system's temporary directory and ties the
 * folder's life to the object's. Write and Read take paths relative to that folder, while ReadFile
 * takes any path, so a test can also compare files that lie elsewhere.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

// A temporary folder for one test, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quintrel-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, and it holds the real name only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing a filesystem_error, which
        // would end the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder in the program's path shape, ending with a backslash.
    std::string ProgramPath() const { return path_.string() + "\\"; }

    void Write(const std::string& relative, std::string_view bytes) const {
        const auto file = path_ / relative;
        // A name such as PROG/A.BIN gets its PROG folder here; an existing folder is no error.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file can be read as
        // soon as Write returns.
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(const std::string& relative) const { return ReadFile(path_ / relative); }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(path_ / relative);
    }

    // A file that cannot be opened reads as an empty string, just as an empty file does.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
