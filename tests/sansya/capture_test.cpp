// Recognition and "底辺・高さ計算": what the CAD is sent and what it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <variant>

#include "cadhost/core/entity.h"
#include "sansya_fixture.h"
#include "tests/sansya/polygons.h"
#include "ui/driver.h"

namespace sansya::testing {
namespace {

using TextList = std::vector<std::u16string>;
using cadhost::core::LineShape;

constexpr std::size_t kLine = 1;
constexpr std::size_t kCircle = 3;

// std::get throws std::bad_variant_access when the shape is not a line, so callers pass only
// entities picked by kLine.
const LineShape& AsLine(const cadhost::core::Entity* e) {
    return std::get<LineShape>(e->shape);
}

// Widening each char works because std::to_string of an int yields only ASCII digits and a minus
// sign.
std::u16string Number(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

class CaptureTest : public SansyaTest {};

// With the CAD stopped, the click only shows the message: nothing is sent, and the measuring and
// table buttons stay disabled.
TEST_F(CaptureTest, RecognitionWithoutCadOnlyTellsTheUser) {
    cad.Stop();
    TfrmSansya& f = Form();
    Click(u"Button1");
    EXPECT_EQ(Messages(), (TextList{u"IJCAD を起動して下さい。"}));
    EXPECT_TRUE(Sends().empty());
    EXPECT_FALSE(f.butKeisan.Enabled());
    EXPECT_FALSE(f.butTablePlot.Enabled());
}

TEST_F(CaptureTest, RecognitionKeepsTheLineSettingsAndMakesTheLayer) {
    // The line type and weight are set to values other than the defaults first, so the test shows
    // that recognition reads them back from the CAD.
    cad.Cad().Input(u"CELTYPE\rDASHED\rCELWEIGHT\r25\r");
    TfrmSansya& f = Form();
    Click(u"Button1");
    EXPECT_EQ(SendsAndWaits(),
              (TextList{u"_OSNAPCOORD\r2\r", u"<wait 80>", u"-LINETYPE\r\r", u"COPYHIST\r", u"<wait 80>",
                        u"-LWEIGHT\r\r", u"COPYHIST\r", u"<wait 80>", u"_-layer\rm\r三斜求積\r\r"}));
    EXPECT_EQ(f.SavedLinetype(), u"DASHED");
    // The weight is kept as the text read back, spaces included, not as the number 25.
    EXPECT_EQ(f.SavedLineweight(), u" 0.25 ");
    EXPECT_TRUE(f.butKeisan.Enabled());
    EXPECT_TRUE(f.butTablePlot.Enabled());
    EXPECT_EQ(cad.Cad().GetDrawing().Current().layer, u"三斜求積");
    EXPECT_TRUE(Messages().empty());
}

// The square of the handbook: listed from (0, 0), measured from the right.
TEST_F(CaptureTest, SquareIsCutOnItsDiagonalAndBothHalvesMeasured) {
    int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    TfrmSansya& f = Form();
    Recognise();
    Measure({square});
    TextList sends = SendsAndWaits();
    // The first twelve sends read the outline (LIST and two COPYHIST), then draw the diagonal from
    // (0, 0) to (1000, 1000) in CENTER2 with scale 1 and weight 13.
    TextList head(sends.begin(), sends.begin() + 12);
    EXPECT_EQ(head, (TextList{u"LIST\r", u"COPYHIST\r", u"COPYHIST\r", u"<wait 80>", u"CELTYPE\rCENTER2\r",
                              u"<wait 80>", u"CELTSCALE\r1\r", u"<wait 80>", u"CELWEIGHT\r13\r",
                              u"_LINE\r0,0\r1000,1000\r\r", u"<wait 80>", u"CELTYPE\rDASHED2\r"}));
    // Sends 12 to 26 are the first triangle: its dashed height line from (1000, 0) to the foot at
    // (500, 500), two labels turned 315 and 45 degrees, and its number 1.
    TextList firstTriangle(sends.begin() + 12, sends.begin() + 27);
    EXPECT_EQ(
        firstTriangle,
        (TextList{u"<wait 80>", u"CELTSCALE\r300\r", u"<wait 80>", u"CELWEIGHT\r13\r", u"_LINE\r1000,0\r500,500\r\r",
                  u"CELTYPE\rByLayer\r", u"<wait 80>", u"CELTSCALE\r1\r", u"<wait 80>", u"<wait 80>",
                  u"-TEXT\rJ\rBC\r792.426406871193,292.426406871193\r500\r315\r0.71\r", u"<wait 80>",
                  u"-TEXT\rJ\rBC\r457.573593128807,542.426406871193\r500\r45\r1.41\r", u"<wait 80>",
                  u"-TEXT\rJ\rMC\r597.5,175\r500\r0\r1\r"}));
    // The number's circle is drawn at the number's point; the last send is the second triangle's
    // circle.
    EXPECT_EQ(sends[27], u"_CIRCLE\r597.5,175\rT\r500\r");
    EXPECT_EQ(sends.back(), u"_CIRCLE\r402.5,825\rT\r500\r");
    EXPECT_EQ(platform.transcript.Texts("post").size(), 1u);  // the text window closed again
    EXPECT_FALSE(cad.TextWindowVisible());

    // One diagonal and two height lines, all on the tool's layer.
    auto lines = Entities(kLine, square + 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(AsLine(lines[0]).from.x, 0);
    EXPECT_EQ(AsLine(lines[0]).to.y, 1000);
    EXPECT_EQ(lines[0]->props.linetype, u"CENTER2");
    EXPECT_EQ(lines[0]->props.layer, u"三斜求積");
    EXPECT_EQ(lines[1]->props.linetype, u"DASHED2");
    EXPECT_EQ(lines[1]->props.linetypeScale, 300);
    EXPECT_EQ(lines[1]->props.lineweight, 13);
    // Each triangle gets height, base and number, so the labels repeat with the numbers 1 and 2.
    EXPECT_EQ(TextsFrom(square + 1), (TextList{u"0.71", u"1.41", u"1", u"0.71", u"1.41", u"2"}));
    EXPECT_EQ(Entities(kCircle, square + 1).size(), 2u);

    // The base is the diagonal, 1000 × √2, and the height is half of it.
    EXPECT_NEAR(f.Triangles().Get(1).Tr_Base, 1414.2135623730951, 1e-9);
    EXPECT_NEAR(f.Triangles().Get(2).Tr_H, 707.10678118654755, 1e-9);
    // Numbering starts from edtNo's 1, so the range is 1 to 2 and edtNo moves on to 3.
    EXPECT_EQ(f.NumberedCount(), 2);
    EXPECT_EQ(f.edtNo.Text(), u"3");
    EXPECT_EQ(f.edtStartNo.Text(), u"1");
    EXPECT_EQ(f.edtEndNo.Text(), u"2");
    EXPECT_EQ(f.Vertices().At(1).x, 1000);  // the rightmost vertex first
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CaptureTest, NumberingGoesOnFromNo) {
    int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    TfrmSansya& f = Form();
    Recognise();
    // With edtNo at 11, the triangles are numbered 11 and 12 and edtNo becomes 13.
    Set(u"edtNo", u"11");
    Measure({square});
    EXPECT_EQ(f.edtStartNo.Text(), u"11");
    EXPECT_EQ(f.edtEndNo.Text(), u"12");
    EXPECT_EQ(f.edtNo.Text(), u"13");
    Measure({square});  // the range keeps its start until a table is drawn
    EXPECT_EQ(f.edtStartNo.Text(), u"11");
    EXPECT_EQ(f.edtEndNo.Text(), u"14");
    EXPECT_EQ(f.Triangles().Measured(), 4);
}

TEST_F(CaptureTest, TwoLinesAreOneTriangle) {
    // Legs of 3000 and 4000 meet at the origin. The base is the 5000 hypotenuse, and the height is
    // 3000 × 4000 / 5000 = 2400, with its foot at (1920, 1440).
    int a = DrawLine(0, 0, 3000, 0);
    int b = DrawLine(0, 0, 0, 4000);
    TfrmSansya& f = Form();
    Recognise();
    Click(u"rdo2hen");
    Measure({a, b});
    EXPECT_EQ(TextsFrom(b + 1), (TextList{u"2.40", u"5.00", u"1"}));
    auto lines = Entities(kLine, b + 1);
    ASSERT_EQ(lines.size(), 1u);  // only the height line
    EXPECT_NEAR(AsLine(lines[0]).to.x, 1920, 1e-9);
    EXPECT_NEAR(AsLine(lines[0]).to.y, 1440, 1e-9);
    EXPECT_DOUBLE_EQ(f.Triangles().Get(1).Tr_H, 2400);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CaptureTest, TwoLinesThatDoNotMeet) {
    int a = DrawLine(0, 0, 3000, 0);
    // b starts at (0, 10), 10 units from a's start, so the two lines share no endpoint.
    int b = DrawLine(0, 10, 0, 4000);
    Form();
    Recognise();
    Click(u"rdo2hen");
    Measure({a, b});
    EXPECT_EQ(Messages(), (TextList{u"２つの直線は閉じていません。"}));
    EXPECT_TRUE(Entities(kLine, b + 1).empty());
}

struct SelectionCase {
    const char* name;
    bool twoSides;
    int polylines;
    int lines;
    int circles;
    std::u16string message;
};

class SelectionMessageTest : public CaptureTest, public ::testing::WithParamInterface<SelectionCase> {};

// An unchanged LastNumber shows that nothing was drawn. The table button staying enabled shows
// that the form is not left locked.
TEST_P(SelectionMessageTest, WrongSelectionDrawsNothing) {
    const SelectionCase& c = GetParam();
    std::vector<int> chosen;
    for (int i = 0; i < c.polylines; ++i) {
        chosen.push_back(DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}}));
    }
    for (int i = 0; i < c.lines; ++i) {
        // Each line ends at a different x, so no two lines coincide.
        chosen.push_back(DrawLine(0, 0, 1000 + i, 500));
    }
    for (int i = 0; i < c.circles; ++i) {
        chosen.push_back(DrawCircle(0, 0, 500));
    }
    int last = LastNumber();
    Form();
    Recognise();
    if (c.twoSides) {
        Click(u"rdo2hen");
    }
    Measure(chosen);
    EXPECT_EQ(Messages(), (TextList{c.message})) << c.name;
    EXPECT_EQ(LastNumber(), last) << c.name;
    EXPECT_TRUE(Form().butTablePlot.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    SelectionMessageTest,
    ::testing::Values(
        SelectionCase{"polyline and line", false, 1, 1, 0, u"ポリラインは複数選択は出来ません。"},
        SelectionCase{"two polylines", false, 2, 0, 0, u"ポリラインは複数選択は出来ません。"},
        SelectionCase{"circle", false, 0, 0, 1, u"線分又は、ポリラインのどちらかを選択して下さい。"},
        SelectionCase{"three lines, two sides", true, 0, 3, 0, u"直線を2本だけ選択して下さい。"},
        SelectionCase{"one polyline, two sides", true, 1, 0, 0, u"直線を2本だけ選択して下さい。"},
        SelectionCase{"lines, automatic", false, 0, 2, 0, u"頂点が3点以上のポリラインを1本選択して下さい。"},
        SelectionCase{"nothing found", false, 0, 0, 0, u"線分又は、ポリラインのどちらかを選択して下さい。"}));

TEST_F(CaptureTest, EmptyListingSaysNothingWasSelected) {
    Form();
    Recognise();
    // Stopping the CAD and emptying the clipboard leaves the listing nothing to read.
    cad.Stop();  // the CAD went away: nothing comes back
    platform.desktop.EmptyClipboard();
    Click(u"butKeisan");
    EXPECT_EQ(Messages(), (TextList{u"図形が選択されていません。"}));
}

// The square is drawn clockwise, yet the stored vertices and labels match those of the
// counterclockwise square.
TEST_F(CaptureTest, ClockwiseOutlineIsMeasuredTheSame) {
    int square = DrawPolyline({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    TfrmSansya& f = Form();
    Recognise();
    Measure({square});
    EXPECT_EQ(f.Vertices().At(1), (TPoly{1000, 0}));
    EXPECT_EQ(f.Vertices().At(2), (TPoly{1000, 1000}));
    EXPECT_EQ(TextsFrom(square + 1), (TextList{u"0.71", u"1.41", u"1", u"0.71", u"1.41", u"2"}));
}

TEST_F(CaptureTest, MissingLabelSettingIsToldForEveryTriangle) {
    int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Form();
    Recognise();
    Click(u"TabSheet2");
    // With one label setting cleared, the message comes once per triangle, so twice for the
    // square.
    Set(u"edtDist", u"");
    Click(u"TabSheet1");
    Measure({square});
    EXPECT_EQ(Messages(),
              (TextList{u"先に設定画面で全ての値を設定してください。", u"先に設定画面で全ての値を設定してください。"}));
    // The diagonal is drawn; no triangle is labelled.
    EXPECT_EQ(Entities(kLine, square + 1).size(), 1u);
    EXPECT_TRUE(TextsFrom(square + 1).empty());
}

TEST_F(CaptureTest, WidthsByLayerAndScales) {
    int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    TfrmSansya& f = Form();
    Recognise();
    Click(u"TabSheet3");
    ui::Combo(f.ComboBox3, u"ByLayer");
    ui::Combo(f.ComboBox1, u"DASHDOT");
    Set(u"EditTeihen", u"2");
    Click(u"TabSheet1");
    Measure({square});
    TextList sends = Sends();
    // The indices count sends without waits: after LIST and two COPYHIST come the line type, scale
    // and weight, taken as set on the third tab. ByLayer passes through as text.
    EXPECT_EQ(sends[3], u"CELTYPE\rDASHDOT\r");
    EXPECT_EQ(sends[4], u"CELTSCALE\r2\r");
    EXPECT_EQ(sends[5], u"CELWEIGHT\rByLayer\r");
}

TEST_F(CaptureTest, WidthThatIsNoNumberEndsTheRun) {
    int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    TfrmSansya& f = Form();
    Recognise();
    Click(u"TabSheet3");
    ui::Combo(f.ComboBox3, u"thin");
    Click(u"TabSheet1");
    Measure({square});
    // A width that is not a number is recorded as one error, and nothing is drawn.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Entities(kLine, square + 1).empty());
}

// A lot boundary beginning at the drawing's origin keeps that corner.
TEST_F(CaptureTest, OutlineStartingAtTheOriginKeepsItsFirstVertex) {
    // Five vertices with the first at (0, 0): all five are kept and 5 − 2 = 3 triangles are
    // numbered.
    int lot = DrawPolyline({{0, 0}, {12000, 0}, {12000, 8000}, {5000, 11000}, {0, 8000}});
    TfrmSansya& f = Form();
    Recognise();
    Measure({lot});
    EXPECT_EQ(f.Vertices().Count(), 5);
    EXPECT_EQ(f.NumberedCount(), 3);
}

// Through the whole chain (listing, orientation, cutting, drawing), the measured
// triangles make up the figure's area and every diagonal is drawn once.
TEST_F(CaptureTest, MeasuredTrianglesMakeUpTheArea) {
    // The seed is fixed, so the random orthogonal outline is the same on every run.
    std::mt19937 rng(8);
    std::vector<sansya::testing::Shape> shapes{sansya::testing::Comb(6, 1000, 1500, 7000),
                                               sansya::testing::Spiral(2, 2000),
                                               sansya::testing::Reversed(sansya::testing::LShape(30000, 9000)),
                                               sansya::testing::RandomOrthogonal(12, 1000, rng)};
    TfrmSansya& f = Form();
    Recognise();
    for (const auto& shape : shapes) {
        std::vector<std::pair<double, double>> points;
        for (const auto& p : shape.vertices) {
            points.push_back({p.x, p.y});
        }
        int outline = DrawPolyline(points);
        // Restarting at 1 puts this shape's triangles at numbers 1 to n − 2, which the sum below
        // reads.
        Set(u"edtNo", u"1");
        Measure({outline});
        int n = static_cast<int>(shape.vertices.size());
        double measured = 0;
        for (int j = 1; j <= n - 2; ++j) {
            measured += f.Triangles().Get(j).Tr_Base * f.Triangles().Get(j).Tr_H / 2;
        }
        // DoubleArea is twice the signed area, so fabs makes the outline's direction irrelevant
        // before halving.
        double area = std::fabs(static_cast<double>(sansya::testing::DoubleArea(shape.vertices))) / 2;
        // The tolerance is relative because the areas differ widely between shapes.
        EXPECT_NEAR(measured, area, area * 1e-9) << shape.name;
        EXPECT_EQ(f.edtEndNo.Text(), Number(n - 2)) << shape.name;
        // Diagonals in the base line type: N − 3 of them.
        int diagonals = 0;
        for (const auto* e : Entities(kLine, outline + 1)) {
            diagonals += e->props.linetype == u"CENTER2";
        }
        // Cutting an n-vertex outline into n − 2 triangles takes n − 3 diagonals. Counting CENTER2
        // lines counts only those, since the height lines are drawn DASHED2.
        EXPECT_EQ(diagonals, n - 3) << shape.name;
        EXPECT_TRUE(Messages().empty()) << shape.name;
        // Clearing the transcript limits each shape's message check to its own run.
        platform.transcript.Clear();
    }
}

TEST_F(CaptureTest, OutlineThatCannotBeCutStopsWithAMessage) {
    // Two squares meeting at one corner, drawn as one outline.
    int pinched = DrawPolyline(
        {{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}, {1000, 1000}, {0, 1000}});
    TfrmSansya& f = Form();
    Recognise();
    Measure({pinched});
    EXPECT_EQ(
        Messages(),
        (TextList{
            u"図形が交差または接しているため、これ以上三角形に分割できません。作図した三角形はそのまま残します。"}));
    // Fewer than 8 − 2 = 6 triangles are numbered, and those drawn before the stop stay in the
    // drawing.
    EXPECT_LT(f.NumberedCount(), 6);
}

}  // namespace
}  // namespace sansya::testing

namespace sansya::testing {
namespace {

// edit names the box to set and value is the text typed into it. input is the setting's name,
// which the message must contain twice.
struct FarLabelCase {
    const char* name;
    const char16_t* edit;
    const char16_t* value;
    const char16_t* input;
};

class FarLabelTest : public SansyaTest, public ::testing::WithParamInterface<FarLabelCase> {};

// A setting that puts a label or its size beyond what the CAD takes (±1e12 drawing
// units) refuses the whole cut before its first diagonal, naming the setting.
TEST_P(FarLabelTest, TheCutIsRefusedBeforeAnythingIsDrawn) {
    const FarLabelCase& c = GetParam();
    int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Form();
    Click(u"TabSheet2");
    Set(c.edit, c.value);
    Click(u"TabSheet1");
    Recognise();
    int before = LastNumber();
    Measure({square});
    const std::u16string input = c.input;
    EXPECT_EQ(Messages(),
              (std::vector<std::u16string>{input + u"の値では作図できません（座標や寸法が±1兆を超えます）。" + input +
                                           u"を正しく入力して下さい。"}));
    // No entity is added and no triangle is numbered, so the refusal comes before the first
    // diagonal.
    EXPECT_EQ(LastNumber(), before);
    EXPECT_EQ(Form().NumberedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings,
                         FarLabelTest,
                         ::testing::Values(FarLabelCase{"Distance", u"edtDist", u"2000000000000", u"線との離隔"},
                                           FarLabelCase{"TextHeight", u"edtMojiH", u"2000000000000", u"文字高"},
                                           FarLabelCase{"NumberSize", u"edtNoArc", u"2000000000000", u"番号半径"}),
                         [](const ::testing::TestParamInfo<FarLabelCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sansya::testing

namespace sansya::testing {
namespace {

struct LengthDecimalsCase {
    const char* name;
    const char16_t* decimals;           // the text of "長さ"'s box
    std::vector<std::u16string> texts;  // height, base, number; empty: refused
    const char16_t* message;            // empty: measured
};

class LengthDecimalsTest : public SansyaTest, public ::testing::WithParamInterface<LengthDecimalsCase> {};

// The right triangle of legs 3000 and 4000 labelled with the decimals of lengths; 5 or
// more (308 shows as 100, where the box's bar stops), or text that is no whole number
// refuse it before anything is drawn, naming the box.
TEST_P(LengthDecimalsTest, LabelsWithZeroToFourDecimalsAndRefusesTheRest) {
    const LengthDecimalsCase& c = GetParam();
    int a = DrawLine(0, 0, 3000, 0);
    int b = DrawLine(0, 0, 0, 4000);
    TfrmSansya& f = Form();
    Recognise();
    Click(u"rdo2hen");
    Click(u"TabSheet2");
    Set(u"edtL", c.decimals);
    Click(u"TabSheet1");
    Measure({a, b});
    EXPECT_EQ(TextsFrom(b + 1), c.texts);
    const std::u16string message = c.message;
    EXPECT_EQ(Messages(), message.empty() ? TextList{} : TextList{message});
    EXPECT_EQ(f.NumberedCount(), message.empty() ? 1 : 0);
    EXPECT_EQ(LastNumber(), message.empty() ? b + 5 : b);  // the height line, two labels, the number and its circle
}

// This message is shared by the cases of 5 and 308 decimals, both outside 0 to 4.
constexpr char16_t kBeyond[] =
    u"長さの桁数は 0 から 4 までです（小数点以下の桁数）。長さの桁数に 0 から 4 までの数を入力して下さい。";

// One decimal shows 2400 as 2.4 and 5000 as 5.0; four decimals pad them to 2.4000 and 5.0000.
INSTANTIATE_TEST_SUITE_P(
    Decimals,
    LengthDecimalsTest,
    ::testing::Values(LengthDecimalsCase{"One", u"1", {u"2.4", u"5.0", u"1"}, u""},
                      LengthDecimalsCase{"Four", u"4", {u"2.4000", u"5.0000", u"1"}, u""},
                      LengthDecimalsCase{"Five", u"5", {}, kBeyond},
                      LengthDecimalsCase{"BarAtItsEnd", u"308", {}, kBeyond},
                      LengthDecimalsCase{"Letters",
                                         u"x",
                                         {},
                                         u"長さの桁数の値が数値ではありません。長さの桁数に数値を入力して下さい。"}),
    [](const ::testing::TestParamInfo<LengthDecimalsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sansya::testing
