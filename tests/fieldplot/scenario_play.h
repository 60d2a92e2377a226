// Kandoria2025 scenarios played in the session runner, for the tests that assert on
// their transcripts.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace fieldplot_test {

// How often `piece` occurs in `text`.
[[nodiscard]] std::size_t Count(const std::string& text, const std::string& piece);

// Plays the scenario; the transcript, or "" when the scenario's files are out of reach
// (the runner hands the tool the scenario's files by absolute path, and one with a
// drive letter is taken for the tool's own C:\ view). The session's C:\ lies below
// root/session, the settings file at the end goes to root/out.ini.
[[nodiscard]] std::string PlayScenario(const std::filesystem::path& scenario, const std::filesystem::path& root);

}  // namespace fieldplot_test
