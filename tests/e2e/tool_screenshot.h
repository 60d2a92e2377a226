// The whole screen (under Wine: its virtual desktop) as a BMP file, kept when an
// end-to-end run fails.
#pragma once
#include <string>

namespace e2e {

// False when the picture could not be taken or written.
bool SaveScreenshot(const std::u16string& path);

}  // namespace e2e
