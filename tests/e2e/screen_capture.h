// What the screen showed when an end-to-end run failed: kept beside the run's
// other output, so that a failure under Xvfb can be looked at afterwards.
#pragma once
#include <filesystem>

namespace e2e {

// The whole screen as a 24-bit BMP file. False when it could not be taken.
bool SaveScreen(const std::filesystem::path& file);

}  // namespace e2e
