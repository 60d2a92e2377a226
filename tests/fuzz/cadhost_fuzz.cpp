// libFuzzer entry: arbitrary bytes through the host's interpreter, LIST,
// history and exports (see fuzz_driver.h). Built by run_fuzz.sh with clang.
#include <cstddef>
#include <cstdint>

#include "tests/cadhost/fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cadhost::test::RunFuzzInput(data, size);
    return 0;
}
