#include "fieldplot/survey/csv_reader.h"

#include <string>
#include <utility>

#include "fieldplot/survey/comma_text.h"
#include "fieldplot/survey/field_values.h"
#include "fieldplot/survey/survey_text.h"
#include "platform/conversion.h"

namespace fieldplot {

namespace {

// "#" or ";" as the first character that is no blank.
bool IsCommentLine(std::u16string_view line) {
    for (char16_t c : line) {
        if (c > u' ') {
            return c == u'#' || c == u';';
        }
    }
    return false;
}

bool IsNumber(const std::u16string& field) {
    try {
        (void)platform::StrToFloat(field);
        return true;
    } catch (const platform::ConversionError&) {
        return false;
    }
}

// A first line whose X and Y are both no numbers (or missing) names the columns.
bool IsHeaderLine(const std::u16string (&fields)[4], int got) {
    return (got < 2 || !IsNumber(fields[1])) && (got < 3 || !IsNumber(fields[2]));
}

// The fields of the next line that holds any, comment lines passed over; false at
// the end of the text.
bool NextFields(LineReader& lines, std::u16string (&fields)[4], int& got) {
    std::u16string_view line;
    while (lines.Next(line)) {
        if (IsCommentLine(line)) {
            continue;
        }
        CommaTextSplitter splitter(line, FieldRule::SurveyFields);
        got = 0;
        while (got < 4 && splitter.Next(fields[got])) {
            ++got;
        }
        if (got > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool LooksLikeCommaForm(std::u16string_view text) {
    LineReader lines(text);
    std::u16string fields[4];
    int got = 0;
    if (!NextFields(lines, fields, got)) {
        return false;
    }
    if (IsHeaderLine(fields, got) && !NextFields(lines, fields, got)) {
        return false;
    }
    return got == 4 && IsNumber(fields[1]) && IsNumber(fields[2]);
}

// The list grows with the stations read instead of being sized by the line count
// first: a file of empty lines then costs nothing, and the entries beyond Count
// would be empty anyway.
void ReadCommaSeparated(std::u16string_view text, std::u16string_view path, SurveyList& list) {
    list.Reset(1);
    LineReader lines(text);
    std::u16string_view line;
    std::u16string fields[4];
    bool first = true;
    while (lines.Next(line)) {
        if (IsCommentLine(line)) {
            continue;
        }
        CommaTextSplitter splitter(line, FieldRule::SurveyFields);
        int got = 0;
        while (got < 4 && splitter.Next(fields[got])) {
            ++got;
        }
        if (got == 0) {
            continue;
        }
        bool header = first && IsHeaderLine(fields, got);
        first = false;
        if (header) {
            continue;
        }
        int n = lines.LineNumber();
        if (got < 4) {
            ThrowTooFewFields(path, n, 4);
        }
        SurveyPoint p;
        p.Name = fields[0];
        p.X = FieldFloat(fields[1], path, n);
        p.Y = FieldFloat(fields[2], path, n);
        p.NoHeight = fields[3].empty();
        p.Z = p.NoHeight ? 0 : FieldFloat(fields[3], path, n);
        p.Present = true;
        int k = list.Count() + 1;
        if (k >= list.Capacity()) {
            list.SetCapacity(k + 1);
        }
        list[k] = std::move(p);
        list.SetCount(k);
    }
}

}  // namespace fieldplot
