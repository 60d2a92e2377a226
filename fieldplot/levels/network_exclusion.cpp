#include "fieldplot/levels/network_exclusion.h"

#include <string>
#include <vector>

#include "fieldplot/survey/comma_text.h"

namespace fieldplot {

namespace {

// A stake's letter stands at the head of its name (K1) or after a two-digit number
// (12K, 1AK2); a letter in the second place belongs to a plain number (1K2) and
// never excludes. Digits are never letters of a kind; an entry longer than one
// character never equals one character.
bool MarkedByLetter(const std::u16string& name, const std::u16string& entry) {
    if (entry.size() != 1) {
        return false;
    }
    for (size_t place : {0u, 2u, 3u}) {
        if (place >= name.size()) {
            continue;
        }
        char16_t ch = name[place];
        if (ch >= u'0' && ch <= u'9') {
            continue;
        }
        if (ToUpperChar(ch) == entry[0] || ToLowerChar(ch) == entry[0]) {
            return true;
        }
    }
    return false;
}

void Exclude(SurveyList& list, std::u16string_view str) {
    const std::vector<std::u16string> entries = SplitCommaText(str);
    for (const std::u16string& entry : entries) {
        for (int k = 1; k <= list.Count(); ++k) {
            if (MarkedByLetter(list[k].Name, entry)) {
                list[k].Excluded = true;
            }
        }
    }
    for (const std::u16string& entry : entries) {
        if (int k = Get_Search(list, entry); k > 0) {
            list[k].Excluded = true;
        }
    }
}

}  // namespace

// "Ｋ，Ｎｏ．３" as a Japanese input method types it names K and No.3: the text is
// folded to ASCII before it is split. A station whose name is itself written in
// full width keeps being excluded by the text as typed.
void Get_edtNumber1_Text(SurveyList& list, std::u16string_view str) {
    const std::u16string folded = FoldFullWidth(str);
    Exclude(list, folded);
    if (folded != str) {
        Exclude(list, str);
    }
}

}  // namespace fieldplot
