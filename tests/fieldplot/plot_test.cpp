// The plotting actions of the main window: the exact command strings and waits the
// host CAD receives, and the drawing it then holds.
#include <gtest/gtest.h>

#include <variant>

#include "main_session.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using Trace = std::vector<std::u16string>;

// Stations 1 and 3 (2 is a gap) and 4.
const char kRoute[] = "A01,1,BM1,10.5,20.25,3.1234,\r\nA01,3,P3,11,21,4,\r\nA01,4,P4,12.5,22.5,4.5,\r\n";

// Before every action: the object snap setting and the capture of layer and colour.
const Trace kCapture{u"_OSNAPCOORD\r2\r", u"-LAYER\r\r", u"COPYHIST\r", u"-COLOR\r\r", u"COPYHIST\r"};
// The layer as the stand-in host reports it ("0" and the line break before its
// option line), sent back as captured.
const std::u16string kRestoreLayer = u"-LAYER\rm\r0\r\n\r\r";

// Joins the expected sends of several parts into one list, in the order given, so a test can write
// the capture, its own sends and the restore as one expectation; an empty part adds nothing.
Trace Concat(std::initializer_list<Trace> parts) {
    Trace out;
    for (const Trace& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// SetUp opens kRoute for each test, so stations 1, 3 and 4 are present and 2 stays a gap; a test
// that opens another file replaces it.
class Plot : public ::testing::Test {
protected:
    MainSession s;
    void SetUp() override { s.Open(s.WriteFile("route.sim", kRoute)); }
    // Clearing the transcript first leaves only this press's sends in s.Trace(), so sends made
    // while opening the file or choosing a menu are not compared.
    void Press() {
        s.hp.transcript.Clear();
        ui::Click(s.form.cmdSend);
    }
    // Collects the entities of one shape kind on one layer and skips erased ones, so a count
    // matches what the drawing still shows.
    template <class Shape>
    std::vector<const cadhost::core::Entity*> Entities(std::u16string_view layer) {
        std::vector<const cadhost::core::Entity*> out;
        for (const auto& e : s.Drawing().Entities()) {
            if (!e.erased && std::holds_alternative<Shape>(e.shape) && e.props.layer == layer) {
                out.push_back(&e);
            }
        }
        return out;
    }
};

// The file gives X as north and Y as east in metres, and the drawing takes east as x in
// millimetres: BM1 (10.5, 20.25) becomes the point 20250,10500. Its name goes 100 east and 250
// south of it (20350,10250), and its height goes 100 east and 100 north (20350,10600).
TEST_F(Plot, SinglePointsWithNamesAndHeights) {
    ui::Menu(s.form, u"単点プロット");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture,
                                 {u"-layer\rm\r2DPoint\r\r",
                                  u"_POINT\r20250,10500,0\r",
                                  u"<wait 80>",
                                  u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r20350,10250\r100\r\rBM1\r",
                                  u"<wait 80>",
                                  u"_-layer\rm\rH\r\r-TEXT\r20350,10600\r100\r\r3.123\r",  // rounded to three decimals
                                  u"-layer\rm\r2DPoint\r\r",
                                  u"_POINT\r21000,11000,0\r",
                                  u"<wait 80>",
                                  u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r21100,10750\r100\r\rP3\r",
                                  u"<wait 80>",
                                  u"_-layer\rm\rH\r\r-TEXT\r21100,11100\r100\r\r4.000\r",
                                  u"-layer\rm\r2DPoint\r\r",
                                  u"_POINT\r22500,12500,0\r",
                                  u"<wait 80>",
                                  u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r22600,12250\r100\r\rP4\r",
                                  u"<wait 80>",
                                  u"_-layer\rm\rH\r\r-TEXT\r22600,12600\r100\r\r4.500\r",
                                  u"_Z\r_A\r",
                                  u"-COLOR\rByLayer\r",
                                  u"<wait 80>",
                                  kRestoreLayer,
                                  u"<wait 80>"}}));
    EXPECT_EQ(Entities<cadhost::core::PointShape>(u"2DPoint").size(), 3u);  // the gap is not plotted
    EXPECT_EQ(Entities<cadhost::core::TextShape>(u"点名").size(), 3u);
    EXPECT_EQ(Entities<cadhost::core::TextShape>(u"H").size(), 3u);
    // The restore sent the captured layer "0" back, so the drawing ends on it.
    EXPECT_EQ(s.Drawing().Current().layer, u"0");
    EXPECT_FALSE(s.form.Label1.Visible());
    EXPECT_EQ(s.form.PlotKind, 1);
    EXPECT_TRUE(s.Errors().empty());
}

// With metres chosen, the coordinates go out unscaled (20.25,10.5). With the two label boxes
// clicked, no waits follow the points; only the waits of the colour and layer restore remain.
TEST_F(Plot, SinglePointsInMetresWithoutLabelsTakeNoWaits) {
    ui::Menu(s.form, u"単点プロット");
    ui::Click(s.form.chkName);
    ui::Click(s.form.chkJiban);
    ui::Click(s.form.butSelect1);  // "m"
    EXPECT_EQ(s.form.UnitMode, 1);
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture,
                                 {u"-layer\rm\r2DPoint\r\r", u"_POINT\r20.25,10.5,0\r", u"-layer\rm\r2DPoint\r\r",
                                  u"_POINT\r21,11,0\r", u"-layer\rm\r2DPoint\r\r", u"_POINT\r22.5,12.5,0\r",
                                  u"_Z\r_A\r", u"-COLOR\rByLayer\r", u"<wait 80>", kRestoreLayer, u"<wait 80>"}}));
}

// The typed 2 is a diameter (D), so the circle has radius 1 and the cross runs from 21001 to 20999
// on each axis, as wide as the circle. Enter in each box moves the focus on. After the send, the
// station box is emptied for the next station and the size is kept.
TEST_F(Plot, CircleWithCrossIsAsWideAsTheCircle) {
    ui::Menu(s.form, u"丸・正方形プロット");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
    ui::Click(s.form.chkName);  // "十字有り"
    ui::Type(s.form.edtNumber1, u"2\r");
    ui::Type(s.form.edtNumber2, u"P3\r");
    EXPECT_TRUE(s.form.cmdSend.Focused());
    s.hp.transcript.Clear();
    s.form.PressKey(ui::kKeyEnter);  // Enter on the focused button
    EXPECT_EQ(s.Trace(), Concat({kCapture,
                                 {u"-layer\rm\r平面\r\r", u"_CIRCLE\r21000,11000\rD\r2\r",
                                  u"_LINE\r21001,11000\r20999,11000\r\r_LINE\r21000,11001\r21000,10999\r\r",
                                  kRestoreLayer, u"<wait 80>"}}));  // the colour was not changed
    auto circles = Entities<cadhost::core::CircleShape>(u"平面");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<cadhost::core::CircleShape>(circles[0]->shape).radius, 1);
    EXPECT_EQ(Entities<cadhost::core::LineShape>(u"平面").size(), 2u);
    EXPECT_EQ(s.form.PlotKind, 2);
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_EQ(s.form.edtNumber1.Text(), u"2");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
}

// Without a cross, the typed 2 is one side, drawn from the station 20250,10500 to the corner 2
// further west and 2 further south, 20248,10498.
TEST_F(Plot, SquareWithoutCrossHangsFromTheStationToTheLowerLeft) {
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::Click(s.form.butSelect4);  // "正方形"
    EXPECT_EQ(s.form.Label1.Caption(), u"一辺");
    ui::SetText(s.form.edtNumber1, u"2");
    ui::SetText(s.form.edtNumber2, u"bm1");  // found by its upper-case form
    Press();
    EXPECT_EQ(s.Trace(),
              Concat({kCapture,
                      {u"-layer\rm\r平面\r\r", u"_rectang\r20250,10500\r20248,10498\r", kRestoreLayer, u"<wait 80>"}}));
}

// With a cross, the square is centred: a side of 300 puts the corners at ±150, 22650,12650 and
// 22350,12350, and each cross line spans the full side.
TEST_F(Plot, SquareWithCrossIsCentredOnTheStation) {
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::Click(s.form.butSelect4);
    ui::Click(s.form.chkName);
    ui::SetText(s.form.edtNumber1, u"300");
    ui::SetText(s.form.edtNumber2, u"P4");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture,
                                 {u"-layer\rm\r平面\r\r", u"_rectang\r22650,12650\r22350,12350\r",
                                  u"_LINE\r22650,12500\r22350,12500\r\r_LINE\r22500,12650\r22500,12350\r\r",
                                  kRestoreLayer, u"<wait 80>"}}));
    EXPECT_EQ(s.form.PlotKind, 2);  // 5 only during the action
}

// An unknown name sends no shape but still sends the layer restore; the name box is emptied and
// takes the focus, so a new name can be typed.
TEST_F(Plot, AnUnknownStationDrawsNothingAndAsksAgain) {
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::SetText(s.form.edtNumber1, u"2");
    ui::SetText(s.form.edtNumber2, u"No.9");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, {kRestoreLayer, u"<wait 80>"}}));
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber2.Focused());
}

// A size that does not parse stops the action right after the capture. The restore is never sent,
// and the text goes to the error box rather than a message box.
TEST_F(Plot, ASizeThatIsNoNumberEndsInTheErrorBoxWithoutRestoring) {
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::SetText(s.form.edtNumber1, u"2m");
    ui::SetText(s.form.edtNumber2, u"P3");
    Press();
    EXPECT_EQ(s.Trace(), kCapture);
    EXPECT_EQ(s.Errors(), Trace{u"'2m' は有効な数値ではありません。"});
}

// Stations 12, 13 and 14 are list entries 1 to 3 in Selection, and typing 0 ends the chain. Their
// (1,2), (3,4) and (5,6) go out as 2000,1000, 4000,3000 and 6000,5000 in one _Line command, which
// leaves two line entities.
TEST_F(Plot, LineThroughTheTypedStationsInOrder) {
    s.Open(s.WriteFile("many.csv", "12,1,2,0\r\n13,3,4,0\r\n14,5,6,0\r\n"));
    ui::Menu(s.form, u"ライン・ポリライン");
    EXPECT_EQ(s.form.Label3.Caption(), u"「測点次」に 0 で入力終了。");
    ui::Type(s.form.edtNumber1, u"12\r13\r14\r0\r");
    EXPECT_EQ(s.form.Selection, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.form.edtNumber1.Text(), u"14");  // the last station moves up
    EXPECT_TRUE(s.form.cmdSend.Focused());
    Press();
    EXPECT_EQ(
        s.Trace(),
        Concat({kCapture,
                {u"-layer\rm\r平面\r\r", u"_Line\r2000,1000\r4000,3000\r6000,5000\r\r", kRestoreLayer, u"<wait 80>"}}));
    EXPECT_EQ(Entities<cadhost::core::LineShape>(u"平面").size(), 2u);
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.PlotKind, 6);
}

// Forty stations with long coordinates make a _PLine too long for one send. Each piece may hold at
// most 255 characters plus the 23 allowed beyond them. Only the last piece ends the command with
// \r\r, and together the pieces must build one polyline of all 40 vertices.
TEST_F(Plot, PolylineOfManyStationsIsSentInPiecesOfAtMost255CharactersAndAVertex) {
    std::string csv;
    for (int i = 1; i <= 40; ++i) {
        csv += "P" + std::to_string(i) + "," + std::to_string(-34500.123 - i) + "," + std::to_string(12800.456 + i) +
               ",0\r\n";
    }
    s.Open(s.WriteFile("long.csv", csv));
    ui::Menu(s.form, u"ライン・ポリライン");
    ui::Click(s.form.butSelect4);  // "ポリライン"
    for (int i = 1; i <= 40; ++i) {
        ui::Type(i == 1 ? s.form.edtNumber1 : s.form.edtNumber2, u"P" + platform::FromUtf8(std::to_string(i)) + u"\r");
    }
    Press();
    Trace sends = s.Trace();
    ASSERT_GT(sends.size(), kCapture.size() + 4);
    // Skips the capture sends and the layer command, and drops the layer restore and its wait at
    // the end.
    Trace pieces(sends.begin() + static_cast<long>(kCapture.size()) + 1, sends.end() - 2);
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(sends[kCapture.size()], u"-layer\rm\r平面\r\r");
    EXPECT_EQ(pieces.front().substr(0, 7), u"_PLine\r");
    std::u16string all;
    for (size_t i = 0; i < pieces.size(); ++i) {
        bool last = i + 1 == pieces.size();
        EXPECT_LE(pieces[i].size(), 255u + 23u);
        EXPECT_EQ(pieces[i].substr(pieces[i].size() - 2) == u"\r\r", last) << i;
        all += pieces[i];
    }
    auto polylines = Entities<cadhost::core::PolylineShape>(u"平面");
    ASSERT_EQ(polylines.size(), 1u);  // the pieces form one polyline
    EXPECT_EQ(std::get<cadhost::core::PolylineShape>(polylines[0]->shape).vertices.size(), 40u);
}

// A chain of a single station still sends _Line with that one vertex and the closing \r\r.
TEST_F(Plot, AChainOfOneStationSendsThatVertexAlone) {
    ui::Menu(s.form, u"ライン・ポリライン");
    ui::Type(s.form.edtNumber1, u"P3\r0\r");
    Press();
    EXPECT_EQ(s.Trace(),
              Concat({kCapture, {u"-layer\rm\r平面\r\r", u"_Line\r21000,11000\r\r", kRestoreLayer, u"<wait 80>"}}));
}

// An unknown name in the chain is reported as soon as it is typed. The next-station box is emptied
// and focused, and the station accepted so far (P3, entry 3) stays selected. An unknown first
// station then clears the whole selection.
TEST_F(Plot, AnUnknownStationInAChainIsRefusedWhereItIsTyped) {
    ui::Menu(s.form, u"ライン・ポリライン");
    ui::Type(s.form.edtNumber1, u"P3\rP7\r");
    EXPECT_EQ(s.Messages(), Trace{u"「P7」の測点は有りません"});
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber2.Focused());
    EXPECT_EQ(s.form.Selection, std::vector<int>{3});
    ui::Type(s.form.edtNumber1, u"X\r");
    EXPECT_TRUE(s.form.Selection.empty());
    EXPECT_TRUE(s.form.edtNumber1.Focused());
}

// With the host CAD stopped, no command reaches it: the transcript holds only eight waits, and
// neither a message nor an error is shown.
TEST_F(Plot, NoCadRunningSendsNothingAndShowsNothing) {
    ui::Menu(s.form, u"単点プロット");
    s.cad.Stop();
    Press();
    EXPECT_EQ(s.Trace(), (Trace{u"<wait 80>", u"<wait 80>", u"<wait 80>", u"<wait 80>", u"<wait 80>", u"<wait 80>",
                                u"<wait 80>", u"<wait 80>"}));
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_TRUE(s.Errors().empty());
}

}  // namespace
