// The control codes of single-line texts: %%c diameter, %%d degree, %%p plus or
// minus, %%% a percent sign; %%o and %%u (over- and underline) are dropped.
#pragma once
#include <string>
#include <string_view>

namespace cadhost::core {

[[nodiscard]] std::u16string DecodeTextCodes(std::u16string_view text);

}  // namespace cadhost::core
