// Pieces of command strings, built without sending anything.
//
//   PointText           "x,y\r" (every number through CadNumber)
//   CommandSafeText     a user's or a file's text made unable to end a command
//   TextCommand         a whole "-TEXT" dialogue with justification
//   SelectLayerCommand  "_-layer\rm\r<name>\r\r": make (or select) a layer, current
#pragma once
#include <string>
#include <string_view>

namespace cadlink {

[[nodiscard]] std::u16string PointText(double x, double y);
[[nodiscard]] std::u16string CommandSafeText(std::u16string_view text);
[[nodiscard]] std::u16string TextCommand(std::u16string_view justification,
                                         std::u16string_view height,
                                         std::u16string_view angle,
                                         double x,
                                         double y,
                                         std::u16string_view text);
[[nodiscard]] std::u16string SelectLayerCommand(std::u16string_view name);

}  // namespace cadlink
