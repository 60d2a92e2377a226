// Numbers typed by the user, read as the platform reads them: surrounding blanks
// ignored, a point as decimal separator, an optional sign and exponent, nothing else.
// A text that is not such a number raises ConversionError, whose message the
// application's default error box shows.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::u16string message);
    [[nodiscard]] const std::u16string& Message() const { return message_; }

private:
    std::u16string message_;
};

[[nodiscard]] double StrToFloat(std::u16string_view text);
[[nodiscard]] int StrToInt(std::u16string_view text);
// The same rules without the exception.
[[nodiscard]] bool TryStrToFloat(std::u16string_view text, double& value);
[[nodiscard]] bool TryStrToInt(std::u16string_view text, int& value);

}  // namespace platform
