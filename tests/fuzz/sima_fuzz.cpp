// libFuzzer entry: arbitrary bytes as a SIMA coordinate file.
#include "fieldplot/survey/sima_reader.h"
#include "tests/fuzz/survey_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kndr_fuzz::FuzzSurveyReader(fieldplot::ReadSima, u"C:\\data\\fuzz.sim", data, size);
    return 0;
}
