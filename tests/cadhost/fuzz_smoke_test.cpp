// A few thousand pseudo-random sessions (fixed seed) through the fuzz driver, so
// that every test run exercises bad input under the sanitizers.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/cadhost/fuzz_driver.h"

namespace cadhost::test {
namespace {

TEST(FuzzSmokeTest, RandomSessionsNeitherCrashNorHang) {
    std::mt19937 random(20250101);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> data(random() % 400);
        for (auto& b : data) {
            b = static_cast<std::uint8_t>(random());
        }
        RunFuzzInput(data.data(), data.size());
    }
    SUCCEED();
}

}  // namespace
}  // namespace cadhost::test
