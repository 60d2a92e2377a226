/*
 * Decodes the fuzz bytes as CP932, passes the text and a fixed path to the given survey reader,
 * and checks the list it leaves whether the reader returned or threw. The local code page class
 * only forwards to the platform CP932 functions.
 */
#include "tests/fuzz/survey_reader_fuzz.h"

#include "fieldplot/survey/survey_error.h"
#include "fieldplot/survey/survey_text.h"
#include "platform/codepage.h"
#include "platform/cp932.h"
#include "tests/fuzz/fuzz_check.h"

namespace kndr_fuzz {

namespace {

class Cp932 : public platform::CodePage {
public:
    std::u16string Decode(const std::string& bytes) override { return platform::DecodeCp932(bytes); }
    std::string Encode(const std::u16string& text) override { return platform::EncodeCp932(text); }
};

}  // namespace

void FuzzSurveyReader(SurveyReader read, std::u16string_view path, const std::uint8_t* data, std::size_t size) {
    Cp932 codePage;
    std::u16string text = fieldplot::DecodeSurveyBytes(Bytes(data, size), codePage);
    fieldplot::SurveyList list;
    try {
        read(text, path, list);
    } catch (const fieldplot::SurveyFileError& e) {
        // A reader error must carry the line marker in its message; any other exception type
        // escapes and counts as a crash.
        Check(e.Message().find(u" 行目：") != std::u16string::npos, "a reading error names its line");
    }
    // Used entries run from 1 to Count, so Count must stay below Capacity.
    Check(list.Count() >= 0 && list.Count() < list.Capacity(), "Count lies inside the list");
    Check(!list[0].Present && list[0].Name.empty(), "entry 0 stays empty");
    // Reading every used entry lets the sanitizers report a list the reader left broken.
    for (int i = 1; i <= list.Count(); ++i) {
        (void)list[i].Name.size();
    }
}

}  // namespace kndr_fuzz
