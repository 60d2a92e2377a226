/*
 * Keeps each justification's typed code, display name and split parts in one table, which parsing
 * and all three lookups search. A value missing from the table falls back to the first row, Left.
 */
#include "cadhost/core/justify.h"

#include <array>

#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

struct Row {
    Justify justify;
    const char16_t* code;
    const char16_t* name;
    JustifyParts parts;
};

// The parts are horizontal, vertical, DXF 72 and DXF 73. M and MC share a name and their on-screen
// parts, and differ only in their DXF codes.
constexpr std::array<Row, 13> kRows{{
    {Justify::Left, u"L", u"左寄せ", {0, 0, 0, 0}},
    {Justify::Center, u"C", u"中心", {1, 0, 1, 0}},
    {Justify::Right, u"R", u"右寄せ", {2, 0, 2, 0}},
    {Justify::Middle, u"M", u"中央", {1, 2, 4, 0}},
    {Justify::TL, u"TL", u"左上", {0, 3, 0, 3}},
    {Justify::TC, u"TC", u"上中心", {1, 3, 1, 3}},
    {Justify::TR, u"TR", u"右上", {2, 3, 2, 3}},
    {Justify::ML, u"ML", u"左中央", {0, 2, 0, 2}},
    {Justify::MC, u"MC", u"中央", {1, 2, 1, 2}},
    {Justify::MR, u"MR", u"右中央", {2, 2, 2, 2}},
    {Justify::BL, u"BL", u"左下", {0, 1, 0, 1}},
    {Justify::BC, u"BC", u"下中心", {1, 1, 1, 1}},
    {Justify::BR, u"BR", u"右下", {2, 1, 2, 1}},
}};

const Row& Find(Justify justify) {
    for (const auto& r : kRows) {
        if (r.justify == justify) {
            return r;
        }
    }
    return kRows[0];
}

}  // namespace

bool ParseJustify(std::u16string_view raw, Justify& justify) {
    std::u16string text = TrimBlanks(raw);
    // A leading underscore is dropped, so "_tl" parses as TL. When nothing matches, justify is
    // left unchanged.
    if (!text.empty() && text[0] == u'_') {
        text.erase(0, 1);
    }
    for (const auto& r : kRows) {
        if (EqualsNoCase(text, r.code)) {
            justify = r.justify;
            return true;
        }
    }
    return false;
}

std::u16string JustifyCode(Justify justify) {
    return Find(justify).code;
}

std::u16string JustifyName(Justify justify) {
    return Find(justify).name;
}

JustifyParts SplitJustify(Justify justify) {
    return Find(justify).parts;
}

}  // namespace cadhost::core
