// Kandoria2025 scenarios played in the session runner, for the tests that assert on
// their transcripts.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace fieldplot_test {

// How often `piece` occurs in `text`.
[[nodiscard]] std::size_t Count(const std::string& text, const std::string& piece);

// Plays the scenario; the transcript, or "" when the scenario's files are out of reach
// (the runner hands the tool the scenario's files by absolute path, and one with a
// drive letter is taken for the tool's own C:\ view). The session's C:\ lies below
// root/session, the settings file at the end goes to root/out.ini.
[[nodiscard]] std::string PlayScenario(const std::filesystem::path& scenario, const std::filesystem::path& root);

// A test of scenarios below tests/data: each plays into `jsonl`, in a folder of its
// own removed afterwards. Skipped where the scenario files lie on a drive letter (the
// Windows build), so that no test body runs on without its transcript.
class ScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Plays tests/data/`relative`.
    void PlayData(const std::filesystem::path& relative);

    std::filesystem::path root;
    std::string jsonl;
};

}  // namespace fieldplot_test
