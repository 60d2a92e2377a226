// Whether a captured figure can be cut into triangles at all: its sides must not
// cross each other and it must enclose an area. Sides that only touch at a vertex
// are allowed.
#pragma once
#include <vector>

#include "cadlink/geometry.h"

namespace sansya {

inline constexpr char16_t kMsgSidesCross[] =
    u"ポリラインの辺が交差しています。\r\n辺が交差しないポリラインを選択して下さい。";
inline constexpr char16_t kMsgNoArea[] = u"ポリラインの面積が 0 です。\r\n面積のあるポリラインを選択して下さい。";

enum class FigureFault { None, SidesCross, NoArea };

// vertices: the figure in order, closed from the last back to the first.
[[nodiscard]] FigureFault CheckFigure(const std::vector<cadlink::PointXY>& vertices);

}  // namespace sansya
