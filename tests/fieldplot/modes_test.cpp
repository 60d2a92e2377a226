// The mode layouts of the main window: captions, what shows, the action button's
// caption and place, and the unit choice.
#include <gtest/gtest.h>

#include <functional>

#include "main_session.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace {

using fieldplot::TfrmMain;
using fieldplot_test::MainSession;

// One row per mode of the window. `enter` switches the mode, and `kind` is the PlotKind it must
// leave. A nullptr caption in `labels`, `group`, `checks` or `radios` means that control must be
// hidden; any other text means it shows with exactly that caption.
struct ModeCase {
    const char* name;
    std::function<void(TfrmMain&)> enter;
    int kind;
    const char16_t* caption;
    // nullptr: hidden
    const char16_t* labels[4];
    // When `group` is nullptr, the `checks` and `radios` of the row are never compared, because
    // the test only looks inside a shown group.
    const char16_t* group;
    const char16_t* checks[2];
    const char16_t* radios[4];
    int boxes;  // edtNumber1 … edtNumber<boxes> show
    const char16_t* send;
    // Compared as one whole rectangle, so a move or a resize of the action button both fail the
    // case.
    ui::Rect sendBounds;  // left, top, right, bottom
    // Whether cmdReset is visible; among the rows only the intersection mode shows it.
    bool reset;
};

// gtest calls this overload to print a parameter, so a failing case is reported by its name
// instead of as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

// At the default size 454 × 241.
const ModeCase kModes[] = {
    {"single points",
     [](TfrmMain& f) { ui::Menu(f, u"単点プロット"); },
     1,
     u"Kandoria2025 (単点プロット)",
     {nullptr, nullptr, nullptr, nullptr},
     u"プロット項目選択",
     {u"測点名", u"地盤高"},
     {u"m", u"mm", nullptr, nullptr},
     0,
     u"単点プロット",
     {295, 31, 295 + 91, 31 + 34},
     false},
    {"circles",
     [](TfrmMain& f) { ui::Menu(f, u"丸・正方形プロット"); },
     2,
     u"Kandoria2025 (丸・正方形プロット)",
     {u"直径", u"測点", u"（単位： mm ）", nullptr},
     u"丸・正方形選択",
     {u"十字有り", nullptr},
     {nullptr, nullptr, u"丸", u"正方形"},
     2,
     u"了解",
     {182, 12, 182 + 45, 12 + 34},
     false},
    {"lines",
     [](TfrmMain& f) { ui::Menu(f, u"ライン・ポリライン"); },
     6,
     u"Kandoria2025 (ライン・ポリラインプロット)",
     {u"測点１", u"測点次", u"「測点次」に 0 で入力終了。", nullptr},
     u"直線・ポリライン選択",
     {nullptr, nullptr},
     {nullptr, nullptr, u"直線", u"ポリライン"},
     2,
     u"了解",
     {182, 12, 182 + 45, 12 + 34},
     false},
    {"two-point interpolation",
     [](TfrmMain& f) { f.Warikomi1Click(); },
     8,
     u"Kandoria2025 (割込計算)",
     {u"測点１", u"測点２", u"", nullptr},
     nullptr,
     {nullptr, nullptr},
     {nullptr, nullptr, nullptr, nullptr},
     2,
     u"了解",
     {182, 12, 182 + 45, 12 + 34},
     false},
    {"automatic interpolation",
     [](TfrmMain& f) { f.AutoWarikomi1Click(); },
     9,
     u"Kandoria2025 (全体自動割込計算)",
     {u"除外する測点名の頭文字をカンマ区切りで入力", nullptr, nullptr, nullptr},
     u"割込計算選択",
     {u"杭・鋲を除外する", u"ラインを入れ確認"},
     {u"m", u"mm", nullptr, nullptr},
     1,
     u"割込計算開始",
     {295, 31, 295 + 91, 31 + 34},
     false},
    {"intersection",
     [](TfrmMain& f) { f.Kouten1Click(); },
     10,
     u"Kandoria2025 (交点計算)",
     {u"基線１", u"基線２", u"測点１", u"測点２"},
     nullptr,
     {nullptr, nullptr},
     {nullptr, nullptr, nullptr, nullptr},
     4,
     u"了解",
     {182, 31, 182 + 68, 31 + 34},
     true},
};

class ModeTest : public ::testing::TestWithParam<ModeCase> {};

// A control passes when it is visible exactly if `text` is non-null, and then carries that
// caption. SCOPED_TRACE tags every failure in here with the control's name.
void ExpectShown(const ui::Control& c, const char16_t* text) {
    SCOPED_TRACE(platform::ToUtf8(c.Name()));
    EXPECT_EQ(c.Visible(), text != nullptr);
    if (text != nullptr) {
        EXPECT_EQ(c.Caption(), text);
    }
}

// Each mode is entered only after a two-station file has been opened through the session.
TEST_P(ModeTest, LayoutOfTheMode) {
    const ModeCase& m = GetParam();
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\nP2,4,5,6\r\n"));
    m.enter(s.form);
    TfrmMain& f = s.form;
    EXPECT_EQ(f.PlotKind, m.kind);
    EXPECT_EQ(f.Caption(), m.caption);
    const ui::Label* labels[] = {&f.Label1, &f.Label2, &f.Label3, &f.Label4};
    for (int i = 0; i < 4; ++i) {
        ExpectShown(*labels[i], m.labels[i]);
    }
    ExpectShown(f.PlotSelect, m.group);
    // Check boxes and radio buttons sit in the group, so they are compared only when the row
    // expects the group to show.
    if (m.group != nullptr) {
        ExpectShown(f.chkName, m.checks[0]);
        ExpectShown(f.chkJiban, m.checks[1]);
        const ui::RadioButton* radios[] = {&f.butSelect1, &f.butSelect2, &f.butSelect3, &f.butSelect4};
        for (int i = 0; i < 4; ++i) {
            ExpectShown(*radios[i], m.radios[i]);
        }
    }
    const ui::Edit* boxes[] = {&f.edtNumber1, &f.edtNumber2, &f.edtNumber3, &f.edtNumber4};
    for (int i = 0; i < 4; ++i) {
        // Box i shows exactly when i < boxes. For example, boxes = 2 shows edtNumber1 and
        // edtNumber2 and hides the other two.
        EXPECT_EQ(boxes[i]->Visible(), i < m.boxes) << i;
    }
    EXPECT_TRUE(f.cmdSend.Showing());
    EXPECT_EQ(f.cmdSend.Caption(), m.send);
    EXPECT_EQ(f.cmdSend.BoundsRect(), m.sendBounds);
    EXPECT_TRUE(f.cmdCancel.Showing());
    EXPECT_EQ(f.cmdCancel.Caption(), u"閉じる");
    EXPECT_EQ(f.cmdReset.Visible(), m.reset);
    // The quit button keeps one place in every mode at the default size.
    EXPECT_EQ(f.cmdQuit.BoundsRect(), (ui::Rect{295, 133, 295 + 91, 133 + 34}));
    // every control of the mode lies inside the window's client area
    for (const ui::Control* c : f.Controls()) {
        if (c->Visible()) {
            // The right edge (Left + Width) and the bottom edge (Top + Height) of every visible
            // control must not pass the client area. The control's name is added to the message.
            EXPECT_LE(c->Left() + c->Width(), f.ClientWidth()) << platform::ToUtf8(c->Name());
            EXPECT_LE(c->Top() + c->Height(), f.ClientHeight()) << platform::ToUtf8(c->Name());
        }
    }
}

// Runs LayoutOfTheMode once for each row of kModes.
INSTANTIATE_TEST_SUITE_P(MainWindow, ModeTest, ::testing::ValuesIn(kModes));

// After cancel, PlotKind is 0, the caption keeps only its trailing space, and cmdQuit is the only
// visible control of the whole form.
TEST(Modes, TheCancelButtonReturnsToTheEmptyWindow) {
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\n"));
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::Click(s.form.cmdCancel);
    EXPECT_EQ(s.form.PlotKind, 0);
    EXPECT_EQ(s.form.Caption(), u"Kandoria2025 ");
    for (const ui::Control* c : s.form.Controls()) {
        EXPECT_EQ(c->Visible(), c == &s.form.cmdQuit) << platform::ToUtf8(c->Name());
    }
}

// butSelect1 sets UnitMode to 1. A resize lays the mode out again, which sets UnitMode back to 2
// and checks butSelect2. At 500 × 260 the send button moves from its default 295, 31 (91 × 34) to
// 325, 34 (100 × 36).
TEST(Modes, TheSinglePointModeGoesBackToMillimetresWheneverItIsLaidOut) {
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\n"));
    ui::Menu(s.form, u"単点プロット");
    ui::Click(s.form.butSelect1);
    EXPECT_EQ(s.form.UnitMode, 1);
    ui::Resize(s.form, 500, 260);
    EXPECT_EQ(s.form.UnitMode, 2);
    EXPECT_TRUE(s.form.butSelect2.Checked());
    EXPECT_EQ(s.form.cmdSend.BoundsRect(), (ui::Rect{325, 34, 325 + 100, 34 + 36}));
}

// The unit chosen in single-point mode carries into the circle mode. Label3 gives the m hint
// instead of the mm one listed in kModes, and UnitMode stays 1.
TEST(Modes, TheUnitHintFollowsTheUnitChosenBefore) {
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\n"));
    ui::Menu(s.form, u"単点プロット");
    ui::Click(s.form.butSelect1);
    ui::Menu(s.form, u"丸・正方形プロット");
    EXPECT_EQ(s.form.Label3.Caption(), u"（単位： m ）");
    EXPECT_EQ(s.form.UnitMode, 1);
}

// "\r" in the typed text acts as Enter. An unknown second name gives one message, empties only
// that box and leaves focus there. Four known names then fill BaseLine1/2 and CrossStation1/2 with
// the station numbers 1–4 and move focus to cmdSend. Reset clears all four boxes.
TEST(Modes, IntersectionBoxesNameAnUnknownStationAndKeepTheOtherBox) {
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\nP2,4,5,6\r\nP3,7,8,9\r\nP4,1,1,1\r\n"));
    s.form.Kouten1Click();
    EXPECT_EQ(s.form.SurveyList.Capacity(), 10);
    ui::Type(s.form.edtNumber1, u"P1\rQ9\r");
    EXPECT_EQ(s.Messages(), std::vector<std::u16string>{u"「Q9」の測点は有りません"});
    EXPECT_EQ(s.form.edtNumber1.Text(), u"P1");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber2.Focused());
    ui::Type(s.form.edtNumber2, u"P2\rP3\rP4\r");
    EXPECT_EQ(s.form.BaseLine1, 1);
    EXPECT_EQ(s.form.BaseLine2, 2);
    EXPECT_EQ(s.form.CrossStation1, 3);
    EXPECT_EQ(s.form.CrossStation2, 4);
    EXPECT_TRUE(s.form.cmdSend.Focused());
    ui::Click(s.form.cmdReset);
    for (const ui::Edit* box : {&s.form.edtNumber1, &s.form.edtNumber2, &s.form.edtNumber3, &s.form.edtNumber4}) {
        EXPECT_EQ(box->Text(), u"");
    }
}

// After the unknown Q1, only one message appears. The P1 typed next leaves both boxes empty, and
// focus stays on edtNumber1.
TEST(Modes, AnUnknownFirstBaseStationEmptiesBothBoxes) {
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\n"));
    s.form.Kouten1Click();
    ui::Type(s.form.edtNumber1, u"Q1\rP1\r");
    EXPECT_EQ(s.Messages(), std::vector<std::u16string>{u"「Q1」の測点は有りません"});
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
}

// A bare Enter keeps focus on the box it was typed in. Text followed by Enter keeps the text and
// moves focus to the next box.
TEST(Modes, EnterInAnEmptyBoxDoesNothingAndIsNeverTyped) {
    MainSession s;
    s.Open(s.WriteFile("r.csv", "P1,1,2,3\r\n"));
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::Type(s.form.edtNumber1, u"\r");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
    ui::Type(s.form.edtNumber1, u"1.5\r");
    EXPECT_EQ(s.form.edtNumber1.Text(), u"1.5");
    EXPECT_TRUE(s.form.edtNumber2.Focused());
}

}  // namespace
