// "求積表作成": the corner point, the frame, the rows and the totals as the CAD draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "cadhost/core/entity.h"
#include "sansya_fixture.h"
#include "ui/driver.h"

namespace sansya::testing {
namespace {

using TextList = std::vector<std::u16string>;
using cadhost::core::Justify;
using cadhost::core::TextShape;

constexpr std::size_t kPoint = 0;
constexpr std::size_t kLine = 1;
constexpr std::size_t kText = 5;

class TableTest : public SansyaTest {
  protected:
    // The square measured as triangles 1 and 2; returns the last object before the table.
    int MeasureSquare() {
        int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        Form();
        Recognise();
        Measure({square});
        platform.transcript.Clear();
        return LastNumber();
    }
    void Table(double x, double y) {
        cad.Picks().QueuePoint(x, y);
        Click(u"butTablePlot");
    }
    const TextShape* FindText(int from, const std::u16string& text) const {
        for (const auto* e : Entities(kText, from)) {
            if (std::get<TextShape>(e->shape).text == text) {
                return &std::get<TextShape>(e->shape);
            }
        }
        return nullptr;
    }
};

TEST_F(TableTest, SquareWithTheDefaultSettings) {
    int before = MeasureSquare();
    Table(10000, 5000);
    TextList sends = SendsAndWaits();
    TextList head(sends.begin(), sends.begin() + 10);
    EXPECT_EQ(head, (TextList{u"ID\r", u"COPYHIST\r", u"_POINT\r10000,5000,0\r", u"CELTYPE\rContinuous\r", u"<wait 80>",
                              u"CELTSCALE\r1\r", u"<wait 80>", u"CELWEIGHT\r25\r", u"_LINE\r10000,5000\r21100,5000\r\r",
                              u"_LINE\r10000,-400\r21100,-400\r\r"}));
    // The saved linetype and lineweight (ByLayer) come back at the end.
    TextList tail(sends.end() - 6, sends.end());
    EXPECT_EQ(tail, (TextList{u"CELTYPE\rByLayer\r", u"<wait 80>", u"CELTSCALE\r1\r", u"<wait 80>", u"<wait 80>",
                              u"CELWEIGHT\r-1\r"}));
    EXPECT_EQ(std::count(sends.begin(), sends.end(), u"<wait 180>"), 2);

    EXPECT_EQ(TextsFrom(before + 1),
              (TextList{u"合　計", u"１／２", u"面　積", u"No.", u"底辺", u"高さ", u"倍面積", u"1", u"1.41", u"0.71",
                        u"1.00", u"2", u"1.41", u"0.71", u"1.00", u"2.00", u"1.00", u"1.0m2"}));
    auto points = Entities(kPoint, before + 1);
    ASSERT_EQ(points.size(), 1u);
    // R = 6 rows: top, bottom, 5 rules, left, right, 3 column lines.
    auto lines = Entities(kLine, before + 1);
    EXPECT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0]->props.lineweight, 25);
    EXPECT_EQ(lines[2]->props.lineweight, 13);

    const TextShape* base = FindText(before + 1, u"1.41");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->justify, Justify::MR);
    EXPECT_DOUBLE_EQ(base->at.x, 14200);
    EXPECT_DOUBLE_EQ(base->at.y, 3650);
    EXPECT_DOUBLE_EQ(base->height, 500);
    const TextShape* total = FindText(before + 1, u"合　計");
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->at.x, 16800);
    EXPECT_DOUBLE_EQ(total->at.y, 1850);
    const TextShape* area = FindText(before + 1, u"1.0m2");
    ASSERT_NE(area, nullptr);
    EXPECT_DOUBLE_EQ(area->at.x, 20700);
    EXPECT_DOUBLE_EQ(area->at.y, 50);
    const TextShape* heading = FindText(before + 1, u"倍面積");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->justify, Justify::MC);
    EXPECT_DOUBLE_EQ(heading->at.x, 21100 - 3500 * 0.55);
    EXPECT_DOUBLE_EQ(heading->at.y, 4550);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
}

// Three triangles of base 12.34 and height 5.67, rounded half up to 2 decimals
// and the final area cut to one.
TEST_F(TableTest, FinalAreaCut) {
    int a = DrawLine(0, 0, 12340, 0);
    int b = DrawLine(0, 0, 6000, 5670);
    TfrmSansya& f = Form();
    Recognise();
    Click(u"rdo2hen");
    for (int i = 0; i < 3; ++i) {
        Measure({a, b});
    }
    Click(u"TabSheet2");
    Click(u"radSuteE");
    Click(u"TabSheet1");
    EXPECT_EQ(f.edtEndNo.Text(), u"3");
    int before = LastNumber();
    Table(0, -10000);
    TextList texts = TextsFrom(before + 1);
    TextList values(texts.begin() + 7, texts.end());
    EXPECT_EQ(values, (TextList{u"1", u"12.34", u"5.67", u"69.97", u"2", u"12.34", u"5.67", u"69.97", u"3", u"12.34",
                                u"5.67", u"69.97", u"209.91", u"104.96", u"104.9m2"}));
}

TEST_F(TableTest, NextTriangleOpensANewRange) {
    MeasureSquare();
    TfrmSansya& f = Form();
    Table(10000, 5000);
    int square = DrawPolyline({{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    Measure({square});
    EXPECT_EQ(f.edtStartNo.Text(), u"3");
    EXPECT_EQ(f.edtEndNo.Text(), u"4");
}

TEST_F(TableTest, RangeWithUnmeasuredNumbersGivesZeros) {
    int before = MeasureSquare();
    Set(u"edtEndNo", u"3");
    Table(0, 0);
    TextList texts = TextsFrom(before + 1);
    TextList third(texts.begin() + 15, texts.begin() + 19);
    EXPECT_EQ(third, (TextList{u"3", u"0.00", u"0.00", u"0.00"}));
    EXPECT_EQ(texts.back(), u"1.0m2");
}

struct NumbersCase {
    std::u16string start;
    std::u16string end;
};

class TableNumbersTest : public TableTest, public ::testing::WithParamInterface<NumbersCase> {};

TEST_P(TableNumbersTest, MissingRangeOnlyMarksTheCorner) {
    int before = MeasureSquare();
    Set(u"edtStartNo", GetParam().start);
    Set(u"edtEndNo", GetParam().end);
    Table(100, 200);
    EXPECT_EQ(Messages(), (TextList{u"先に開始番号及び終了番号を入力して下さい。"}));
    EXPECT_EQ(Entities(kPoint, before + 1).size(), 1u);
    EXPECT_TRUE(Entities(kLine, before + 1).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         TableNumbersTest,
                         ::testing::Values(NumbersCase{u"1", u""}, NumbersCase{u"", u"2"}, NumbersCase{u"0", u"0"}));

TEST_F(TableTest, ThreeWidthsStopTheTableWithTheListError) {
    int before = MeasureSquare();
    Click(u"TabSheet2");
    Set(u"edtW", u"1600,3000,3000");
    Click(u"TabSheet1");
    Table(0, 0);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(u"リスト"), std::u16string::npos);
    EXPECT_TRUE(Entities(kLine, before + 1).empty());
}

// An end number that would make a table of more than 9999 rows is refused before
// anything is sent, the pick included: its row count once overflowed, and below the
// overflow the table took minutes.
TEST_F(TableTest, AnEndNumberBeyondTheRowsIsRefusedBeforeTheCorner) {
    int before = MeasureSquare();
    Set(u"edtEndNo", u"100012543");
    Table(0, 0);
    EXPECT_EQ(Messages(), (TextList{u"求積表の行数が 9999 行を超えます。開始番号と終了番号を正しく入力して下さい。"}));
    EXPECT_EQ(Sends(), TextList{});
    EXPECT_EQ(LastNumber(), before);
}

// Rows of a height whose table reaches beyond what the CAD takes (±1e12 drawing
// units) are refused with the value named, before anything is sent (before the
// question of a long table, too).
TEST_F(TableTest, ARowHeightBeyondTheCadIsRefusedBeforeTheCorner) {
    int before = MeasureSquare();
    Set(u"edtEndNo", u"9000");
    Click(u"TabSheet2");
    Set(u"edtTxtLine", u"2000000000");
    Click(u"TabSheet1");
    Table(0, 0);
    EXPECT_EQ(Messages(),
              (TextList{u"行高の値では作図できません（座標や寸法が±1兆を超えます）。行高を正しく入力して下さい。"}));
    EXPECT_EQ(Sends(), TextList{});
    EXPECT_EQ(LastNumber(), before);
}

// Areas of more digits than a double carries with the decimals asked for (a square of
// a thousand kilometres, 4 decimals of areas): refused before anything is sent; with
// 2 decimals the same table is drawn.
TEST_F(TableTest, AnAreaOfMoreDigitsThanADoubleCarriesIsRefusedBeforeTheCorner) {
    int square = DrawPolyline({{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}});
    Form();
    Recognise();
    Measure({square});
    Click(u"TabSheet2");
    Set(u"edtA", u"4");
    Click(u"TabSheet1");
    platform.transcript.Clear();
    int before = LastNumber();
    Table(0, -10000);
    EXPECT_EQ(Messages(),
              (TextList{u"面積の桁数の値では作図する数値が文字になりません（数値でないか、15 桁を超えます）。"
                        u"面積の桁数を確かめて下さい。"}));
    EXPECT_EQ(Sends(), TextList{});
    Click(u"TabSheet2");
    Set(u"edtA", u"2");
    Click(u"TabSheet1");
    Table(0, -10000);
    TextList texts = TextsFrom(before + 1);
    TextList totals(texts.end() - 3, texts.end());
    EXPECT_EQ(totals, (TextList{u"1999999993287.88", u"999999996643.94", u"999999996643.9m2"}));
}

// The highest end number an edit can hold still numbers its rows.
TEST_F(TableTest, TheHighestEndNumberNumbersItsRows) {
    MeasureSquare();
    Set(u"edtStartNo", u"2147483645");
    Set(u"edtEndNo", u"2147483647");
    Table(0, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
    TextList sends = Sends();
    EXPECT_NE(std::find_if(sends.begin(), sends.end(),
                           [](const std::u16string& t) { return t.ends_with(u"\r2147483647\r"); }),
              sends.end());
}

TEST_F(TableTest, FrameByLayer) {
    MeasureSquare();
    TfrmSansya& f = Form();
    Click(u"TabSheet3");
    ui::Combo(f.ComboBox5, u"ByLayer");
    Click(u"TabSheet1");
    Table(0, 0);
    EXPECT_EQ(Sends()[5], u"CELWEIGHT\r-1\r");
}

TEST_F(TableTest, CancelledPickDrawsNothing) {
    int before = MeasureSquare();
    cad.Picks().QueueCancel();
    Click(u"butTablePlot");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(LastNumber(), before);
}

}  // namespace
}  // namespace sansya::testing

namespace sansya::testing {
namespace {

struct TableDecimalsCase {
    const char* name;
    const char16_t* box;
    const char16_t* text;
    const char16_t* group;  // the caption that names the box
};

class TableDecimalsTest : public TableTest, public ::testing::WithParamInterface<TableDecimalsCase> {};

// Decimals of lengths, areas or the final area beyond 0 … 4 refuse the table before
// anything is sent, the pick included, naming the box ("-1" stays in the box of the
// final area: its bar is at its lower end already).
TEST_P(TableDecimalsTest, BeyondZeroToFourIsRefusedBeforeTheCorner) {
    const TableDecimalsCase& c = GetParam();
    int before = MeasureSquare();
    Click(u"TabSheet2");
    Set(c.box, c.text);
    Click(u"TabSheet1");
    Table(0, 0);
    const std::u16string box = std::u16string(c.group) + u"の桁数";
    EXPECT_EQ(Messages(), (TextList{box + u"は 0 から 4 までです（小数点以下の桁数）。" + box +
                                    u"に 0 から 4 までの数を入力して下さい。"}));
    EXPECT_EQ(Sends(), TextList{});
    EXPECT_EQ(LastNumber(), before);
}

INSTANTIATE_TEST_SUITE_P(Boxes,
                         TableDecimalsTest,
                         ::testing::Values(TableDecimalsCase{"Lengths", u"edtL", u"5", u"長さ"},
                                           TableDecimalsCase{"Areas", u"edtA", u"400", u"面積"},
                                           TableDecimalsCase{"FinalArea", u"edtE", u"-1", u"最終"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sansya::testing
