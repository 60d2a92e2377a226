// Object colours as the CAD knows them: ByLayer, ByBlock, an index of the
// 255-colour palette (ACI) or a true colour.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace cadhost::core {

struct Color {
    enum class Kind { ByLayer, ByBlock, Index, True };
    Kind kind = Kind::ByLayer;
    int index = 7;          // 1 … 255 for Kind::Index
    std::uint32_t rgb = 0;  // 0xRRGGBB for Kind::True

    [[nodiscard]] static Color ByLayer() { return {}; }
    [[nodiscard]] static Color ByBlock() { return {Kind::ByBlock, 0, 0}; }
    [[nodiscard]] static Color Aci(int i) { return {Kind::Index, i, 0}; }
    [[nodiscard]] static Color True(std::uint32_t rgb) { return {Kind::True, 0, rgb}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// What a user may type: "ByLayer", "ByBlock", a palette number 1 … 255, one of the
// seven standard names in English or Japanese ("Yellow", "黄"), or "r,g,b".
[[nodiscard]] bool ParseColor(std::u16string_view text, Color& color);

// How the CAD shows a colour, in a form that ParseColor reads back: "ByLayer",
// "ByBlock", "red" … "white" for 1 … 7, the number for other indexes, "r,g,b".
[[nodiscard]] std::u16string ColorName(const Color& color);

// 0xRRGGBB of a palette index (the standard palette; 7 is white).
[[nodiscard]] std::uint32_t AciToRgb(int index);

}  // namespace cadhost::core
