// "全体自動割込計算" in the main window: the check lines and marks of every edge in
// the order the edges are added, the exclusions, the messages, the progress shown
// during the run.
#include <gtest/gtest.h>

#include <variant>

#include "main_session.h"
#include "tests/support/trace.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using kndr_test::Concat;
using Trace = std::vector<std::u16string>;

// Station 1 (never part of the network) far away; A → B runs 8 m north rising
// 10.2 → 11.2; K1 east of them at A's height. The network: A–B, then A–K1 (B–K1 is a
// side of the first triangle and is never added).
const char kStations[] =
    "A01,1,BM,5000,5000,0,\r\n"
    "A01,2,A,0,0,10.2,\r\n"
    "A01,3,B,8,0,11.2,\r\n"
    "A01,4,K1,4,9,10.2,\r\n";

const Trace& kCapture = fieldplot_test::kCaptureSends;
const Trace& kRestore = fieldplot_test::kRestoreSends;
// Drawing in millimetres: east is x, north is y.
const Trace kLineAB{u"-layer\rm\rTemp\r\r", u"_LINE\r0,0\r0,8000\r\r"};
const Trace kLineAK{u"-layer\rm\rTemp\r\r", u"_LINE\r0,0\r9000,4000\r\r"};
// 10.5 at 2.4 m from A, 11 at 6.4 m; A–K1 is level and has none.
const Trace kMarksAB{u"-layer\rm\rWarikomi\r\r",
                     u"-COLOR\rYellow\r",
                     u"<wait 80>",
                     u"_LINE\r100,2400\r-100,2400\r\r_LINE\r0,2500\r0,2300\r\r",
                     u"-layer\rm\rWarikomi\r\r",
                     u"-COLOR\rCyan\r",
                     u"<wait 80>",
                     u"_LINE\r100,6400\r-100,6400\r\r_LINE\r0,6500\r0,6300\r\r",
                     u"-TEXT\r100,6500\r150\r\r11\r"};

constexpr char16_t kFinished[] = u"割込計算終了";

// Records the caption of a label each time it is painted at once.
class PaintRecorder : public ui::ControlPeer {
  public:
    explicit PaintRecorder(ui::Control& c) : control_(c) { c.SetPeer(this); }
    ~PaintRecorder() override { control_.SetPeer(nullptr); }
    void PaintNow() override { painted.push_back(control_.Caption()); }
    std::vector<std::u16string> painted;

  private:
    ui::Control& control_;
};

class Network : public ::testing::Test {
  protected:
    MainSession s;
    void SetUp() override {
        s.Open(s.WriteFile("field.sim", kStations));
        ui::Menu(s.form, u"全体自動割込計算");
    }
    void Press() {
        s.hp.transcript.Clear();
        ui::Click(s.form.cmdSend);
    }
    size_t Lines(std::u16string_view layer) {
        size_t n = 0;
        for (const auto& e : s.Drawing().Entities()) {
            n += !e.erased && std::holds_alternative<cadhost::core::LineShape>(e.shape) && e.props.layer == layer;
        }
        return n;
    }
};

TEST_F(Network, CheckLinesAndMarksFollowTheEdgesInOrder) {
    ui::Click(s.form.chkJiban);  // "ラインを入れ確認"
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kLineAB, kMarksAB, kLineAK, kRestore}));
    EXPECT_EQ(s.Messages(), (Trace{kFinished}));
    EXPECT_EQ(Lines(u"Temp"), 2u);
    EXPECT_EQ(s.form.Label3.Caption(), u"割込計算終了： 辺 2 本、マーク 2 個");
    EXPECT_TRUE(s.form.Label3.Visible());
}

TEST_F(Network, WithoutCheckLinesOnlyTheMarks) {
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kMarksAB, kRestore}));
    EXPECT_EQ(Lines(u"Temp"), 0u);
}

TEST_F(Network, ExcludedStationsStayOutAndAreTakenBackNextTime) {
    ui::Click(s.form.chkName);  // "杭・鋲を除外する"
    ui::Click(s.form.chkJiban);
    ui::Type(s.form.edtNumber1, u"K");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kLineAB, kMarksAB, kRestore}));
    ui::Click(s.form.chkName);
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kLineAB, kMarksAB, kLineAK, kRestore}));
}

TEST_F(Network, ExclusionAskedForWithoutLettersStopsBeforeDrawing) {
    ui::Click(s.form.chkName);
    Press();
    EXPECT_EQ(s.Trace(), kCapture) << "nothing drawn, nothing restored";
    EXPECT_EQ(s.Messages(), (Trace{u"除外する項目の頭文字をカンマで区切って入力して下さい"}));
}

TEST_F(Network, NoStationWithANeighbourSaysSoAndFinishes) {
    ui::Click(s.form.chkName);
    ui::Type(s.form.edtNumber1, u"A,B");  // K1 alone is left
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kRestore}));
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_NE(s.Messages()[0].find(u"0.7mを超え25m未満"), std::u16string::npos);
    EXPECT_EQ(s.Messages()[1], kFinished);
}

TEST_F(Network, ProgressIsPaintedAfterEveryEdge) {
    PaintRecorder progress(s.form.Label3);
    Press();
    EXPECT_EQ(progress.painted,
              (Trace{u"割込計算の網を作成中…", u"割込計算中： 辺 1 / 2 本、マーク 0 個",
                     u"割込計算中： 辺 2 / 2 本、マーク 2 個", u"割込計算終了： 辺 2 本、マーク 2 個"}));
}

}  // namespace
