#include "fieldplot/main/csv_reader.h"

#include <string>
#include <utility>

#include "fieldplot/main/comma_text.h"
#include "fieldplot/main/field_values.h"
#include "fieldplot/main/survey_text.h"

namespace fieldplot {

// The list grows with the stations read instead of being sized by the line count
// first: a file of empty lines then costs nothing, and the entries beyond Count
// would be empty anyway.
void ReadCommaSeparated(std::u16string_view text, std::u16string_view path, SurveyList& list) {
    list.Reset(1);
    LineReader lines(text);
    std::u16string_view line;
    std::u16string fields[4];
    while (lines.Next(line)) {
        CommaTextSplitter splitter(line);
        int got = 0;
        while (got < 4 && splitter.Next(fields[got])) {
            ++got;
        }
        if (got == 0) {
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
        p.Z = FieldFloat(fields[3], path, n);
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
