// The desktop's files as the build writes them: the .desktop file and the AppStream metainfo give
// the program's name and summary in each of its languages, in the words of its own language table
// (the window's title and step 4, on one line: no-break spaces as spaces, no final full stop).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "lang/LanguageTable.h"
#include "version/Version.h"

namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys of the [Desktop Entry] group; a key given twice fails.
std::map<std::string, std::string> DesktopEntry() {
    std::map<std::string, std::string> keys;
    std::istringstream in(ReadFile(QUINTREL_DESKTOP_FILE));
    std::string group;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            group = line;
            continue;
        }
        const auto equals = line.find('=');
        if (group != "[Desktop Entry]" || equals == std::string::npos) continue;
        EXPECT_TRUE(keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second) << line;
    }
    return keys;
}

// The table's text as a menu shows it.
std::string OneLine(lang::TextId text, lang::LanguageId language) {
    std::string line = lang::LocalText(text, language);
    for (std::size_t at; (at = line.find("\u00A0")) != std::string::npos;) line.replace(at, 2, " ");
    if (line.back() == '.') line.pop_back();
    return line;
}

std::string Localized(const std::string& key, lang::LanguageId language) {
    return language == lang::LNG_EN ? key : key + "[" + lang::LanguageCode(language) + "]";
}

TEST(DesktopEntry, NameAndCommentInEveryLanguageOfTheProgram) {
    const auto keys = DesktopEntry();
    for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
        const std::string name = Localized("Name", language);
        const std::string comment = Localized("Comment", language);
        ASSERT_TRUE(keys.count(name)) << "no " << name;
        ASSERT_TRUE(keys.count(comment)) << "no " << comment;
        EXPECT_EQ(keys.at(name), OneLine(lang::TXT_WINDOW_TITLE, language)) << name;
        EXPECT_EQ(keys.at(comment), OneLine(lang::TXT_STEP4, language)) << comment;
    }
    EXPECT_EQ(keys.at("Name"), "System Update for Torvix");
    EXPECT_EQ(keys.at("Name[nl]"), "Systeem update voor de Torvix");
    EXPECT_EQ(keys.at("Name[fr]"), "Mise \u00E0 jour syst\u00E8me pour Torvix");
    EXPECT_EQ(keys.at("Comment[de]"),
              "Kopieren Sie die \"Daten aktualisieren\", auf den USB-Stick");
}

// No language beyond the program's own, and each text once.
TEST(DesktopEntry, OnlyTheProgramsLanguages) {
    std::set<std::string> known;
    for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
        for (const char* key : {"Name", "Comment"}) known.insert(Localized(key, language));
    }
    for (const auto& [key, value] : DesktopEntry()) {
        if (key.find('[') != std::string::npos) {
            EXPECT_TRUE(known.count(key)) << key;
        }
    }
}

TEST(DesktopEntry, StartsTheProgramFromItsFolder) {
    const auto keys = DesktopEntry();
    EXPECT_EQ(keys.at("Type"), "Application");
    EXPECT_EQ(keys.at("Exec"), "@FOLDER@/quintrel") << "the install names the folder";
    EXPECT_EQ(keys.at("Icon"), "quintrel");
    EXPECT_EQ(keys.at("StartupWMClass"), "quintrel");
}

std::string EscapedXml(std::string text) {
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

TEST(Metainfo, NameAndSummaryInEveryLanguageOfTheProgram) {
    const std::string xml = ReadFile(QUINTREL_METAINFO_FILE);
    for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
        for (const auto& [tag, text] :
             {std::pair<std::string, lang::TextId>{"name", lang::TXT_WINDOW_TITLE},
              {"summary", lang::TXT_STEP4}}) {
            const std::string open =
                language == lang::LNG_EN
                    ? "<" + tag + ">"
                    : "<" + tag + " xml:lang=\"" + lang::LanguageCode(language) + "\">";
            const std::string element =
                open + EscapedXml(OneLine(text, language)) + "</" + tag + ">";
            EXPECT_NE(xml.find(element), std::string::npos) << "no " << element;
        }
    }
}

// The metainfo names the .desktop file beside it, and its newest release is the program's version,
// as the Debian changelog's newest entry names it.
TEST(Metainfo, IdLaunchableAndRelease) {
    const std::string xml = ReadFile(QUINTREL_METAINFO_FILE);
    const std::string id = QUINTREL_APP_ID;
    EXPECT_NE(xml.find("<id>" + id + "</id>"), std::string::npos);
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos);
    const std::string desktopFile = QUINTREL_DESKTOP_FILE;
    EXPECT_EQ(desktopFile.substr(desktopFile.rfind('/') + 1), id + ".desktop");
    const auto release = xml.find("<release ");
    ASSERT_NE(release, std::string::npos);
    const std::string newest = "<release version=\"" QUINTREL_VERSION "\" date=\"";
    EXPECT_EQ(xml.substr(release, newest.size()), newest);
    EXPECT_EQ(xml.find("@"), std::string::npos) << "a placeholder is left";
}

}  // namespace
