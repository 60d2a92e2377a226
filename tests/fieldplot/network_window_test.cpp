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
    EXPECT_TRUE(s.Trace().empty()) << "nothing sent";
    EXPECT_EQ(s.Messages(), (Trace{u"除外する項目の頭文字をカンマで区切って入力して下さい"}));
}

// With no edge there is nothing to draw, and nothing is sent.
TEST_F(Network, NoStationWithANeighbourSaysSoAndFinishes) {
    ui::Click(s.form.chkName);
    ui::Type(s.form.edtNumber1, u"A,B");  // K1 alone is left
    Press();
    EXPECT_TRUE(s.Trace().empty());
    EXPECT_EQ(s.form.Label3.Caption(), u"割込計算終了： 辺 0 本、マーク 0 個");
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

// The marks of the whole network are counted once it is built, before the first
// send: above five minutes of waits the user is asked (No: nothing sent);
// above a million, or with a height beyond what the host takes, the run is refused.
struct NetworkLimitCase {
    const char* name;
    const char* heightOfB;
    platform::MessageAnswer answer;
    const char16_t* message;
};

void PrintTo(const NetworkLimitCase& c, std::ostream* os) {
    *os << c.name;
}

class NetworkLimits : public ::testing::TestWithParam<NetworkLimitCase> {};

TEST_P(NetworkLimits, CountedBeforeDrawing) {
    const NetworkLimitCase& c = GetParam();
    MainSession s;
    s.Open(s.WriteFile("tall.sim", std::string("A01,1,BM,5000,5000,0,\r\nA01,2,A,0,0,0,\r\nA01,3,B,8,0,") +
                                       c.heightOfB + ",\r\nA01,4,K1,4,9,0,\r\n"));
    ui::Menu(s.form, u"全体自動割込計算");
    ui::Click(s.form.chkJiban);
    s.hp.dialogs.QueueMessageAnswer(c.answer);
    s.hp.transcript.Clear();
    ui::Click(s.form.cmdSend);
    EXPECT_EQ(s.Messages(), Trace{c.message});
    EXPECT_TRUE(s.Trace().empty()) << "asked before the first send: nothing sent";
}

INSTANTIATE_TEST_SUITE_P(
    Network,
    NetworkLimits,
    ::testing::Values(NetworkLimitCase{"AskedAndDeclined", "5001", platform::MessageAnswer::No,
                                       u"割込計算のマークが 10001 個になります（約 14 分かかります）。続けますか？"},
                      NetworkLimitCase{
                          "TooMany", "600000", platform::MessageAnswer::OK,
                          u"割込計算のマークが 1199999 個になり、1000000 個を超えるため計算できません。\r\n"
                          u"測点の地盤高の差が大きすぎます。地盤高が m 単位で入っているか確かめて下さい。"},
                      NetworkLimitCase{"HeightBeyondTheHost", "10000000000000000", platform::MessageAnswer::OK,
                                       u"地盤高が ±1000000000000 m を超える測点が有るため、割込計算できません。\r\n"
                                       u"測点の地盤高を確かめて下さい。"}),
    [](const ::testing::TestParamInfo<NetworkLimitCase>& info) { return std::string(info.param.name); });

// Exclusions typed by an input method in full width, separated by "、" or "，".
TEST_F(Network, FullWidthExclusionsCount) {
    ui::Click(s.form.chkName);
    ui::Type(s.form.edtNumber1, u"Ｋ，Ｘ");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kMarksAB, kRestore}));
    ui::Click(s.form.chkName);
    ui::Click(s.form.chkName);
    ui::SetText(s.form.edtNumber1, u"Ｘ、ｋ１");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kMarksAB, kRestore}));
}

}  // namespace
