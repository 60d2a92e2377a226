// Colours as the form designer writes them: a 32-bit value whose low three bytes
// are $00BBGGRR, or a system colour (clBtnFace, clWindow, ...) with the high byte
// set. Every colour has one stable name: the designer's name where one exists
// ("clBlue", "clCream"), otherwise "$00BBGGRR".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct Color {
    std::uint32_t value = 0;

    // "clRed", "clBtnFace" or "$00BBGGRR" (also "$BBGGRR"); nullopt when not a colour.
    [[nodiscard]] static std::optional<Color> FromName(std::string_view name);
    [[nodiscard]] static constexpr Color FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color{static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                     (static_cast<std::uint32_t>(b) << 16)};
    }

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] bool IsSystem() const { return (value & 0xFF000000u) == 0xFF000000u; }
    // The colour as $00BBGGRR; system colours give the classic Windows defaults.
    [[nodiscard]] std::uint32_t Bgr() const;

    friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
};

inline constexpr Color clBlack{0x000000};
inline constexpr Color clMaroon{0x000080};
inline constexpr Color clGreen{0x008000};
inline constexpr Color clOlive{0x008080};
inline constexpr Color clNavy{0x800000};
inline constexpr Color clPurple{0x800080};
inline constexpr Color clTeal{0x808000};
inline constexpr Color clGray{0x808080};
inline constexpr Color clSilver{0xC0C0C0};
inline constexpr Color clRed{0x0000FF};
inline constexpr Color clLime{0x00FF00};
inline constexpr Color clYellow{0x00FFFF};
inline constexpr Color clBlue{0xFF0000};
inline constexpr Color clFuchsia{0xFF00FF};
inline constexpr Color clAqua{0xFFFF00};
inline constexpr Color clWhite{0xFFFFFF};
inline constexpr Color clMoneyGreen{0xC0DCC0};
inline constexpr Color clSkyBlue{0xF0CAA6};
inline constexpr Color clCream{0xF0FBFF};
inline constexpr Color clMedGray{0xA4A0A0};

inline constexpr Color clScrollBar{0xFF000000};
inline constexpr Color clBackground{0xFF000001};
inline constexpr Color clMenu{0xFF000004};
inline constexpr Color clWindow{0xFF000005};
inline constexpr Color clWindowFrame{0xFF000006};
inline constexpr Color clMenuText{0xFF000007};
inline constexpr Color clWindowText{0xFF000008};
inline constexpr Color clHighlight{0xFF00000D};
inline constexpr Color clHighlightText{0xFF00000E};
inline constexpr Color clBtnFace{0xFF00000F};
inline constexpr Color clBtnShadow{0xFF000010};
inline constexpr Color clGrayText{0xFF000011};
inline constexpr Color clBtnText{0xFF000012};
inline constexpr Color clBtnHighlight{0xFF000014};
inline constexpr Color clInfoText{0xFF000017};
inline constexpr Color clInfoBk{0xFF000018};

}  // namespace ui
