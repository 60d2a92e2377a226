#include "fieldplot/survey/sima_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "fieldplot/survey/comma_text.h"
#include "fieldplot/survey/field_values.h"
#include "fieldplot/survey/survey_error.h"
#include "fieldplot/survey/survey_text.h"

namespace fieldplot {

namespace {

// At most this many fields are taken from a line: a coordinate record has five to
// seven, and an eighth only tells that the line is no coordinate record.
constexpr size_t kFieldsLooked = 8;

// The fields of one line, kept from line to line so that their storage is reused.
struct LineFields {
    std::array<std::u16string, kFieldsLooked> field;
    size_t count = 0;

    void Split(std::u16string_view line, size_t limit) {
        CommaTextSplitter splitter(line, FieldRule::SurveyFields);
        count = 0;
        while (count < limit && splitter.Next(field[count])) {
            ++count;
        }
    }
    [[nodiscard]] bool IsCoordinateRecordKind() const { return count > 0 && field[0] == u"A01"; }
};

int PointNumber(const std::u16string& field, std::u16string_view path, int line) {
    int k = FieldInt(field, path, line);
    if (k < 1 || k > kMaxPointNumber) {
        std::string n = std::to_string(k);
        std::string max = std::to_string(kMaxPointNumber);
        throw LineError(path, line,
                        u"点番号 " + std::u16string(n.begin(), n.end()) + u" は扱えません（1 ～ " +
                            std::u16string(max.begin(), max.end()) + u" の番号にして下さい）。");
    }
    return k;
}

// The first pass sizes the list by the largest point number, so that every record
// fits whatever order the records come in. It reads nothing else, and the list is
// left as it was when it fails.
int LargestPointNumber(std::u16string_view text, std::u16string_view path) {
    int largest = 0;
    LineReader lines(text);
    std::u16string_view line;
    LineFields fields;
    while (lines.Next(line)) {
        fields.Split(line, 2);
        if (!fields.IsCoordinateRecordKind()) {
            continue;
        }
        if (fields.count < 2) {
            ThrowTooFewFields(path, lines.LineNumber(), 2);
        }
        largest = std::max(largest, PointNumber(fields.field[1], path, lines.LineNumber()));
    }
    return largest;
}

}  // namespace

// Record kinds that open a SIMA file or stand in its coordinate part. "A01" counts
// only as a whole record (five fields or more): a comma-separated station may well
// be named A01.
bool LooksLikeSima(std::u16string_view text) {
    LineReader lines(text);
    std::u16string_view line;
    LineFields fields;
    while (lines.Next(line)) {
        fields.Split(line, 5);
        if (fields.count == 0) {
            continue;
        }
        const std::u16string& kind = fields.field[0];
        if (kind == u"A01") {
            return fields.count >= 5;
        }
        return kind == u"G00" || kind == u"Z00" || kind == u"A00" || kind == u"A99";
    }
    return false;
}

// Count ends as the largest point number read, whatever order the records come
// in: every station read lies inside the loops over 1 … Count and is saved again.
void ReadSima(std::u16string_view text, std::u16string_view path, SurveyList& list) {
    int capacity = LargestPointNumber(text, path) + 3;
    list.Reset(capacity);
    list.SetCount(1);

    LineReader lines(text);
    std::u16string_view line;
    LineFields fields;
    while (lines.Next(line)) {
        fields.Split(line, kFieldsLooked);
        if (fields.count == 5) {
            fields.field[5].clear();  // the height and the trailing field left out
            fields.field[6].clear();
            fields.count = 7;
        }
        if (!fields.IsCoordinateRecordKind() || fields.count < 6 || fields.count > 7) {
            continue;
        }
        const auto& f = fields.field;
        // Numbers first: a line that fails leaves no half-read station behind.
        int n = lines.LineNumber();
        int k = PointNumber(f[1], path, n);
        SurveyPoint p = list[k];
        p.Present = true;
        p.Name = f[2];
        if (!f[3].empty()) {
            p.X = FieldFloat(f[3], path, n);
        }
        if (!f[4].empty()) {
            p.Y = FieldFloat(f[4], path, n);
        }
        p.NoHeight = f[5].empty();
        if (!p.NoHeight) {
            p.Z = FieldFloat(f[5], path, n);
        }
        list[k] = std::move(p);
        list.SetCount(std::max(list.Count(), k));
    }
}

}  // namespace fieldplot
