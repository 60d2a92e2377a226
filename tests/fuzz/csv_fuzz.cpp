// libFuzzer entry: arbitrary bytes as a comma-separated survey file.
#include "fieldplot/survey/csv_reader.h"
#include "tests/fuzz/survey_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kndr_fuzz::FuzzSurveyReader(fieldplot::ReadCommaSeparated, u"C:\\data\\fuzz.csv", data, size);
    return 0;
}
