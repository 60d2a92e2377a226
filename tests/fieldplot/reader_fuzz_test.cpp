// Random and mutated survey files through both readers: every input ends either in
// a list or in a SurveyFileError, never in a crash, another exception or a list whose
// Count lies outside it. Runs under the sanitizers in the sanitized build.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fieldplot/survey/comma_text.h"
#include "fieldplot/survey/csv_reader.h"
#include "fieldplot/survey/sima_reader.h"
#include "fieldplot/survey/survey_error.h"
#include "fieldplot/survey/survey_text.h"
#include "platform/headless/services.h"

namespace {

using namespace fieldplot;

// Valid and nearly valid lines for both readers: SIMA records with padded fields, short and
// unknown records, a quoted CSV name, exponent numbers and an empty line. Mutated inputs start
// from these, so they stay close to what the parsers accept.
constexpr const char* kSeedLines[] = {
    "A01,1,BM1,100.000,200.000,10.500,\r\n",
    "A01,  12  ,No.5,-1234.567,5678.9,12.3,\r\n",
    "A01,3,P3,1,2\r\n",
    "Z00,x,\r\n",
    "A99,\r\n",
    "\"P 1\",100,200,3\r\n",
    "P1,1e3,-2.5E-2,0\r\n",
    "\r\n",
};

// Separators, quotes, line breaks, signs, digits and exponent letters, plus some non-ASCII bytes
// for the code page decoder.
constexpr char kAlphabet[] = "A01,\"\r\n\t -.0123456789eEZ9\x81\x40\x93\x5f\xEF\xBB\xBF\xFF\xFE";

// Picks one of three kinds with equal chance: up to 300 random bytes, up to 300 alphabet
// characters, or 1 to 12 seed lines with up to 6 bytes replaced.
std::string RandomInput(std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s;
    switch (kind(rng)) {
        case 0: {  // raw junk
            int n = std::uniform_int_distribution<int>(0, 300)(rng);
            for (int i = 0; i < n; ++i) {
                s += static_cast<char>(byte(rng));
            }
            break;
        }
        case 1: {  // characters the readers care about
            int n = std::uniform_int_distribution<int>(0, 300)(rng);
            for (int i = 0; i < n; ++i) {
                // sizeof counts the terminating NUL, so the top index sizeof - 2 draws only the
                // real characters.
                s += kAlphabet[std::uniform_int_distribution<size_t>(0, sizeof kAlphabet - 2)(rng)];
            }
            break;
        }
        default: {  // good lines, then mutated
            int n = std::uniform_int_distribution<int>(1, 12)(rng);
            for (int i = 0; i < n; ++i) {
                s += kSeedLines[std::uniform_int_distribution<size_t>(0, std::size(kSeedLines) - 1)(rng)];
            }
            int edits = std::uniform_int_distribution<int>(0, 6)(rng);
            // The s.empty() check keeps the range 0..size-1 valid before an index is drawn.
            for (int i = 0; i < edits && !s.empty(); ++i) {
                size_t at = std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng);
                s[at] = kAlphabet[std::uniform_int_distribution<size_t>(0, sizeof kAlphabet - 2)(rng)];
            }
        }
    }
    return s;
}

// Whatever the reader did, the list must keep 0 ≤ Count < Capacity ≤ kMaxPointNumber + 3, with
// slot 0 never present. Reading each name up to Count lets a sanitizer catch a slot outside the
// storage.
void ExpectSane(const SurveyList& list) {
    ASSERT_GE(list.Count(), 0);
    ASSERT_LT(list.Count(), list.Capacity());
    ASSERT_LE(list.Capacity(), kMaxPointNumber + 3);
    EXPECT_FALSE(list[0].Present);
    for (int i = 1; i <= list.Count(); ++i) {
        (void)list[i].Name.size();
    }
}

// The fixed seed gives every run the same 4000 inputs. Both readers get the same decoded text,
// each with its own list. A SurveyFileError must name a line, and any other exception fails the
// test.
TEST(ReaderFuzz, RandomInputsEndInAListOrAMessage) {
    std::mt19937 rng(20250105);
    platform::headless::Cp932CodePage cp;
    int errors = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = RandomInput(rng);
        std::u16string text = DecodeSurveyBytes(bytes, cp);
        SurveyList sima;
        SurveyList csv;
        try {
            ReadSima(text, u"f.sim", sima);
        } catch (const SurveyFileError& e) {
            EXPECT_NE(e.Message().find(u" 行目："), std::u16string::npos);
            ++errors;
        }
        try {
            ReadCommaSeparated(text, u"f.csv", csv);
        } catch (const SurveyFileError& e) {
            EXPECT_NE(e.Message().find(u" 行目："), std::u16string::npos);
            ++errors;
        }
        ExpectSane(sima);
        ExpectSane(csv);
    }
    EXPECT_GT(errors, 0);  // the inputs do reach the error paths
}

TEST(ReaderFuzz, JoinedFieldsSplitBackToThemselves) {
    std::mt19937 rng(7);
    // The embedded \0 is one of the pieces; std::size - 2 drops only the terminating one.
    const char16_t pieces[] = u"ab ,\"\t\r\0点　x";
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::u16string> fields(std::uniform_int_distribution<size_t>(1, 6)(rng));
        for (auto& f : fields) {
            int n = std::uniform_int_distribution<int>(0, 5)(rng);
            for (int i = 0; i < n; ++i) {
                f += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 2)(rng)];
            }
        }
        // Joining the fields and splitting them again must give back the same list, including
        // empty fields and fields holding commas, quotes, tabs, line breaks or NUL.
        EXPECT_EQ(SplitCommaText(JoinCommaText(fields)), fields);
    }
}

}  // namespace
