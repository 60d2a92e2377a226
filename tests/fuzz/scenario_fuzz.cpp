// libFuzzer entry: arbitrary bytes as a kndr-play scenario. It ends in a list of
// actions or in a ScenarioError that names a line of the file.
#include <algorithm>

#include "scenario/scenario.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = kndr_fuzz::Bytes(data, size);
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        for (const scenario::Action& action : scenario::ParseScenario(text)) {
            kndr_fuzz::Check(action.line >= 1 && action.line <= lines, "an action names a line of the file");
        }
    } catch (const scenario::ScenarioError& e) {
        kndr_fuzz::Check(e.Line() >= 0 && e.Line() <= lines, "an error names a line of the file");
    }
    return 0;
}
