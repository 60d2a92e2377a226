// What the screen showed when an end-to-end test failed: kept beside the test's
// other output, so that a failure under Xvfb can be looked at afterwards.
#pragma once
#include <filesystem>

#include <gtest/gtest.h>

namespace e2e {

// The whole screen as a 24-bit BMP file. False when it could not be taken.
bool SaveScreen(const std::filesystem::path& file);

// Saves the screen once, at the first failed assertion of the run.
class ScreenOnFailure : public testing::EmptyTestEventListener {
public:
    explicit ScreenOnFailure(std::filesystem::path file) : file_(std::move(file)) {}
    void OnTestPartResult(const testing::TestPartResult& result) override;

private:
    std::filesystem::path file_;
    bool saved_ = false;
};

}  // namespace e2e
