// The small value types: colours, lineweights, justifications, typed points,
// number formats, the bounded history.
#include <gtest/gtest.h>

#include "cadhost/core/color.h"
#include "cadhost/core/geometry.h"
#include "cadhost/core/history.h"
#include "cadhost/core/hit_test.h"
#include "cadhost/core/justify.h"
#include "cadhost/core/lineweight.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using namespace core;

// Builds every colour ColorName can be given here: ByLayer, ByBlock, one true colour and all 255
// index colours. Each must parse back from its shown name to an equal Color.
TEST(ColorTest, EveryShownNameReadsBackAsTheSameColour) {
    std::vector<Color> colors{Color::ByLayer(), Color::ByBlock(), Color::True(0x123456)};
    for (int i = 1; i <= 255; ++i) {
        colors.push_back(Color::Aci(i));
    }
    for (const Color& c : colors) {
        Color back;
        ASSERT_TRUE(ParseColor(ColorName(c), back)) << U8(ColorName(c));
        EXPECT_EQ(back, c) << U8(ColorName(c));
    }
}

// The refused inputs are: empty text, the indices 0 and 256 just outside 1 to 255, an unknown
// name, a pair of components, a component above 255, and a negative number.
TEST(ColorTest, RefusesWhatIsNoColour) {
    Color c;
    for (const char16_t* bad : {u"", u"0", u"256", u"purple", u"1,2", u"1,2,300", u"-1"}) {
        EXPECT_FALSE(ParseColor(bad, c)) << U8(bad);
    }
}

// Indices 1 and 10 both map to pure red, and 250 is a grey.
TEST(ColorTest, PaletteHasTheStandardBaseColours) {
    EXPECT_EQ(AciToRgb(1), 0xFF0000u);
    EXPECT_EQ(AciToRgb(2), 0xFFFF00u);
    EXPECT_EQ(AciToRgb(5), 0x0000FFu);
    EXPECT_EQ(AciToRgb(7), 0xFFFFFFu);
    EXPECT_EQ(AciToRgb(10), 0xFF0000u);
    EXPECT_EQ(AciToRgb(250), 0x333333u);
}

// -1 and -2 are shown by name, and any other value as two decimals plus "mm". ParseLineweightMm
// accepts " 0.30 " as 30 but refuses "3". ParseCelweight rounds float noise to the whole number
// and refuses -4 and text.
TEST(LineweightValueTest, FormatsAndParses) {
    EXPECT_EQ(FormatLineweight(-1), u"ByLayer");
    EXPECT_EQ(FormatLineweight(-2), u"ByBlock");
    EXPECT_EQ(FormatLineweight(25), u"0.25 mm");
    EXPECT_EQ(FormatLineweight(0), u"0.00 mm");
    int w = 0;
    EXPECT_TRUE(ParseLineweightMm(u" 0.30 ", w));
    EXPECT_EQ(w, 30);
    EXPECT_FALSE(ParseLineweightMm(u"3", w));
    EXPECT_TRUE(ParseCelweight(u"15.000000000000002", w));
    EXPECT_EQ(w, 15);
    EXPECT_FALSE(ParseCelweight(u"-4", w));
    EXPECT_FALSE(ParseCelweight(u"abc", w));
}

// All 13 values must round-trip through their codes; "A" and "F" are refused.
TEST(JustifyTest, CodesReadBack) {
    for (Justify j : {Justify::Left, Justify::Center, Justify::Right, Justify::Middle, Justify::TL, Justify::TC,
                      Justify::TR, Justify::ML, Justify::MC, Justify::MR, Justify::BL, Justify::BC, Justify::BR}) {
        Justify back = Justify::Left;
        ASSERT_TRUE(ParseJustify(JustifyCode(j), back));
        EXPECT_EQ(back, j);
    }
    Justify j;
    EXPECT_FALSE(ParseJustify(u"A", j));
    EXPECT_FALSE(ParseJustify(u"F", j));
}

// "@1,-1" adds to the last point, so (10,10) becomes (11,9), and a lone "@" repeats the last
// point. The refusals include an empty field, an overflowing 1e400, a finite but too large 2e15,
// NaN, and an unfinished "@5<".
TEST(PointInputTest, ReadsTheTypedForms) {
    Vec3 last{10, 10, 0}, p;
    ASSERT_TRUE(ParsePoint(u" 1.5 , -2 ", last, p));
    EXPECT_EQ(p, (Vec3{1.5, -2, 0}));
    ASSERT_TRUE(ParsePoint(u"1,2,3", last, p));
    EXPECT_EQ(p, (Vec3{1, 2, 3}));
    ASSERT_TRUE(ParsePoint(u"@1,-1", last, p));
    EXPECT_EQ(p, (Vec3{11, 9, 0}));
    ASSERT_TRUE(ParsePoint(u"@", last, p));
    EXPECT_EQ(p, last);
    for (const char16_t* bad : {u"", u"1", u"1,2,3,4", u"a,b", u"1,,2", u"1e400,0", u"2e15,0", u"nan,0", u"@5<"}) {
        EXPECT_FALSE(ParsePoint(bad, last, p)) << U8(bad);
    }
}

// 12.34564 rounds to 12.3456. A negative value that rounds to zero is written without a sign, and
// FormatTrimmed drops trailing zeros.
TEST(FormatTest, FixedDecimalsWithoutNegativeZero) {
    EXPECT_EQ(FormatFixed(12.34564, 4), u"12.3456");
    EXPECT_EQ(FormatFixed(-0.00001, 4), u"0.0000");
    EXPECT_EQ(FormatFixed(-2.5, 4), u"-2.5000");
    EXPECT_EQ(FormatTrimmed(2000, 2), u"2000");
    EXPECT_EQ(FormatTrimmed(12.5, 2), u"12.5");
    EXPECT_EQ(FormatTypedPoint({1234.5, 678}), u"1234.5,678");
}

// 500 lines overflow a 1024-character history, so the oldest are dropped, and the kept text still
// starts at a line start. A single line longer than the whole limit still leaves at most 1024
// characters.
TEST(HistoryTest, DropsTheOldestLinesAtALineEnd) {
    History h(1024);
    for (int i = 0; i < 500; ++i) {
        h.AddLine(u"line " + Ascii(std::to_string(i)));
    }
    EXPECT_LE(h.Text().size(), 1024u);
    EXPECT_EQ(h.Text().rfind(u"line ", 0), 0u);  // starts at a whole line
    EXPECT_EQ(h.LastLine(), u"line 499");
    h.AddLine(std::u16string(5000, u'x'));  // longer than the whole history
    EXPECT_LE(h.Text().size(), 1024u);
}

// Two characters are 12 wide at height 10. MR places the right edge at x = 0 and the vertical
// middle at y = 0, so the box spans x from -12 to 0 and reaches y = 5. Rotated 90 degrees with
// Left, the width runs up to y = 12 and the height runs left to x = -10.
TEST(GeometryTest, TextCornersFollowJustificationAndAngle) {
    TextShape t;
    t.at = {0, 0};
    t.height = 10;
    t.text = u"AB";  // 12 wide
    t.justify = Justify::MR;
    Box box = Box::None();
    for (Vec2 c : TextCorners(t)) {
        box.Add(c);
    }
    EXPECT_NEAR(box.max.x, 0, 1e-9);
    EXPECT_NEAR(box.min.x, -12, 1e-9);
    EXPECT_NEAR(box.max.y, 5, 1e-9);
    t.angleDeg = 90;
    t.justify = Justify::Left;
    box = Box::None();
    for (Vec2 c : TextCorners(t)) {
        box.Add(c);
    }
    EXPECT_NEAR(box.max.y, 12, 1e-9);
    EXPECT_NEAR(box.min.x, -10, 1e-9);
}

}  // namespace
}  // namespace cadhost::test

namespace cadhost::test {
namespace {

TEST(HitTest, FindsTheNewestObjectNearTheClick) {
    Host host;
    host.Send(u"_LINE\r0,0\r100,0\r\r_CIRCLE\r50,50\r10\r-TEXT\r200,0\r10\r\rABC\r_arc\r0,100\r50,150\r100,100\r");
    const core::Drawing& d = host.Drawing();
    EXPECT_EQ(core::FindEntityAt(d, {50, 1}, 2), 1);
    EXPECT_EQ(core::FindEntityAt(d, {50, 61}, 2), 2);
    EXPECT_EQ(core::FindEntityAt(d, {205, 5}, 0.1), 3);   // inside the text's box
    EXPECT_EQ(core::FindEntityAt(d, {50, 150.5}, 1), 4);  // on the arc
    EXPECT_EQ(core::FindEntityAt(d, {50, 50}, 1), 0);     // the circle's centre is not on it
    EXPECT_EQ(core::FindEntityAt(d, {50, 51}, 1), 0);     // below the arc's opening
    host.Send(u"_LINE\r0,0\r100,0\r\r");
    EXPECT_EQ(core::FindEntityAt(d, {50, 0}, 1), 5);  // the newer of two
}

}  // namespace
}  // namespace cadhost::test
