#pragma once
#include "platform/codepage.h"

namespace platform::win32 {

// The system code page (CP_ACP): Shift_JIS (932) on a Japanese system.
class Win32CodePage : public CodePage {
public:
    std::u16string Decode(const std::string& bytes) override;
    std::string Encode(const std::u16string& text) override;
};

}  // namespace platform::win32
