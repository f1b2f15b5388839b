// A tool of the build, not shipped: writes the desktop's files of the Linux program, the .desktop
// file and the AppStream metainfo, from their templates, with the names and summaries in every
// language of the program's own language table.
//
//   desktop_files TEMPLATE OUTPUT [--changelog FILE] [NAME=VALUE ...]
//
// A line whose whole value is a text of the table stands for that text in every language:
//   Name=@TXT_WINDOW_TITLE@           Name=<English>, Name[fr]=<French> ... Name[ru]=<Russian>
//   <name>@TXT_WINDOW_TITLE@</name>   <name>English</name>, <name xml:lang="fr">French</name> ...
// The texts are made one line as menus and software centres show them: no-break spaces and line
// breaks become spaces, and a final full stop goes. A line that is @RELEASES@ alone becomes one
// AppStream <release> per version of the Debian changelog, newest first, with its date and items.
// @NAME@ anywhere becomes the VALUE given for it (give NAME=@NAME@ to keep it for later). Any other
// @WORD@ in the template, or a text placeholder anywhere else, fails the tool. Values are escaped
// for the output's kind: XML when OUTPUT ends in .xml, else a desktop entry's.

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "lang/LanguageTable.h"

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The texts a template may name.
const std::map<std::string, lang::TextId> kTextNames = {
    {"TXT_WINDOW_TITLE", lang::TXT_WINDOW_TITLE},
    {"TXT_STEP4", lang::TXT_STEP4},
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// The table's text on one line, as a menu shows it.
std::string OneLine(lang::TextId text, lang::LanguageId language) {
    std::string line = lang::LocalText(text, language);
    ReplaceAll(line, "\u00A0", " ");
    ReplaceAll(line, "\n", " ");
    if (!line.empty() && line.back() == '.') line.pop_back();
    return line;
}

// Text for XML's elements and its attributes in double quotes.
std::string EscapeXml(std::string text) {
    ReplaceAll(text, "&", "&amp;");
    ReplaceAll(text, "<", "&lt;");
    ReplaceAll(text, ">", "&gt;");
    return text;
}

std::string EscapeXmlAttribute(const std::string& text) {
    std::string escaped = EscapeXml(text);
    ReplaceAll(escaped, "\"", "&quot;");
    return escaped;
}

// A desktop entry's string value: backslash and the control characters escaped.
std::string EscapeDesktop(std::string text) {
    ReplaceAll(text, "\\", "\\\\");
    ReplaceAll(text, "\n", "\\n");
    ReplaceAll(text, "\t", "\\t");
    ReplaceAll(text, "\r", "\\r");
    return text;
}

lang::TextId TextNamed(const std::string& name) {
    const auto found = kTextNames.find(name);
    if (found == kTextNames.end()) throw Failure("no text " + name + " in the language table");
    return found->second;
}

// One release of the Debian changelog.
struct Release {
    std::string version;  // without epoch and Debian revision
    std::string date;     // YYYY-MM-DD
    std::vector<std::string> items;
};

// "Wed, 16 Dec 2026 09:00:00 +0000" -> "2026-12-16", the day as the changelog names it.
std::string IsoDate(const std::string& date) {
    static const std::regex form(R"(^[A-Z][a-z]{2}, (\d{1,2}) ([A-Z][a-z]{2}) (\d{4}) .*$)");
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::smatch parts;
    if (!std::regex_match(date, parts, form)) throw Failure("date not in RFC 5322 form: " + date);
    for (int month = 0; month < 12; ++month) {
        if (parts[2] == kMonths[month]) {
            char iso[16];
            std::snprintf(iso, sizeof iso, "%s-%02d-%02d", parts[3].str().c_str(), month + 1,
                          std::stoi(parts[1].str()));
            return iso;
        }
    }
    throw Failure("no month " + parts[2].str() + " in " + date);
}

// The changelog's entries, newest first; an upstream version once only (its newest entry).
std::vector<Release> ReadChangelog(const std::string& path) {
    static const std::regex header(R"(^[a-z0-9][a-z0-9+.-]+ \(([^)\s]+)\) .*;.*$)");
    static const std::regex trailer(R"(^ -- .+ <.+>  (.+)$)");
    std::vector<Release> releases;
    std::set<std::string> seen;
    bool inEntry = false;
    int number = 0;
    for (const std::string& line : Lines(ReadFile(path))) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        std::smatch parts;
        if (std::regex_match(line, parts, header)) {
            if (inEntry) throw Failure(where + ": an entry before the last one's trailer line");
            std::string version = parts[1];
            if (const auto colon = version.find(':'); colon != std::string::npos)
                version.erase(0, colon + 1);
            if (const auto dash = version.rfind('-'); dash != std::string::npos)
                version.erase(dash);
            releases.push_back({version, "", {}});
            inEntry = true;
        } else if (std::regex_match(line, parts, trailer)) {
            if (!inEntry) throw Failure(where + ": a trailer line without its entry");
            releases.back().date = IsoDate(parts[1]);
            inEntry = false;
        } else if (line.rfind("  * ", 0) == 0 && inEntry) {
            releases.back().items.push_back(line.substr(4));
        } else if (line.rfind("    ", 0) == 0 && inEntry && !releases.back().items.empty()) {
            releases.back().items.back() += " " + line.substr(line.find_first_not_of(' '));
        } else if (!line.empty() && line.find_first_not_of(' ') != std::string::npos &&
                   line.rfind("  [", 0) != 0) {
            throw Failure(where + ": not a line of a Debian changelog: " + line);
        }
    }
    if (inEntry) throw Failure(path + ": the last entry has no trailer line");
    if (releases.empty()) throw Failure(path + ": no entry");
    std::vector<Release> unique;
    for (Release& release : releases) {
        if (seen.insert(release.version).second) unique.push_back(std::move(release));
    }
    return unique;
}

std::string ReleasesXml(const std::vector<Release>& releases, const std::string& indent) {
    std::string xml;
    for (const Release& release : releases) {
        xml += indent + "<release version=\"" + EscapeXmlAttribute(release.version) + "\" date=\"" +
               release.date + "\">\n";
        if (!release.items.empty()) {
            xml += indent + "  <description>\n" + indent + "    <ul>\n";
            for (const std::string& item : release.items) {
                xml += indent + "      <li>" + EscapeXml(item) + "</li>\n";
            }
            xml += indent + "    </ul>\n" + indent + "  </description>\n";
        }
        xml += indent + "</release>\n";
    }
    return xml;
}

struct Job {
    std::string templatePath;
    std::string outputPath;
    std::string changelogPath;
    std::map<std::string, std::string> values;
    bool xml = false;
};

// The @NAME@ of a line replaced by their values; any other @WORD@ fails.
std::string FillValues(const std::string& line, const Job& job) {
    static const std::regex word(R"(@([A-Z][A-Z0-9_]*)@)");
    std::string filled;
    std::size_t copied = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), word);
         it != std::sregex_iterator(); ++it) {
        const auto found = job.values.find((*it)[1]);
        if (found == job.values.end()) throw Failure("no value given for " + it->str());
        filled += line.substr(copied, static_cast<std::size_t>(it->position()) - copied);
        filled += job.xml ? EscapeXmlAttribute(found->second) : EscapeDesktop(found->second);
        copied = static_cast<std::size_t>(it->position() + it->length());
    }
    return filled + line.substr(copied);
}

std::string Fill(const Job& job) {
    static const std::regex desktopText(R"(^([A-Za-z0-9-]+)=@(TXT_[A-Z0-9_]+)@$)");
    static const std::regex xmlText(R"(^(\s*)<([a-z_]+)>@(TXT_[A-Z0-9_]+)@</([a-z_]+)>$)");
    static const std::regex releases(R"(^(\s*)@RELEASES@$)");
    std::string output;
    int number = 0;
    for (const std::string& line : Lines(ReadFile(job.templatePath))) {
        ++number;
        try {
            std::smatch parts;
            if (std::regex_match(line, parts, desktopText)) {
                const lang::TextId text = TextNamed(parts[2]);
                const std::string key = parts[1];
                for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
                    const std::string localized =
                        language == lang::LNG_EN ? key
                                                 : key + "[" + lang::LanguageCode(language) + "]";
                    output += localized + "=" + EscapeDesktop(OneLine(text, language)) + "\n";
                }
            } else if (std::regex_match(line, parts, xmlText) && parts[2] == parts[4]) {
                const lang::TextId text = TextNamed(parts[3]);
                const std::string indent = parts[1];
                const std::string tag = parts[2];
                for (lang::LanguageId language = 0; language < lang::LNG_COUNT; ++language) {
                    const std::string open =
                        language == lang::LNG_EN
                            ? "<" + tag + ">"
                            : "<" + tag + " xml:lang=\"" + lang::LanguageCode(language) + "\">";
                    output +=
                        indent + open + EscapeXml(OneLine(text, language)) + "</" + tag + ">\n";
                }
            } else if (std::regex_match(line, parts, releases)) {
                if (job.changelogPath.empty()) throw Failure("@RELEASES@ without --changelog");
                output += ReleasesXml(ReadChangelog(job.changelogPath), parts[1]);
            } else if (line.find("@TXT_") != std::string::npos) {
                throw Failure("a text of the table stands only as a line's whole value");
            } else {
                output += FillValues(line, job) + "\n";
            }
        } catch (const Failure& failure) {
            throw Failure(job.templatePath + ":" + std::to_string(number) + ": " + failure.what());
        }
    }
    return output;
}

}  // namespace

int main(int argc, char** argv) {
    Job job;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--changelog" && i + 1 < argc) {
            job.changelogPath = argv[++i];
        } else if (const auto equals = argument.find('='); equals != std::string::npos) {
            job.values[argument.substr(0, equals)] = argument.substr(equals + 1);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) {
        std::fprintf(stderr,
                     "usage: desktop_files TEMPLATE OUTPUT [--changelog FILE] [NAME=VALUE ...]\n");
        return 2;
    }
    job.templatePath = paths[0];
    job.outputPath = paths[1];
    job.xml = job.outputPath.size() >= 4 &&
              job.outputPath.compare(job.outputPath.size() - 4, 4, ".xml") == 0;
    try {
        const std::string output = Fill(job);
        std::ofstream out(job.outputPath, std::ios::binary | std::ios::trunc);
        out << output;
        out.close();
        if (!out) throw Failure(job.outputPath + ": cannot be written");
    } catch (const std::exception& failure) {
        std::remove(job.outputPath.c_str());
        std::fprintf(stderr, "desktop_files: %s\n", failure.what());
        return 1;
    }
    return 0;
}
