/*
 * Turns the %% codes of single-line text into characters in one pass and copies every other
 * character unchanged.
 */
#include "cadhost/core/text_codes.h"

namespace cadhost::core {

std::u16string DecodeTextCodes(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A code needs two characters after the '%'. A trailing '%%' is therefore copied
        // literally. An unknown code such as '%%x' copies its first '%' alone, and the next
        // iterations copy the rest, so the text stays '%%x'.
        if (text[i] == u'%' && i + 2 < text.size() && text[i + 1] == u'%') {
            char16_t code = text[i + 2];
            switch (code) {
                case u'c':
                case u'C':
                    out += u'\u2300';
                    i += 2;
                    continue;
                case u'd':
                case u'D':
                    out += u'\u00B0';
                    i += 2;
                    continue;
                case u'p':
                case u'P':
                    out += u'\u00B1';
                    i += 2;
                    continue;
                case u'%':
                    out += u'%';
                    i += 2;
                    continue;
                case u'o':
                case u'O':
                case u'u':
                case u'U':
                    // The over- and underline toggles produce no character, so 'ab%%ucd' becomes
                    // 'abcd'.
                    i += 2;
                    continue;
                default:
                    break;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace cadhost::core
