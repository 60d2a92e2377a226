// A GoogleTest listener that saves the screen once, at the first failed
// assertion of the run.
#pragma once
#include <cstdio>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "tests/e2e/screen_capture.h"

namespace e2e {

class ScreenOnFailure : public testing::EmptyTestEventListener {
public:
    explicit ScreenOnFailure(std::filesystem::path file) : file_(std::move(file)) {}
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed() || saved_) {
            return;
        }
        saved_ = true;
        if (SaveScreen(file_)) {
            std::printf("e2e: the screen at the first failure: %s\n", file_.string().c_str());
        }
    }

private:
    std::filesystem::path file_;
    bool saved_ = false;
};

}  // namespace e2e
