// The comma-text rule by which survey lines are split into fields and header lines
// are joined again:
//
//   CommaTextSplitter   fields one at a time, so a line of junk costs no more memory
//                       than the fields a reader actually asks for; the survey
//                       readers' rule keeps blanks inside a field
//   SplitCommaText      all fields of a line (tests, short lines)
//   JoinCommaText       fields joined by ",", quoted where splitting would break them
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fieldplot {

// Comma text: a blank ends an unquoted field ("P 1" is two fields). Survey fields:
// a field ends at a comma only and the blanks around it are dropped ("P 1" is one
// field), as survey files of other programs write names. Quotes work in both.
enum class FieldRule { CommaText, SurveyFields };

class CommaTextSplitter {
public:
    explicit CommaTextSplitter(std::u16string_view line, FieldRule rule = FieldRule::CommaText);
    // The next field; false when the line has no more.
    bool Next(std::u16string& field);

private:
    void SkipBlanks();
    std::u16string_view line_;
    size_t pos_ = 0;
    bool pendingEmpty_ = false;
    FieldRule rule_;
};

[[nodiscard]] std::vector<std::u16string> SplitCommaText(std::u16string_view line);
[[nodiscard]] std::u16string JoinCommaText(const std::vector<std::u16string>& fields);

}  // namespace fieldplot
