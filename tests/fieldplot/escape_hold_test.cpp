// The actions of the main window hold the Esc key from their first send to their
// last closing step, and never while a message box is up: every send is made
// while the key is held, every message shows while it is not (the stop message,
// the end of the network), whether the action ran to its end or was stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_session.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using Texts = std::vector<std::u16string>;

// Station 1 far away; A → B 8 m north rising 10.2 → 11.2 (the levels 10.5 and 11);
// K1 east of them at A's height. The network: A–B, then A–K1.
const char kStations[] =
    "A01,1,BM,5000,5000,0,\r\n"
    "A01,2,A,0,0,10.2,\r\n"
    "A01,3,B,8,0,11.2,\r\n"
    "A01,4,K1,4,9,10.2,\r\n";

struct HoldCase {
    const char* name;
    const char16_t* menu;
    const char16_t* typed;  // into edtNumber1, key by key ("" for none)
    int escapeAfter;        // sends after the click, or -1 for no Esc
    Texts messages;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

struct Seen {
    std::string kind;
    bool held;
};

class EscapeHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(EscapeHold, HeldForEverySendAndNoMessage) {
    const HoldCase& c = GetParam();
    MainSession s;
    s.Open(s.WriteFile("field.sim", kStations));
    ui::Menu(s.form, c.menu);
    if (*c.typed != 0) {
        ui::Type(s.form.edtNumber1, c.typed);
    }
    std::vector<Seen> seen;
    s.hp.transcript.Clear();
    s.hp.transcript.OnEvent = [&](const platform::headless::TranscriptEvent& e) {
        seen.push_back({e.kind, s.hp.clock.EscapeHeld()});
    };
    if (c.escapeAfter >= 0) {
        s.hp.clock.EscapeAfterSends(c.escapeAfter);
    }
    ui::Click(s.form.cmdSend);
    s.hp.transcript.OnEvent = nullptr;

    EXPECT_EQ(s.Messages(), c.messages);
    size_t sends = 0;
    for (const Seen& e : seen) {
        if (e.kind == "send") {
            ++sends;
            EXPECT_TRUE(e.held) << "send " << sends << " went out with the Esc key not held";
        } else if (e.kind == "message") {
            EXPECT_FALSE(e.held) << "a message box while the Esc key is held";
        }
    }
    EXPECT_GT(sends, 0u);
    EXPECT_FALSE(s.hp.clock.EscapeHeld()) << "the key is given back";
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow,
    EscapeHold,
    ::testing::Values(HoldCase{"Plot", u"単点プロット", u"", -1, {}},
                      HoldCase{"PlotStopped", u"単点プロット", u"", 8, {u"中止しました。（4 件中 1 件）"}},
                      HoldCase{"Pair", u"２点間での割込計算", u"A\rB\r", -1, {}},
                      HoldCase{"PairStopped", u"２点間での割込計算", u"A\rB\r", 7, {u"中止しました。（2 件中 1 件）"}},
                      HoldCase{"Network", u"全体自動割込計算", u"", -1, {u"割込計算終了"}},
                      HoldCase{"NetworkStopped", u"全体自動割込計算", u"", 7, {u"中止しました。（2 件中 1 件）"}},
                      HoldCase{"Circle", u"丸・正方形プロット", u"2\rA\r", -1, {}}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

}  // namespace
