// libFuzzer entry: the comma-text rule on an arbitrary line. The fields it gives,
// joined again as a header line is written, split back to the same fields.
#include "fieldplot/survey/comma_text.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string line = kndr_fuzz::Text(data, size);
    std::vector<std::u16string> fields = fieldplot::SplitCommaText(line);
    if (!fields.empty()) {
        kndr_fuzz::Check(fieldplot::SplitCommaText(fieldplot::JoinCommaText(fields)) == fields,
                         "joined fields split back to themselves");
    }
    return 0;
}
