// Reading the host CAD's LIST output back: the tokens, the number of selected
// objects, their kinds, the vertices of a polyline and the ends of lines.
//
//   SplitCommaText      a text split as a comma-separated string list reads it
//   Get_FigureCount     the count behind "オブジェクトを選択:"
//   GetListedKinds      which kinds were listed ("線分", "ポリライン")
//   Get_Poly_XYZahyou   the vertices of the listed polyline into a PolyList
//   Get_XYZahyou2       the ends of the listed lines as one blank-separated text
//
// The parsers look only at whole tokens and at fixed distances between them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "sansya/poly_list.h"

namespace sansya {

using Tokens = std::vector<std::u16string>;

[[nodiscard]] Tokens SplitCommaText(std::u16string_view text);

// 0 when the prompt is missing; a count that is no integer raises platform::ConversionError.
[[nodiscard]] int Get_FigureCount(const Tokens& tokens);

struct ListedKinds {
    bool Line = false;
    bool Polyline = false;
    std::vector<std::u16string> typeNames;  // every name found before "画層:", in order
};

[[nodiscard]] ListedKinds GetListedKinds(const Tokens& tokens);

// Fills `list` (which the caller has reset) from the vertex tokens. A coordinate
// that is no number raises platform::ConversionError.
void Get_Poly_XYZahyou(const Tokens& tokens, PolyList& list);

[[nodiscard]] std::u16string Get_XYZahyou2(const Tokens& tokens);

}  // namespace sansya
