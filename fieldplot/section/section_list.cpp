/*
 * Joins rows 1 … RowCount into one "*"-separated text (ListText), then cuts that text into display
 * lines (ListLines). Each line breaks only just after a "*" or at the end of the text, and the "*"
 * separators become blanks only after all the cuts are made.
 */
#include "fieldplot/section/section_list.h"

#include <algorithm>

#include "cadlink/decimals.h"

namespace fieldplot::section {

std::u16string ListText(const SectionRows& rows) {
    std::u16string text;
    for (int i = 1; i <= rows.RowCount(); ++i) {
        const SectionRow& row = rows[i];
        if (row.IsStation()) {
            text += row.Name + u"*";
        } else {
            text += u"（" + cadlink::FormatDecimals(row.Measure.L, 2) + u"*" +
                    cadlink::FormatDecimals(row.Measure.H, 2) + u"）*";
        }
    }
    return text;
}

std::vector<std::u16string> ListLines(const SectionRows& rows) {
    const std::u16string text = ListText(rows);
    const size_t len = text.size();
    // With 120 characters, n is 2: two cut lines are taken and the rest forms a third.
    const size_t n = len / kListLineLength;
    std::vector<std::u16string> lines;
    size_t used = 0;
    for (size_t k = 0; k < n; ++k) {
        // The line ends at the first "*" after position used + 55 (1-based), or at the end.
        size_t p = used + kListLineLength + 1;
        // p is 1-based, so text[p - 1] is the character at p, and a line keeps the "*" that ends
        // it; with no "*" left, p reaches len + 1.
        while (p <= len && text[p - 1] != u'*') {
            ++p;
        }
        p = std::min(p, len);
        lines.push_back(used < p ? text.substr(used, p - used) : std::u16string());
        used = std::max(used, p);
    }
    lines.push_back(used < len ? text.substr(used) : std::u16string());
    for (std::u16string& line : lines) {
        std::replace(line.begin(), line.end(), u'*', u' ');
    }
    return lines;
}

}  // namespace fieldplot::section
