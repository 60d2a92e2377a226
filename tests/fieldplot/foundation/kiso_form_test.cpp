// The foundation window: the pages, the legs, the keys, every message of the
// checks, the settings, and the plan drawn from what was typed.
#include "fieldplot/foundation/kiso_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kiso_session.h"
#include "platform/text.h"
#include "tests/support/settings_file.h"
#include "ui/driver.h"

namespace {

using fieldplot::TfrmKiso;
using foundation_test::KisoSession;
using Texts = std::vector<std::u16string>;

Texts BoxTexts(TfrmKiso& f, int count) {
    Texts out;
    for (int box = 1; box <= count; ++box) {
        out.push_back(f.Box(box).Text());
    }
    return out;
}

// From page 2 to page 3.
void ToPlotPage(TfrmKiso& f) {
    ui::Click(f.cmdNext);
}

struct TypeCase {
    const char16_t* menu;
    const char16_t* caption;
    int boxes;
};

class KisoTypes : public ::testing::TestWithParam<TypeCase> {};

// Each menu item opens the window with its caption, hides the main window, and
// shows the type's boxes on page 2.
TEST_P(KisoTypes, CaptionAndBoxesOfTheType) {
    const TypeCase& c = GetParam();
    KisoSession s;
    bool mainHidden = false;
    int shown = 0;
    std::u16string caption;
    s.steps.push_back([&](TfrmKiso& f) {
        caption = f.Caption();
        mainHidden = !s.form.Visible();
        KisoSession::TowerPage(f);
        for (int box = 1; box <= 15; ++box) {
            shown += f.Box(box).Visible() ? 1 : 0;
        }
    });
    s.Open(c.menu);
    EXPECT_EQ(caption, c.caption);
    EXPECT_TRUE(mainHidden);
    EXPECT_EQ(shown, c.boxes);
    EXPECT_TRUE(s.form.Visible()) << "the main window returns";
}

INSTANTIATE_TEST_SUITE_P(Menu,
                         KisoTypes,
                         ::testing::Values(TypeCase{u"M 基礎", u"鉄塔基礎作図（Ｍ基礎）", 10},
                                           TypeCase{u"MR基礎", u"鉄塔基礎作図（ＭＲ基礎）", 10},
                                           TypeCase{u"L 基礎", u"鉄塔基礎作図（Ｌ基礎）", 11},
                                           TypeCase{u"MRK基礎", u"鉄塔基礎作図（ＭＲＫ基礎）", 11},
                                           TypeCase{u"深礎基礎（１）", u"鉄塔基礎作図（深礎基礎（１））", 11},
                                           TypeCase{u"深礎基礎（２）", u"鉄塔基礎作図（深礎基礎（２））", 15},
                                           TypeCase{u"杭基礎（１本杭）", u"鉄塔基礎作図（１本杭基礎）", 13}));

TEST(Kiso, MenuItemsAreEnabled) {
    KisoSession s;
    for (const ui::MenuItem* item : {&s.form.KisoM1, &s.form.KisoMR1, &s.form.KisoL1, &s.form.KisoMRK1, &s.form.Shinso1,
                                     &s.form.Shinso2, &s.form.Kui1}) {
        EXPECT_TRUE(item->Enabled());
    }
}

// Enter in the last box of leg a moves to leg b, which shows leg a's dimensions
// and "0.000" for its own 片継 and ポスト継; Enter through them moves on to leg c.
TEST(Kiso, LegsTakeOverTheNeighboursDimensions) {
    KisoSession s;
    Texts legB;
    int legAfterB = 0;
    s.steps.push_back(KisoSession::TowerPage);
    s.steps.push_back([&](TfrmKiso& f) {
        KisoSession::EnterBoxes(f, {u"0.3", u"0", u"0", u"0.4", u"0.6", u"3", u"0.5", u"2", u"1", u"0.5"});
        legB = BoxTexts(f, 10);
        EXPECT_TRUE(f.optLegB.Checked());
        for (int box = 1; box <= 10; ++box) {
            ui::Type(f.Box(box), u"\r");
        }
        legAfterB = f.CurrentLeg;
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(legB, (Texts{u"0.300", u"0.000", u"0.000", u"0.400", u"0.600", u"3.000", u"0.500", u"2.000", u"1.000",
                           u"0.500"}));
    EXPECT_EQ(legAfterB, 3);
}

TEST(Kiso, ZeroIsRefusedFromBox4On) {
    KisoSession s;
    std::u16string box4;
    bool box4Focused = false;
    bool box3Focused = false;
    s.steps.push_back(KisoSession::TowerPage);
    s.steps.push_back([&](TfrmKiso& f) {
        ui::Type(f.Edit2, u"0\r");
        box3Focused = f.ActiveControl() == &f.Edit3;
        ui::Type(f.Edit4, u"0\r");
        box4 = f.Edit4.Text();
        box4Focused = f.ActiveControl() == &f.Edit4;
    });
    s.Open(u"M 基礎");
    EXPECT_TRUE(box3Focused) << "片継 may be 0";
    EXPECT_EQ(box4, u"");
    EXPECT_TRUE(box4Focused);
}

// Where Enter refuses a dimension of 0 it compares the number: "0.0", "0.000" (as a
// leg left empty shows) and "00" are emptied like "0".
TEST(Kiso, EveryZeroIsRefusedFromBox4On) {
    for (const char16_t* zero : {u"0", u"0.0", u"0.000", u"00", u"0."}) {
        KisoSession s;
        std::u16string box5;
        bool box5Focused = false;
        s.steps.push_back(KisoSession::TowerPage);
        s.steps.push_back([&](TfrmKiso& f) {
            ui::Type(f.Edit5, std::u16string(zero) + u"\r");
            box5 = f.Edit5.Text();
            box5Focused = f.ActiveControl() == &f.Edit5;
        });
        s.Open(u"M 基礎");
        EXPECT_EQ(box5, u"") << platform::ToUtf8(zero);
        EXPECT_TRUE(box5Focused) << platform::ToUtf8(zero);
    }
}

// A dimension of 0 that reached a leg without Enter ("0.0" left by the leg's button,
// or "0.000" as a leg left empty shows it) is refused by "プロット" with the
// foundation message, and page 2 will open on that leg; nothing is drawn.
TEST(Kiso, ALegWithADimensionOfZeroIsRefused) {
    KisoSession s;
    int leg = 0;
    s.steps.push_back([&](TfrmKiso& f) {
        KisoSession::TowerPage(f);
        KisoSession::PadLegs(f);
        ui::Click(f.optLegB);
        ui::SetText(f.Edit6, u"0.0");
        ui::Click(f.optLegD);
        ToPlotPage(f);
        s.hp.transcript.Clear();
        ui::Click(f.cmdNext);
        leg = f.CurrentLeg;
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(s.Messages(), (Texts{u"基礎条件を正しく入力して下さい。"}));
    EXPECT_TRUE(s.Sends().empty());
    EXPECT_EQ(leg, 2);
}

// Page 3 entered again with the face section chosen checks the face choice of the
// current leg, as entering it does (leg d: "a脚 - d脚"), not "c脚 - d脚".
TEST(Kiso, ReturningToPage3KeepsTheFaceChoiceOfTheLeg) {
    KisoSession s;
    bool adChecked = false;
    bool cdChecked = true;
    bool faceChecked = false;
    s.steps.push_back([&](TfrmKiso& f) {
        KisoSession::TowerPage(f);
        KisoSession::PadLegs(f);
        ui::Click(f.cmdNext);
        ui::Click(f.optFace);
        ui::Click(f.cmdBack);
        ui::Click(f.cmdNext);
        adChecked = f.optAD.Checked();
        cdChecked = f.optCD.Checked();
        faceChecked = f.optFace.Checked();
    });
    s.Open(u"M 基礎");
    EXPECT_TRUE(faceChecked);
    EXPECT_TRUE(adChecked);
    EXPECT_FALSE(cdChecked);
}

TEST(Kiso, KeysLetThroughANumberOnly) {
    KisoSession s;
    Texts typed;
    s.steps.push_back([&](TfrmKiso& f) {
        ui::Type(f.Edit1, u"-1.2.5a-");
        ui::Type(f.Edit2, u"-3x.5");
        typed = BoxTexts(f, 2);
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(typed, (Texts{u"-1.25", u"3.5"}));
}

// Next and Back: page 1 shows the stored tower values again, page 3 the scale and
// the view options; the focus goes to box 1, on page 3 to "プロット".
TEST(Kiso, PagesForwardAndBack) {
    KisoSession s;
    Texts page1Again;
    std::u16string plotCaption;
    std::u16string scale;
    bool plotFocused = false;
    bool diagonalChoicesEnabled = true;
    s.steps.push_back(KisoSession::TowerPage);
    s.steps.push_back([&](TfrmKiso& f) {
        ui::Click(f.cmdNext);
        plotCaption = f.cmdNext.Caption();
        scale = f.Edit1.Text();
        plotFocused = f.ActiveControl() == &f.cmdNext;
        diagonalChoicesEnabled = f.optCA.Enabled();
        ui::Click(f.cmdBack);
        ui::Click(f.cmdBack);
        page1Again = BoxTexts(f, 3);
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(plotCaption, u"プロット");
    EXPECT_EQ(scale, u"1");
    EXPECT_TRUE(plotFocused);
    EXPECT_FALSE(diagonalChoicesEnabled) << "the plan needs no section choice";
    EXPECT_EQ(page1Again, (Texts{u"4.000", u"8.000", u"20.000"}));
}

// The tower values outlive the window, their boxes start empty; the foundation
// values start again from nothing.
TEST(Kiso, SecondOpeningKeepsTheTowerValues) {
    KisoSession s;
    s.steps.push_back(KisoSession::TowerPage);
    s.Open(u"M 基礎");
    Texts secondPage1;
    s.steps.push_back([&](TfrmKiso& f) {
        secondPage1 = BoxTexts(f, 3);
        ui::Click(f.cmdNext);
        ui::Click(f.cmdNext);
        ui::Click(f.cmdNext);
    });
    s.hp.transcript.Clear();
    s.Open(u"M 基礎");
    EXPECT_EQ(secondPage1, (Texts{u"", u"", u""}));
    EXPECT_EQ(s.Messages(), (Texts{u"基礎条件を正しく入力して下さい。"})) << "not the tower message";
}

struct CheckCase {
    const char* name;
    std::function<void(TfrmKiso&)> steps;
    std::u16string message;
    int legAfter;
};

class KisoChecks : public ::testing::TestWithParam<CheckCase> {};

// Every check of "プロット": its message, nothing sent to the CAD, page 3 kept.
TEST_P(KisoChecks, MessageAndNothingDrawn) {
    const CheckCase& c = GetParam();
    KisoSession s;
    int page = 0;
    int leg = 0;
    s.steps.push_back([&](TfrmKiso& f) {
        s.hp.transcript.Clear();
        c.steps(f);
        page = f.Page;
        leg = f.CurrentLeg;
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(s.Messages(), (Texts{c.message}));
    EXPECT_TRUE(s.Sends().empty());
    EXPECT_EQ(page, 3);
    EXPECT_EQ(leg, c.legAfter);
}

void ToPlot(TfrmKiso& f) {
    ui::Click(f.cmdNext);
    ui::Click(f.cmdNext);
}

INSTANTIATE_TEST_SUITE_P(
    Plot,
    KisoChecks,
    ::testing::Values(
        CheckCase{"NoTower",
                  [](TfrmKiso& f) {
                      ui::Click(f.cmdNext);
                      KisoSession::PadLegs(f);
                      ToPlot(f);
                  },
                  u"鉄塔条件を正しく入力して下さい。", 4},
        CheckCase{"MissingRow",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::EnterBoxes(f, {u"0", u"0", u"0", u"0.4", u"0.6", u"3", u"0.5", u"2", u"1"});
                      ToPlot(f);
                  },
                  u"基礎条件を正しく入力して下さい。", 1},
        CheckCase{"LegCWithoutPostTsugi",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::PadLegs(f);
                      ui::Click(f.optLegC);
                      ui::SetText(f.Edit3, u"");
                      ui::Click(f.optLegD);
                      f.PostTsugiEntered[3] = false;  // as on a fresh leg c
                      ToPlot(f);
                  },
                  u"基礎条件を正しく入力して下さい。", 3},
        CheckCase{"ScaleZero",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::PadLegs(f);
                      ui::Click(f.cmdNext);
                      ui::SetText(f.Edit1, u"0");
                      ui::Click(f.cmdNext);
                  },
                  u"縮尺を正しく入力して下さい。", 4},
        CheckCase{"LengthenedPillarOfNoHeight",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::PadLegs(f);
                      ui::Click(f.optLegB);
                      ui::SetText(f.Edit3, u"0.5");
                      ui::SetText(f.Edit7, u"0");
                      ui::SetText(f.Edit8, u"0");
                      ui::Click(f.optLegA);
                      ToPlot(f);
                  },
                  u"b脚：ポスト継が有る時は H1 と H2 の合計を 0 にできません。b脚の H1、H2 を正しく入力して下さい。",
                  2},
        CheckCase{"StubOfNoHeight",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::PadLegs(f);
                      ui::Click(f.optLegD);
                      for (fieldplot::LegInput* leg : {&f.Input.Legs[4]}) {
                          leg->H[1] = leg->H[2] = leg->H[3] = 0;
                      }
                      ui::SetText(f.Edit7, u"");
                      ui::SetText(f.Edit8, u"");
                      ui::SetText(f.Edit9, u"");
                      ToPlot(f);
                  },
                  u"d脚：H1、H2、H3 とポスト継の合計が 0 です。d脚の H1、H2、H3、ポスト継 を正しく入力して下さい。", 4},
        CheckCase{"ScaleSoSmallTheDrawingIsBeyondTheCad",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::PadLegs(f);
                      ui::Click(f.cmdNext);
                      ui::SetText(f.Edit1, u"0." + std::u16string(299, u'0') + u"1");
                      ui::Click(f.cmdNext);
                  },
                  u"縮尺の値では作図できません（座標や寸法が±1兆を超えます）。縮尺を正しく入力して下さい。", 4},
        CheckCase{"LegDimensionBeyondTheCad",
                  [](TfrmKiso& f) {
                      KisoSession::TowerPage(f);
                      KisoSession::PadLegs(f);
                      ui::Click(f.optLegB);
                      ui::SetText(f.Edit6, u"10000000000000");
                      ui::Click(f.optLegA);
                      ToPlot(f);
                  },
                  u"b脚の寸法の値では作図できません（座標や寸法が±1兆を超えます）。b脚の寸法を正しく入力して下さい。",
                  2}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A box that holds no number: the platform's conversion error ends the page change.
TEST(Kiso, NotANumberEndsThePageChange) {
    KisoSession s;
    int page = 0;
    s.steps.push_back([&](TfrmKiso& f) {
        ui::Type(f.Edit1, u"4");
        ui::Type(f.Edit2, u".");
        ui::Click(f.cmdNext);
        page = f.Page;
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(s.Errors().size(), 1u);
    EXPECT_EQ(page, 1);
}

// The whole way: the plan of a pad foundation drawn at the picked point.
TEST(Kiso, PlotDrawsThePlan) {
    KisoSession s;
    s.cad.Picks().QueuePoint(0, 0);
    s.steps.push_back([&](TfrmKiso& f) {
        KisoSession::TowerPage(f);
        KisoSession::PadLegs(f);
        ui::Click(f.cmdNext);
        s.hp.transcript.Clear();
        ui::Click(f.cmdNext);
    });
    s.Open(u"M 基礎");
    const Texts sends = s.Sends();
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_NE(std::find(sends.begin(), sends.end(), u"_RECTANG\r2850,-2850\r5850,-5850\r"), sends.end());
    EXPECT_EQ(sends.back(), u"CELWEIGHT\r-1\r");
}

// Where the picked point takes the drawing beyond what the CAD takes, nothing of it
// is sent and the CAD's settings stay: after the captures and the pick, no command.
TEST(Kiso, ADrawingBeyondTheCadAtThePickedPointIsNotSent) {
    KisoSession s;
    s.cad.Picks().QueuePoint(999999999000, 0);
    s.steps.push_back([&](TfrmKiso& f) {
        KisoSession::TowerPage(f);
        KisoSession::PadLegs(f);
        ui::Click(f.cmdNext);
        s.hp.transcript.Clear();
        ui::Click(f.cmdNext);
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(s.Messages(),
              (Texts{u"縮尺の値では作図できません（座標や寸法が±1兆を超えます）。縮尺を正しく入力して下さい。"}));
    const Texts sends = s.Sends();
    ASSERT_FALSE(sends.empty());
    EXPECT_EQ(sends.back(), u"COPYHIST\r") << "the pick's capture is the last send";
    EXPECT_EQ(std::count_if(sends.begin(), sends.end(), [](const std::u16string& t) { return t.starts_with(u"_"); }), 1)
        << "only the snap setting";
    EXPECT_TRUE(s.Drawing().Entities().empty());
}

// The window's size is kept per page (page 2 apart for types 1–4 and 5–7) and
// written with its place when it closes.
TEST(Kiso, SettingsKeys) {
    KisoSession s(true, "[frmKiso]\r\nTop=40\r\nLeft=50\r\nHeight_1=400\r\nWidth_1=380\r\nHeight_3=500\r\n");
    int width1 = 0;
    int height3 = 0;
    s.steps.push_back([&](TfrmKiso& f) {
        width1 = f.Width();
        KisoSession::TowerPage(f);
        ui::Resize(f, 480, 600);
        ui::Click(f.cmdNext);
        height3 = f.Height();
    });
    s.Open(u"深礎基礎（１）");
    EXPECT_EQ(width1, 380);
    EXPECT_EQ(height3, 500);
    auto key = [&](const char16_t* name) { return kndr_test::ReadSetting(s.hp, u"frmKiso", name); };
    EXPECT_EQ(key(u"Top"), u"40");
    EXPECT_EQ(key(u"Left"), u"50");
    EXPECT_EQ(key(u"Height_1"), u"400");
    EXPECT_EQ(key(u"Height_2B"), u"600");
    EXPECT_EQ(key(u"Width_2B"), u"480");
    EXPECT_EQ(key(u"Height_2A"), u"540");
    EXPECT_EQ(key(u"Height_3"), u"500");
    EXPECT_EQ(key(u"Width_3"), u"470");
}

// A resize lays the page out again at the same fractions.
TEST(Kiso, ResizeRelaysThePage) {
    KisoSession s;
    int left = 0;
    int width = 0;
    s.steps.push_back([&](TfrmKiso& f) {
        ui::Resize(f, 616, 500);
        left = f.Edit1.Left();
        width = f.ClientWidth();
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(width, 600);
    EXPECT_EQ(left, 432);  // 0.72 W
}

TEST(Kiso, NoCadSaysSoAndPlotsNothing) {
    KisoSession s(false);
    s.hp.transcript.Clear();
    s.steps.push_back([&](TfrmKiso& f) {
        KisoSession::TowerPage(f);
        KisoSession::PadLegs(f);
        ui::Click(f.cmdNext);
        ui::Click(f.cmdNext);
    });
    s.Open(u"M 基礎");
    EXPECT_EQ(s.Messages(), (Texts{u"IJCAD を起動して下さい。"}));
    EXPECT_TRUE(s.Sends().empty());
    EXPECT_TRUE(s.Errors().empty());
}

}  // namespace
