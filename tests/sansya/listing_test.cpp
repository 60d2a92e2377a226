/*
 * These tests cover reading the host CAD's LIST output. SplitCommaText turns the listing text into
 * tokens, and each reader works on those tokens. Get_FigureCount reads the count after the first
 * selection prompt, GetListedKinds reads the type name in front of each layer tag, and
 * Get_Poly_XYZahyou fills a PolyList from entry 1 with the polyline vertices. Get_XYZahyou2 joins
 * the line end points as text. ClassifySelection turns the kinds and the count into a Selection,
 * and SelectionMessage gives that Selection its message.
 */
#include "sansya/listing.h"

#include <gtest/gtest.h>

#include "platform/conversion.h"
#include "sansya/classify.h"

namespace sansya {
namespace {

struct SplitCase {
    std::u16string text;
    Tokens tokens;
};

class SplitCommaTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommaTextTest, SplitsAsACommaTextList) {
    EXPECT_EQ(SplitCommaText(GetParam().text), GetParam().tokens);
}

// Whitespace separates tokens, and so does a comma. Two adjacent commas, or a comma at either end,
// leave an empty token, and spaces around a comma vanish. Quotes group spaces into one token, and
// a doubled quote stands for a quote. An open quote runs to the end of the text, and a closing
// quote ends the token even when text follows. The explicit length of 7 keeps the NUL in the
// string, and everything after the NUL is lost.
INSTANTIATE_TEST_SUITE_P(Cases,
                         SplitCommaTextTest,
                         ::testing::Values(SplitCase{u"", {}},
                                           SplitCase{u"   \r\n\t ", {}},
                                           SplitCase{u"a b", {u"a", u"b"}},
                                           SplitCase{u"  a \r\n\r\n  b  ", {u"a", u"b"}},
                                           SplitCase{u"a,b", {u"a", u"b"}},
                                           SplitCase{u"a,,b", {u"a", u"", u"b"}},
                                           SplitCase{u"a , b", {u"a", u"b"}},
                                           SplitCase{u"a,", {u"a", u""}},
                                           SplitCase{u",a", {u"", u"a"}},
                                           SplitCase{u"\"x y\" z", {u"x y", u"z"}},
                                           SplitCase{u"\"say \"\"hi\"\"\"", {u"say \"hi\""}},
                                           SplitCase{u"\"open end", {u"open end"}},
                                           SplitCase{u"\"ab\"cd", {u"ab", u"cd"}},
                                           SplitCase{u"X=1.5 Y=-2", {u"X=1.5", u"Y=-2"}},
                                           SplitCase{std::u16string(u"a b\0c d", 7), {u"a", u"b"}},
                                           SplitCase{u"1600,3000,3000,3500", {u"1600", u"3000", u"3000", u"3500"}}));

// A listing in the host CAD's shape: prompt and count, per object its type and
// layer, per vertex "点:" and the three joined coordinates.
const std::u16string kSquare =
    u"コマンド: LIST\r\nオブジェクトを選択: 1 個を検出\r\nオブジェクトを選択:\r\n"
    u"                  ポリライン  画層: \"三斜\"\r\n"
    u"                            空間: モデル空間\r\n"
    u"              閉じている\r\n"
    u"            点: X=0.0000  Y=0.0000  Z=0.0000\r\n"
    u"            点: X=1000.0000  Y=0.0000  Z=0.0000\r\n"
    u"            点: X=1000.0000  Y=1000.0000  Z=0.0000\r\n"
    u"            点: X=0.0000  Y=1000.0000  Z=0.0000\r\n";

// This listing has two line objects, each with a start and an end point, under a count of 2.
const std::u16string kTwoLines =
    u"オブジェクトを選択: 2 個を検出\r\n"
    u"線分  画層: 0\r\n 始点: X=0  Y=0  Z=0\r\n 終点: X=3000  Y=0  Z=0\r\n"
    u"線分  画層: 0\r\n 始点: X=0  Y=0  Z=0\r\n 終点: X=0  Y=4000  Z=0\r\n";

// The minimal listing has a count of 1 and one "点:" line per vertex, with Z always 0.
std::u16string PolylineListing(const std::vector<std::pair<std::u16string, std::u16string>>& points) {
    std::u16string s = u"オブジェクトを選択: 1 個を検出\r\nポリライン 画層: 0\r\n";
    for (const auto& [x, y] : points) {
        s += u"  点: X=" + x + u"  Y=" + y + u"  Z=0\r\n";
    }
    return s;
}

TEST(ListingTest, FigureCountFollowsTheFirstPrompt) {
    EXPECT_EQ(Get_FigureCount(SplitCommaText(kSquare)), 1);
    EXPECT_EQ(Get_FigureCount(SplitCommaText(kTwoLines)), 2);
    EXPECT_EQ(Get_FigureCount(SplitCommaText(u"線分 画層: 0")), 0);
    // The prompt as the very last token has no count behind it.
    EXPECT_EQ(Get_FigureCount(SplitCommaText(u"x オブジェクトを選択:")), 0);
    // A count that is not a number throws rather than reading as 0.
    EXPECT_THROW((void)Get_FigureCount(SplitCommaText(u"オブジェクトを選択: 二")), platform::ConversionError);
}

TEST(ListingTest, KindsAreTheNamesBeforeTheLayer) {
    ListedKinds square = GetListedKinds(SplitCommaText(kSquare));
    EXPECT_TRUE(square.Polyline);
    EXPECT_FALSE(square.Line);
    EXPECT_EQ(square.typeNames, (std::vector<std::u16string>{u"ポリライン"}));
    ListedKinds lines = GetListedKinds(SplitCommaText(kTwoLines));
    EXPECT_TRUE(lines.Line);
    EXPECT_FALSE(lines.Polyline);
    EXPECT_EQ(lines.typeNames.size(), 2u);
    // A circle's type name is still collected, but neither flag is set.
    ListedKinds circle = GetListedKinds(SplitCommaText(u"円 画層: 0 中心点: X=1 Y=2 Z=0"));
    EXPECT_FALSE(circle.Line || circle.Polyline);
    EXPECT_EQ(circle.typeNames, (std::vector<std::u16string>{u"円"}));
    // "画層:" as the last token names nothing.
    EXPECT_TRUE(GetListedKinds(SplitCommaText(u"線分 画層:")).typeNames.empty());
}

TEST(ListingTest, PolylineVerticesFromEntryOne) {
    PolyList list;
    Get_Poly_XYZahyou(SplitCommaText(kSquare), list);
    EXPECT_EQ(list.First, 1);
    EXPECT_EQ(list.Last, 4);
    EXPECT_EQ(list.At(1), (TPoly{0, 0}));
    EXPECT_EQ(list.At(2), (TPoly{1000, 0}));
    EXPECT_EQ(list.At(3), (TPoly{1000, 1000}));
    EXPECT_EQ(list.At(4), (TPoly{0, 1000}));
    EXPECT_EQ(list.At(0), (TPoly{0, 0}));
}

TEST(ListingTest, RepeatedVerticesAreLeftOut) {
    PolyList list;
    // Of the six points, the consecutive repeat of (10,5) and the closing repeat of the first
    // point are both left out, which leaves four vertices.
    Get_Poly_XYZahyou(SplitCommaText(PolylineListing(
                          {{u"5", u"5"}, {u"10", u"5"}, {u"10", u"5"}, {u"10", u"9"}, {u"5", u"9"}, {u"5", u"5"}})),
                      list);
    EXPECT_EQ(list.First, 1);
    EXPECT_EQ(list.Last, 4);
    EXPECT_EQ(list.At(2), (TPoly{10, 5}));
    EXPECT_EQ(list.At(3), (TPoly{10, 9}));
    EXPECT_EQ(list.At(4), (TPoly{5, 9}));
}

// std::to_string writes six decimals, for example "2488.500000". Its ASCII characters are widened
// one by one.
std::u16string Text(double v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

TEST(ListingTest, ManyVerticesGrowTheListInBlocks) {
    std::vector<std::pair<std::u16string, std::u16string>> points;
    for (int i = 1; i <= 237; ++i) {
        // x grows by 10.5 with each point, so no vertex repeats the one before it and all 237 are
        // kept. Point 237 has x = 237 × 10.5 = 2488.5, and y cycles through 0 to 6.
        points.push_back({Text(i * 10.5), Text(i % 7)});
    }
    PolyList list;
    Get_Poly_XYZahyou(SplitCommaText(PolylineListing(points)), list);
    EXPECT_EQ(list.First, 1);
    EXPECT_EQ(list.Last, 237);
    // The capacity must cover index 0 plus the 237 entries.
    EXPECT_GE(list.Capacity(), 238);
    EXPECT_EQ(list.At(237), (TPoly{2488.5, 237 % 7}));
    EXPECT_EQ(list.At(100), (TPoly{1050, 100 % 7}));
    // Reading far beyond Last returns a default TPoly and does not throw.
    EXPECT_EQ(list.At(5000), (TPoly{}));
}

TEST(ListingTest, LinesHoldNoPolylineVertices) {
    PolyList list;
    Get_Poly_XYZahyou(SplitCommaText(kTwoLines), list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ListingTest, BadCoordinateIsAConversionError) {
    PolyList list;
    EXPECT_THROW(Get_Poly_XYZahyou(SplitCommaText(u"ポリライン 画層: 0 点: X=1.5.2 Y=2 Z=0"), list),
                 platform::ConversionError);
}

TEST(ListingTest, LineEndsInListingOrder) {
    // Each line adds its start and end X and Y, each number preceded by a space and without Z. The
    // text is (0,0)-(3000,0), then (0,0)-(0,4000). A polyline listing adds nothing.
    EXPECT_EQ(Get_XYZahyou2(SplitCommaText(kTwoLines)), u" 0 0 3000 0 0 0 0 4000");
    EXPECT_EQ(Get_XYZahyou2(SplitCommaText(kSquare)), u"");
}

struct ClassifyCase {
    bool line;
    bool polyline;
    int count;
    Selection expected;
};

class ClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

// The cases fix the order of the rules. A polyline with a count of 1 is a Polyline. A polyline
// with a larger count is SeveralPolylines, even when lines are selected too. Lines and a polyline
// with a count of 1, or neither kind, give NotLineOrPolyline.
TEST_P(ClassifyTest, FirstRuleThatApplies) {
    ListedKinds kinds;
    kinds.Line = GetParam().line;
    kinds.Polyline = GetParam().polyline;
    EXPECT_EQ(ClassifySelection(kinds, GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         ClassifyTest,
                         ::testing::Values(ClassifyCase{false, true, 1, Selection::Polyline},
                                           ClassifyCase{false, true, 2, Selection::SeveralPolylines},
                                           ClassifyCase{true, true, 2, Selection::SeveralPolylines},
                                           ClassifyCase{true, true, 1, Selection::NotLineOrPolyline},
                                           ClassifyCase{false, false, 1, Selection::NotLineOrPolyline},
                                           ClassifyCase{true, false, 2, Selection::Lines},
                                           ClassifyCase{true, false, 3, Selection::Lines}));

TEST(ClassifyTest, Messages) {
    EXPECT_EQ(SelectionMessage(Selection::SeveralPolylines), u"ポリラインは複数選択は出来ません。");
    EXPECT_EQ(SelectionMessage(Selection::NotLineOrPolyline), u"線分又は、ポリラインのどちらかを選択して下さい。");
    // Lines is a valid selection and has no message.
    EXPECT_TRUE(SelectionMessage(Selection::Lines).empty());
}

}  // namespace
}  // namespace sansya
