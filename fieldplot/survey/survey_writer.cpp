#include "fieldplot/survey/survey_writer.h"

#include <string>

#include "cadlink/decimals.h"
#include "cadlink/geometry.h"
#include "fieldplot/survey/comma_text.h"
#include "fieldplot/survey/survey_text.h"

namespace fieldplot {

namespace {

std::u16string Widen(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string Decimal(int value) {
    return Widen(std::to_string(value));
}

std::u16string TwoDigits(int value) {
    return (value < 10 ? u"0" : u"") + Decimal(value);
}

// Field padded on the left to `width` characters (UTF-16 units, not bytes).
std::u16string Right(const std::u16string& text, int width) {
    return cadlink::PadSpaces(static_cast<int>(text.size()), width) + text;
}

std::u16string Left(const std::u16string& text, int width) {
    return text + cadlink::PadSpaces(static_cast<int>(text.size()), width);
}

// name, X, Y and Z as both forms write them: "P7        ,   1234.500000,...,     3.100,";
// a station without a height keeps its height field empty, so no height is invented.
std::u16string StationFields(const std::u16string& nameField, const SurveyPoint& p) {
    return Left(nameField, 10) + u"," + Right(FormatCoordinate(p.X), 14) + u"," + Right(FormatCoordinate(p.Y), 14) +
           u"," + Right(p.HasHeight() ? FormatHeight(p.Z) : std::u16string(), 10) + u",";
}

// A comma in a bare name would split it into two fields and shift the coordinates;
// a quote at its head would open a quoted field. Such a name is quoted, its quotes
// doubled, as the reader takes it back.
std::u16string CommaSeparatedName(const std::u16string& name) {
    if (name.find_first_of(u",\"") == std::u16string::npos) {
        return name;
    }
    std::u16string quoted = u"\"";
    for (char16_t c : name) {
        quoted += c;
        if (c == u'"') {
            quoted += c;
        }
    }
    return quoted + u"\"";
}

// Header lines are split by the comma-text rule and joined again, as the list that
// holds them writes itself: a file name with a blank therefore becomes two fields.
std::u16string Rejoined(const std::u16string& line) {
    return JoinCommaText(SplitCommaText(line));
}

}  // namespace

std::u16string FormatCoordinate(double value) {
    return cadlink::FormatDecimals(value, 6);
}

std::u16string FormatHeight(double value) {
    return cadlink::FormatDecimals(value, 3);
}

// Every index 1 … Count is written, also the gaps of a SIMA file (empty name, zero
// coordinates), so that point numbers keep their places when the file is read again.
std::vector<std::u16string> SimaLines(const SurveyList& list, std::u16string_view path, const platform::LocalDateTime& now) {
    std::u16string name = FileNamePart(path);
    std::u16string title = name.size() > 4 ? name.substr(0, name.size() - 4) : std::u16string();
    std::vector<std::u16string> lines{
        Rejoined(u"Z00,******************　SIMA-FORMAT　DATA　*******************,"),
        Rejoined(u"Z00,Kandoria2023," + Decimal(now.year) + u"/" + Decimal(now.month) + u"/" + Decimal(now.day) + u"," +
                 Decimal(now.hour) + u":" + TwoDigits(now.minute) + u":" + TwoDigits(now.second) + u","),
        Rejoined(u"G00,01," + title),
        Rejoined(u"Z00,**********************　座標データ　**********************,"),
        Rejoined(u"A00,"),
    };
    lines.reserve(lines.size() + static_cast<size_t>(list.Count()) + 1);
    for (int i = 1; i <= list.Count(); ++i) {
        lines.push_back(u"A01," + Right(Decimal(i), 5) + u"," + StationFields(list[i].Name, list[i]));
    }
    lines.push_back(Rejoined(u"A99,"));
    return lines;
}

int StationNotSima(const SurveyList& list) {
    for (int i = 1; i <= list.Count(); ++i) {
        if (list[i].Name.find(u',') != std::u16string::npos) {
            return i;
        }
    }
    return 0;
}

// The padding blanks and the final empty field are skipped by the comma-text rule,
// so the comma-separated reader reads these lines back as name, X, Y, Z.
std::vector<std::u16string> CommaSeparatedLines(const SurveyList& list) {
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<size_t>(list.Count()));
    for (int i = 1; i <= list.Count(); ++i) {
        lines.push_back(StationFields(CommaSeparatedName(list[i].Name), list[i]));
    }
    return lines;
}

}  // namespace fieldplot
