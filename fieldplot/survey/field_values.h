// The values of one survey line's fields, converted as the platform converts typed
// numbers; a field that is no number ends the reading with the line named.
#pragma once
#include <string>
#include <string_view>

namespace fieldplot {

[[nodiscard]] double FieldFloat(std::u16string_view field, std::u16string_view path, int line);
[[nodiscard]] int FieldInt(std::u16string_view field, std::u16string_view path, int line);
// A line with fewer fields than its record needs.
[[noreturn]] void ThrowTooFewFields(std::u16string_view path, int line, int needed);

}  // namespace fieldplot
