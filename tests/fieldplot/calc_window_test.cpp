// The two calculations of the main window: the levels between two stations and the
// station where a surveyed line crosses the base line, as the host CAD receives
// them, with the boxes, the messages and the list afterwards.
#include <gtest/gtest.h>

#include <variant>

#include "main_session.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using Trace = std::vector<std::u16string>;

// A and B 18 m apart along the east, rising 10.3 → 12.1; C on A's spot; S1 → S2 →
// S3 a surveyed line across the base line A → B at Y 5; 7 → BM parallel to it.
const char kStations[] =
    "A01,1,A,0,0,10.3,\r\n"
    "A01,2,B,0,18,12.1,\r\n"
    "A01,3,C,0,0,15,\r\n"
    "A01,4,S1,-5,5,10,\r\n"
    "A01,5,S2,5,5,12,\r\n"
    "A01,6,S3,15,5,14,\r\n"
    "A01,7,7,3,0,1,\r\n"
    "A01,8,BM,3,10,2,\r\n";

const Trace kCapture{u"_OSNAPCOORD\r2\r", u"-LAYER\r\r", u"COPYHIST\r", u"-COLOR\r\r", u"COPYHIST\r"};
const Trace kRestore{u"-COLOR\rByLayer\r", u"<wait 80>", u"-LAYER\rm\r0\r\n\r\r", u"<wait 80>"};

Trace Concat(std::initializer_list<Trace> parts) {
    Trace out;
    for (const Trace& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

Trace Mark(const std::u16string& colour, const std::u16string& cross, const std::u16string& text = {}) {
    Trace t{u"-layer\rm\rWarikomi\r\r", u"-COLOR\r" + colour + u"\r", u"<wait 80>", cross};
    if (!text.empty()) {
        t.push_back(text);
    }
    return t;
}

class Calc : public ::testing::Test {
  protected:
    MainSession s;
    std::u16string path;
    void SetUp() override {
        path = s.WriteFile("route.sim", kStations);
        s.Open(path);
    }
    void Press() {
        s.hp.transcript.Clear();
        ui::Click(s.form.cmdSend);
    }
    template <class Shape>
    size_t Count(std::u16string_view layer) {
        size_t n = 0;
        for (const auto& e : s.Drawing().Entities()) {
            n += !e.erased && std::holds_alternative<Shape>(e.shape) && e.props.layer == layer;
        }
        return n;
    }
};

TEST_F(Calc, InterpolationMarksEveryHalfMetreBetweenTwoStations) {
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"a\r");  // found by its upper-case form
    ui::Type(s.form.edtNumber2, u"B\r");
    EXPECT_TRUE(s.form.cmdSend.Focused());
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, Mark(u"Yellow", u"_LINE\r2100,0\r1900,0\r\r_LINE\r2000,100\r2000,-100\r\r"),
                                 Mark(u"Cyan", u"_LINE\r7100,0\r6900,0\r\r_LINE\r7000,100\r7000,-100\r\r",
                                      u"-TEXT\r7100,100\r150\r\r11\r"),
                                 Mark(u"Yellow", u"_LINE\r12100,0\r11900,0\r\r_LINE\r12000,100\r12000,-100\r\r"),
                                 Mark(u"Green", u"_LINE\r17100,0\r16900,0\r\r_LINE\r17000,100\r17000,-100\r\r",
                                      u"-TEXT\r17100,100\r150\r\r12\r"),
                                 kRestore}));
    EXPECT_EQ(Count<cadhost::core::LineShape>(u"Warikomi"), 8u);
    EXPECT_EQ(Count<cadhost::core::TextShape>(u"Warikomi"), 2u);
    EXPECT_EQ(s.Drawing().Current().layer, u"0");
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber1.Focused());  // ready for the next pair
    EXPECT_EQ(s.form.PlotKind, 8);
    EXPECT_FALSE(s.form.SurveyList.Modified);
}

// From the higher station the levels fall, and their order with them.
TEST_F(Calc, InterpolationFromTheHigherStation) {
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"B\r");
    ui::Type(s.form.edtNumber2, u"A\r");
    Press();
    Trace t = s.Trace();
    ASSERT_EQ(t.size(), kCapture.size() + 18 + kRestore.size());
    EXPECT_EQ(t[kCapture.size() + 1], u"-COLOR\rGreen\r");
    EXPECT_EQ(t[kCapture.size() + 3], u"_LINE\r17100,0\r16900,0\r\r_LINE\r17000,100\r17000,-100\r\r");
}

TEST_F(Calc, InterpolationOnOneSpotIsRefused) {
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"A\r");
    ui::Type(s.form.edtNumber2, u"C\r");
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"同じ座標値です。やり直してください。"});
    EXPECT_EQ(s.Trace(), Concat({kCapture, kRestore}));
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
}

// A height the file does not give is no height: levels from an invented 0 m would
// be wrong, so the pair is refused, whichever way round it is typed.
TEST_F(Calc, InterpolationRefusesAStationWithoutAHeight) {
    s.Open(s.WriteFile("heights.sim", "A01,1,A,0,0,10.3,\r\nA01,2,N,0,18,,\r\n"));
    ASSERT_FALSE(s.form.SurveyList[2].HasHeight());
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"No.3\rBm1\r");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(s.form.Selection, (std::vector<int>{5, 6}));
    Press();
    EXPECT_EQ(Count<cadhost::core::TextShape>(u"Warikomi"), 1u);  // 10.5 and 11 (with its text)
    EXPECT_EQ(Count<cadhost::core::LineShape>(u"Warikomi"), 4u);

    ui::Type(s.form.edtNumber1, u"Ｎｏ．３\rＢｍ１\r");
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(s.form.Selection, (std::vector<int>{5, 6}));
    s.form.cmdResetClick();
    ui::Type(s.form.edtNumber1, u"bM1\r");
    EXPECT_EQ(s.Messages(), Trace{u"「bM1」の測点は有りません"});
}

// "0" in 測点２ ends nothing here: it is an empty box.
TEST_F(Field, ZeroAsTheSecondStationIsAnEmptyBox) {
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"No.3\r0\r");
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"「測点２」に測点名を入力して下さい。"});
    EXPECT_TRUE(s.Trace().empty());
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber2.Focused());
}

// The crossing with a surveyed line from a station without a height has none: no
// height label, an empty height field when saved, and no levels from it.
TEST_F(Field, ACrossingFromAStationWithoutHeightHasNone) {
    ui::Menu(s.form, u"交点計算");
    ui::Type(s.form.edtNumber1, u"B1\rE2\rN\rH\r");
    Press();
    Trace t = s.Trace();
    ASSERT_EQ(s.form.SurveyList.Count(), 10);
    const fieldplot::SurveyPoint& p = s.form.SurveyList[10];
    EXPECT_FALSE(p.HasHeight());
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 15);
    for (const std::u16string& send : t) {
        EXPECT_EQ(send.find(u"\rH\r"), std::u16string::npos) << "no height label";
    }
    EXPECT_EQ(Count<cadhost::core::PointShape>(u"2DPoint"), 1u);
    EXPECT_EQ(Count<cadhost::core::TextShape>(u"点名"), 1u);

    ui::Menu(s.form, u"上書き保存(&S)");
    EXPECT_NE(s.ReadFile(path).find("A01,   10,1         ,      0.000000,     15.000000,          ,\r\n"),
              std::string::npos);
    s.Open(path);
    EXPECT_FALSE(s.form.SurveyList[10].HasHeight());
    // and the interpolation leaves it out like any station without a height
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"H\r1\r");
    Press();
    EXPECT_EQ(s.Messages().back(), u"測点「1」には地盤高が無いため、割込計算に使えません。\r\n地盤高の有る測点を入力して下さい。");
}

// Levels are counted first. A height typed in millimetres (50000 for 50 m) gives
// about 100,000 marks: the user is asked, and No draws nothing.
TEST_F(Field, ManyMarksAreAskedForFirst) {
    s.Open(s.WriteFile("mm.csv", "P1,0,0,47.857\r\nP2,0,100,50000\r\n"));
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"P1\rP2\r");
    s.hp.dialogs.QueueMessageAnswer(platform::MessageAnswer::No);
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"割込計算のマークが 99904 個になります（約 134 分かかります）。続けますか？"});
    EXPECT_NE(s.hp.transcript.Jsonl().find("\"caption\":\"確認\""), std::string::npos);
    EXPECT_NE(s.hp.transcript.Jsonl().find("\"buttons\":\"YesNo\",\"answer\":\"No\""), std::string::npos);
    EXPECT_EQ(s.Trace(), Concat({kCapture, kRestore}));
}

// Just above the limit for asking, Yes draws every mark.
TEST_F(Field, YesDrawsEveryMark) {
    s.Open(s.WriteFile("tall.csv", "P1,0,0,0\r\nP2,0,100,5000.5\r\n"));
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"P1\rP2\r");
    s.hp.dialogs.QueueMessageAnswer(platform::MessageAnswer::Yes);
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"割込計算のマークが 10001 個になります（約 14 分かかります）。続けますか？"});
    EXPECT_EQ(s.form.Interpolation.Count(), 10001);
    EXPECT_EQ(Count<cadhost::core::TextShape>(u"Warikomi"), 5000u);
}

// Above a million marks, or with a height beyond what the host takes (where half a
// metre is lost and the levels never ended), nothing is asked and nothing drawn.
TEST_F(Field, TooManyMarksOrTooLargeAHeightAreRefused) {
    struct Case {
        const char16_t* pair;
        const char16_t* message;
    };
    s.Open(s.WriteFile("huge.csv", "P1,0,0,0\r\nP2,0,100,600000\r\nP3,0,50,10000000000000000\r\nP4,0,60,10000000000000004\r\n"));
    ui::Menu(s.form, u"２点間での割込計算");
    const Case cases[] = {
        {u"P1\rP2\r",
         u"割込計算のマークが 1200000 個になり、1000000 個を超えるため計算できません。\r\n"
         u"測点の地盤高の差が大きすぎます。地盤高が m 単位で入っているか確かめて下さい。"},
        {u"P3\rP4\r",
         u"地盤高が ±1000000000000 m を超える測点が有るため、割込計算できません。\r\n測点の地盤高を確かめて下さい。"},
    };
    for (const Case& c : cases) {
        ui::Type(s.form.edtNumber1, c.pair);
        Press();
        EXPECT_EQ(s.Messages().back(), c.message);
        EXPECT_EQ(s.Trace(), Concat({kCapture, kRestore}));
    }
    EXPECT_EQ(s.Messages().size(), 2u);
}

}  // namespace
