// Text at the edges: UTF-16 inside, UTF-8 for logs and transcripts.
#pragma once
#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] std::string ToUtf8(std::u16string_view text);
// Invalid sequences become U+FFFD.
[[nodiscard]] std::u16string FromUtf8(std::string_view text);

// Blanks and control characters (everything up to U+0020) trimmed at both ends.
[[nodiscard]] std::u16string Trim(std::u16string_view text);

// JSON string literal (with the quotes) of a UTF-16 text.
[[nodiscard]] std::string JsonQuote(std::u16string_view text);

}  // namespace platform
