/*
 * Builds, once each on first call, the survey files and value pools the explorer draws from, kept
 * as function-local statics and returned by reference. Each survey file is written as UTF-16
 * lines, then encoded once to CP932 with CR LF after every line. The long route is built by
 * integer arithmetic rather than written out. The pasted pool is derived from the typed pool, so
 * it is built on its first call, after the typed pool.
 */
#include "monkey/pool.h"

#include "platform/cp932.h"

namespace monkey {

namespace {

// Every line gets CR LF, the last one too, and the whole text is encoded once at the end.
std::string Lines(std::initializer_list<const char16_t*> lines) {
    std::u16string text;
    for (const char16_t* line : lines) {
        text += line;
        text += u"\r\n";
    }
    return platform::EncodeCp932(text);
}

// A route of so many stations that plotting them all takes long enough (over five
// minutes of the host's pace) for the tools to ask first, and for an Esc to find a
// middle to fall in.
std::string LongRoute() {
    constexpr int kStations = 2000;
    // The three header records come first and A99 closes the route, so the stations sit between
    // A00 and A99.
    std::u16string text = u"G00,01,長い路線,\r\nZ00,座標ﾃﾞｰﾀ,\r\nA00,\r\n";
    auto wide = [](const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); };
    for (int k = 1; k <= kStations; ++k) {
        // Fixed decimals from whole numbers: the file is the same on every machine.
        const int x = 100000 + 5000 * k;
        // The y value cycles through 7 values and z through 11, so stations repeat heights and
        // offsets without repeating positions.
        const int y = 200000 + 3250 * (k % 7);
        const int z = 10000 + 500 * (k % 11);
        // Puts a point before the last three digits: 105000 gives "105.000" and 10000 gives
        // "10.000". It needs at least four digits, which holds because x, y and z are never below
        // 10000 here.
        auto decimals = [](int thousandths) {
            const std::string digits = std::to_string(thousandths);
            return digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
        };
        // The text is plain ASCII, so it is widened to UTF-16 one character at a time. For k = 1
        // the record reads A01,1,P1,105.000,200.000,10.000.
        text += wide("A01," + std::to_string(k) + ",P" + std::to_string(k) + "," + decimals(x) + "," + decimals(y) +
                     "," + decimals(z) + ",\r\n");
    }
    text += u"A99,\r\n";
    return platform::EncodeCp932(text);
}

}  // namespace

// In monkey.sim the numbers 4 and 9 are missing and station 5 has no height field. In monkey.csv,
// C2 appears twice and C3 has an empty height.
const std::vector<FixtureFile>& SurveyFixtures() {
    static const std::vector<FixtureFile> files = {
        {"monkey.sim", Lines({
                           u"G00,01,モンキー路線,",
                           u"Z00,座標ﾃﾞｰﾀ,",
                           u"A00,",
                           u"A01,1,BM1,100.000,200.000,10.500,",
                           u"A01,2,No.1,110.250,205.125,11.000,",
                           u"A01,3,K1,120.000,210.000,12.250,",
                           u"A01,5,K1,130.000,220.000,",
                           u"A01,6,鉄塔Ａ,125.500,230.000,15.125,",
                           u"A01,7,k2,140.000,240.000,9.875,",
                           u"A01,8,No.2,150.000,235.000,13.000,",
                           u"A01,10,BM2,160.000,250.000,10.000,",
                           u"A01,11,12,170.000,245.000,11.500,",
                           u"A01,12,鉄塔B,165.000,260.000,14.000,",
                           u"A99,",
                       })},
        {"monkey.csv", Lines({
                           u"C1,-34523.390,12837.639,47.857",
                           u"C2,-34519.589,12861.028,50.668",
                           u"C3,-34516.677,12879.972,",
                           u"C2,-34520.188,12900.937,56.965",
                           u"c5,-34523.505,12923.153,53.273",
                           u"Ｃ６,-34500.711,12843.265,51.378",
                       })},
        {"monkey-long.sim", LongRoute()},
        {"broken.sim", Lines({
                           u"A01,1,X,abc,200.000,10.500,",
                           u"A01,x,Y,1,2,3,",
                       })},
    };
    // The vector lives until the program ends, so callers may keep the reference.
    return files;
}

// Some texts appear twice in the list, such as "4" among the near misses and again among the
// numbers. Entries with "\r" or "\b" stand for Enter and Backspace keys typed inside the value.
const std::vector<std::u16string>& TypedValues() {
    static const std::vector<std::u16string> values = {
        // the stations of the fixtures, by name and by number
        u"BM1",
        u"No.1",
        u"K1",
        u"鉄塔Ａ",
        u"k2",
        u"No.2",
        u"BM2",
        u"12",
        u"鉄塔B",
        u"C1",
        u"C2",
        u"c5",
        u"1",
        u"2",
        u"3",
        u"5",
        u"10",
        // near misses: unknown, mixed case, full width
        u"ZZ9",
        u"bm1",
        u"NO.1",
        u"K2",
        u"ＢＭ１",
        u"Ｋ１",
        u"鉄塔A",
        u"4",
        // numbers
        u"0",
        u"-0",
        u"0.0",
        u"0.000",
        u"1e-300",
        u"1e12",
        u"3e9",
        u"0.5",
        u"2.5",
        u"-3",
        u"4",
        u"8",
        u"20",
        u"100",
        u"1000",
        u"4000",
        u"-0.8",
        u"12.5",
        u"999999",
        u"0.001",
        u"-",
        u".",
        u"1.2.3",
        // text where numbers go, nothing, a great deal, keys
        u"abc",
        u"高さ",
        u"",
        u" ",
        std::u16string(300, u'8'),
        u"\r",
        u"\b",
        u"\b\b\b",
        u"1\r2\r",
        u"0\r",
        u"\r\r\r\r",
        u"4\r8\r20\r",
    };
    return values;
}

const std::vector<std::u16string>& PastedValues() {
    // Any value holding a CR or a Backspace is dropped, since those stand for keys rather than
    // text: "1\r2\r" and "\b" go, while "" and " " stay.
    static const std::vector<std::u16string> values = [] {
        std::vector<std::u16string> v;
        for (const auto& typed : TypedValues()) {
            if (typed.find_first_of(u"\r\b") == std::u16string::npos) {
                v.push_back(typed);
            }
        }
        // The two 10,000-character texts are added only here, after the filter.
        v.push_back(std::u16string(10000, u'8'));
        v.push_back(std::u16string(10000, u'あ'));
        return v;
    }();
    return values;
}

}  // namespace monkey
