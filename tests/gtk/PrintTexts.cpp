// Prints the language table's texts for the languages named on the command line as JSON, one array
// of texts in TextId order per language, so the end-to-end test knows what the windows must show.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "lang/LanguageTable.h"

namespace {

std::string Quoted(const char* text) {
    std::string result = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') result += '\\';
        if (*c == '\n') {
            result += "\\n";
        } else {
            result += *c;
        }
    }
    return result + '"';
}

}  // namespace

int main(int argc, char** argv) {
    std::printf("{");
    for (int i = 1; i < argc; ++i) {
        const auto language = static_cast<lang::LanguageId>(std::atoi(argv[i]));
        std::printf("%s\"%d\": [", i > 1 ? ", " : "", language);
        for (int text = 0; text < lang::TXT_COUNT; ++text) {
            std::printf("%s%s", text > 0 ? ", " : "",
                        Quoted(lang::LocalText(static_cast<lang::TextId>(text), language)).c_str());
        }
        std::printf("]");
    }
    std::printf("}\n");
}
