/*
 * Tests the placement rules without a window. HeightKey and NumberKey map the edit's current text
 * and one key to a KeyAction. PlacementCommand builds the "-TEXT" dialogue sent to the CAD from
 * the typed height and angle, the pick, the offset and the text.
 */
#include "hataage/placement.h"

#include <gtest/gtest.h>

namespace hataage {
namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// The edit's text before the key, the key, and the action expected for it.
struct KeyCase {
    std::u16string_view text;
    char16_t key;
    KeyAction action;
};

// Only ASCII digits pass, and none after a lone "0". Enter on an empty height is dropped, while
// the number rules below clear it. Code 26 and the full-width digit are dropped.
TEST(PlacementTest, HeightKeys) {
    const KeyCase cases[] = {
        {u"", u'2', KeyAction::Pass},
        {u"25", u'0', KeyAction::Pass},
        {u"0", u'5', KeyAction::Drop},
        {u"0", u'0', KeyAction::Drop},
        {u"0", kBackspace, KeyAction::Pass},
        {u"0", kEnter, KeyAction::Clear},
        {u"250", kEnter, KeyAction::FocusNext},
        {u"", kEnter, KeyAction::Drop},
        {u"2", u'.', KeyAction::Drop},
        {u"", u'-', KeyAction::Drop},
        {u"2", u'a', KeyAction::Drop},
        {u"2", u' ', KeyAction::Drop},
        {u"", 26, KeyAction::Drop},
        {u"", u'\uFF11', KeyAction::Drop},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(HeightKey(c.text, c.key), c.action) << static_cast<int>(c.key);
    }
}

// A point passes once and a minus only into empty text. Enter on "-" moves on.
TEST(PlacementTest, AngleAndOffsetKeys) {
    const KeyCase cases[] = {
        {u"", u'1', KeyAction::Pass},          {u"0", u'5', KeyAction::Pass},
        {u"12", u'.', KeyAction::Pass},        {u"12.5", u'.', KeyAction::Drop},
        {u"", u'.', KeyAction::Pass},          {u"", u'-', KeyAction::Pass},
        {u"1", u'-', KeyAction::Drop},         {u"-", u'-', KeyAction::Drop},
        {u"-", u'1', KeyAction::Pass},         {u"12", kBackspace, KeyAction::Pass},
        {u"12", kEnter, KeyAction::FocusNext}, {u"-", kEnter, KeyAction::FocusNext},
        {u"0", kEnter, KeyAction::Clear},      {u"", kEnter, KeyAction::Clear},
        {u"1", u'+', KeyAction::Drop},         {u"1", u',', KeyAction::Drop},
        {u"1", u'e', KeyAction::Drop},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(NumberKey(c.text, c.key), c.action)
            << std::string(c.text.begin(), c.text.end()) << " / " << static_cast<int>(c.key);
    }
}

// 10000 + 1500 = 11500 and 20000 + 2000 · 0.5 = 21000. In every case here x moves by 1500 and y by
// 2000 times the offset.
TEST(PlacementTest, CommandPlacesTextRightOfAndAboveThePick) {
    EXPECT_EQ(PlacementCommand(u"250", u"0", 10000, 20000, 0.5, u"高圧引込線"),
              u"-TEXT\rJ\rL\r11500,21000\r250\r0\r高圧引込線\r");
}

TEST(PlacementTest, NegativeOffsetPlacesBelow) {
    EXPECT_EQ(PlacementCommand(u"250", u"90", 10000, 20000, -1, u"A"), u"-TEXT\rJ\rL\r11500,18000\r250\r90\rA\r");
}

// Leading zeros and a trailing zero stay, so the CAD reads the height and angle exactly as typed.
TEST(PlacementTest, HeightAndAngleGoAsTyped) {
    EXPECT_EQ(PlacementCommand(u"0250", u"-0.50", 0, 0, 0, u"x"), u"-TEXT\rJ\rL\r1500,0\r0250\r-0.50\rx\r");
}

// -1.1 + 2000 · 0.0001 = -0.9 and 0.25 + 1500 = 1500.25: no trailing zeros, and a whole number has
// no point.
TEST(PlacementTest, CoordinatesUseTheCadNumberFormat) {
    EXPECT_EQ(PlacementCommand(u"1", u"0", 0.25, -1.1, 0.0001, u"x"), u"-TEXT\rJ\rL\r1500.25,-0.9\r1\r0\rx\r");
}

// A line break in the text would end the -TEXT dialogue and run the rest as commands.
TEST(PlacementTest, ControlCharactersInTheTextBecomeBlanks) {
    EXPECT_EQ(PlacementCommand(u"250", u"0", 0, 0, 0, u"A\rB\nC\tD"), u"-TEXT\rJ\rL\r1500,0\r250\r0\rA B C D\r");
}

}  // namespace
}  // namespace hataage
