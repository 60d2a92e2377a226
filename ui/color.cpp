// Colour names: the designer's names for the standard and system colours, and the
// "$00BBGGRR" notation for every other value.
#include "ui/color.h"

#include <array>
#include <cstdio>

namespace ui {

namespace {

// Pairs a designer name with its colour; Name() and FromName() both scan kNamed in order, so the
// first entry with a given value wins.
struct Named {
    const char* name;
    Color color;
};

// Holds the standard colours and then the system colours; a value absent here is named by its hex
// form.
constexpr std::array kNamed{
    Named{"clBlack", clBlack},         Named{"clMaroon", clMaroon},
    Named{"clGreen", clGreen},         Named{"clOlive", clOlive},
    Named{"clNavy", clNavy},           Named{"clPurple", clPurple},
    Named{"clTeal", clTeal},           Named{"clGray", clGray},
    Named{"clSilver", clSilver},       Named{"clRed", clRed},
    Named{"clLime", clLime},           Named{"clYellow", clYellow},
    Named{"clBlue", clBlue},           Named{"clFuchsia", clFuchsia},
    Named{"clAqua", clAqua},           Named{"clWhite", clWhite},
    Named{"clMoneyGreen", clMoneyGreen}, Named{"clSkyBlue", clSkyBlue},
    Named{"clCream", clCream},         Named{"clMedGray", clMedGray},
    Named{"clScrollBar", clScrollBar}, Named{"clBackground", clBackground},
    Named{"clMenu", clMenu},           Named{"clWindow", clWindow},
    Named{"clWindowFrame", clWindowFrame}, Named{"clMenuText", clMenuText},
    Named{"clWindowText", clWindowText}, Named{"clHighlight", clHighlight},
    Named{"clHighlightText", clHighlightText}, Named{"clBtnFace", clBtnFace},
    Named{"clBtnShadow", clBtnShadow}, Named{"clGrayText", clGrayText},
    Named{"clBtnText", clBtnText},     Named{"clBtnHighlight", clBtnHighlight},
    Named{"clInfoText", clInfoText},   Named{"clInfoBk", clInfoBk},
};

// The classic Windows defaults of the system colours, by index (low byte).
std::uint32_t SystemBgr(std::uint32_t index) {
    switch (index) {
        case 0x00: return 0xC8C8C8;  // scroll bar
        case 0x01: return 0x000000;  // desktop
        case 0x04: return 0xF0F0F0;  // menu
        case 0x05: return 0xFFFFFF;  // window
        case 0x06: return 0x646464;  // window frame
        case 0x0D: return 0xFF9933;  // highlight
        case 0x0E: return 0xFFFFFF;  // highlight text
        case 0x0F: return 0xF0F0F0;  // button face
        case 0x10: return 0xA0A0A0;  // button shadow
        case 0x11: return 0x6D6D6D;  // grey text
        case 0x14: return 0xFFFFFF;  // button highlight
        case 0x18: return 0xE1FFFF;  // tooltip background
        default: return 0x000000;    // the text colours
    }
}

// Value of one hex digit in either case, or -1 so that FromName rejects the whole name.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::optional<Color> Color::FromName(std::string_view name) {
    // Names match exactly, case included.
    for (const auto& n : kNamed) {
        if (name == n.name) {
            return n.color;
        }
    }
    // After the names, only '$' followed by one to eight hex digits is accepted; at most eight
    // digits keep the value within 32 bits.
    if (name.size() < 2 || name.size() > 9 || name.front() != '$') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : name.substr(1)) {
        int d = HexDigit(c);
        if (d < 0) {
            return std::nullopt;
        }
        // Example: "$0000FF" accumulates to 0xFF, the value of clRed, whose Name() is then "clRed"
        // again.
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return Color{value};
}

std::string Color::Name() const {
    for (const auto& n : kNamed) {
        if (n.color == *this) {
            return n.name;
        }
    }
    char buffer[16];
    // Unnamed values print as eight upper-case hex digits, e.g. 0x123456 gives "$00123456", which
    // FromName reads back to the same value.
    std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(value));
    return buffer;
}

std::uint32_t Color::Bgr() const {
    // A system colour maps by its low byte, e.g. clBtnFace 0xFF00000F looks up 0x0F; any other
    // value drops the high byte, so a high byte other than 0xFF is lost.
    return IsSystem() ? SystemBgr(value & 0xFFu) : (value & 0xFFFFFFu);
}

}  // namespace ui
