// The symbols typed into the host CAD: each shape as its command, each group as
// one send.
//
//   ShapeCommand   "_LINE" / "_Line", "_circle" (by radius), "_PLine", "_arc"
//   GroupCommand   the commands of one group, concatenated
//   SendDrawing    one SendCadCommand per group, in order
//   CheckDrawing   every number a drawing would type, through the CAD link's check
//   ArcsDrawable   every arc of a drawing through three points the CAD draws it through
#pragma once
#include <string>
#include <string_view>

#include "cadlink/connection.h"
#include "cadlink/drawable.h"
#include "oudan/shapes.h"

namespace oudan {

[[nodiscard]] std::u16string ShapeCommand(const Shape& shape, LineWord lineWord = LineWord::Upper);
[[nodiscard]] std::u16string GroupCommand(const ShapeGroup& group);
void SendDrawing(cadlink::CadLink& cad, const Drawing& drawing);
// Every coordinate and radius of `drawing`, under the name of the input it follows from.
void CheckDrawing(cadlink::DrawableCheck& check, std::u16string_view input, const Drawing& drawing);
[[nodiscard]] bool ArcsDrawable(const Drawing& drawing);

}  // namespace oudan
