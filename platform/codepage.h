// The system code page (Shift_JIS on the Japanese systems the tools serve).
#pragma once
#include <string>

namespace platform {

class CodePage {
public:
    virtual ~CodePage() = default;
    [[nodiscard]] virtual std::u16string Decode(const std::string& bytes) = 0;
    // Characters the code page lacks become '?'.
    [[nodiscard]] virtual std::string Encode(const std::u16string& text) = 0;
};

}  // namespace platform
