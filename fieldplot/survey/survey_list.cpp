#include "fieldplot/survey/survey_list.h"

#include <algorithm>
#include <stdexcept>

namespace fieldplot {

void SurveyList::Reset(int capacity) {
    entries_.clear();
    entries_.resize(static_cast<size_t>(std::max(capacity, 1)));
    count_ = 0;
}

void SurveyList::SetCapacity(int capacity) {
    capacity = std::max(capacity, count_ + 1);
    entries_.resize(static_cast<size_t>(capacity));
}

void SurveyList::SetCount(int count) {
    if (count < 0 || count >= Capacity()) {
        throw std::out_of_range("SurveyList: count beyond the capacity");
    }
    count_ = count;
}

// Every caller computes its index from the file or from a lookup; a wrong one must
// end in an exception, never in a write outside the list.
SurveyPoint& SurveyList::operator[](int index) {
    if (index < 0 || index >= Capacity()) {
        throw std::out_of_range("SurveyList: index beyond the capacity");
    }
    return entries_[static_cast<size_t>(index)];
}

const SurveyPoint& SurveyList::operator[](int index) const {
    if (index < 0 || index >= Capacity()) {
        throw std::out_of_range("SurveyList: index beyond the capacity");
    }
    return entries_[static_cast<size_t>(index)];
}

char16_t ToUpperChar(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ')) {
        return static_cast<char16_t>(c - (u'a' - u'A'));
    }
    return c;
}

char16_t ToLowerChar(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'Ａ' && c <= u'Ｚ')) {
        return static_cast<char16_t>(c + (u'a' - u'A'));
    }
    return c;
}

// The typed text is folded, the stored names are not: a name stored in mixed case
// matches neither fold and is found only by the last try, as typed. The folds are
// tried first, so a name they find keeps its station. A gap of the file is no
// station, and an empty box names none (a gap's name is empty too).
int Get_Search(const SurveyList& list, std::u16string_view name) {
    if (name.empty()) {
        return 0;
    }
    std::u16string upper(name);
    std::u16string lower(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), ToUpperChar);
    std::transform(lower.begin(), lower.end(), lower.begin(), ToLowerChar);
    for (int i = 1; i <= list.Count(); ++i) {
        const std::u16string& n = list[i].Name;
        if (list[i].IsStation() && (n == upper || n == lower)) {
            return i;
        }
    }
    for (int i = 1; i <= list.Count(); ++i) {
        if (list[i].IsStation() && list[i].Name == name) {
            return i;
        }
    }
    return 0;
}

std::u16string FoldFullWidth(std::u16string_view text) {
    constexpr char16_t kFullWidthOffset = u'！' - u'!';
    std::u16string folded(text);
    for (char16_t& c : folded) {
        if (c >= u'！' && c <= u'～') {
            c = static_cast<char16_t>(c - kFullWidthOffset);
        } else if (c == u'、') {
            c = u',';
        }
    }
    return folded;
}

int FindTypedStation(const SurveyList& list, std::u16string_view typed) {
    if (int k = Get_Search(list, typed); k > 0) {
        return k;
    }
    const std::u16string folded = FoldFullWidth(typed);
    return folded == typed ? 0 : Get_Search(list, folded);
}

std::u16string FileKindOf(std::u16string_view path) {
    size_t dot = path.rfind(u'.');
    if (dot == std::u16string_view::npos) {
        return std::u16string(path.substr(0, 3));
    }
    return std::u16string(path.substr(dot + 1, 3));
}

bool IsSimaKind(std::u16string_view fileKind) {
    std::u16string folded(fileKind);
    std::transform(folded.begin(), folded.end(), folded.begin(), ToLowerChar);
    return folded == u"sim";
}

}  // namespace fieldplot
