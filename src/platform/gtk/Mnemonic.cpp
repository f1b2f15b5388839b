/*
 * Rewrites access keys in one pass: "&Save_as && go" becomes "_Save__as & go".
 */
#include "platform/gtk/Mnemonic.h"

namespace gtk {

std::string GtkMnemonic(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            // A pair must be tested before a single ampersand, and its second half is skipped.
            result += "__";
        } else if (c == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            result += '&';
            ++i;
        } else if (c == '&') {
            result += '_';
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace gtk
