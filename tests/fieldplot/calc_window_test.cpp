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
    EXPECT_TRUE(s.Trace().empty()) << "refused before the first send";
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
}

// A height the file does not give is no height: levels from an invented 0 m would
// be wrong, so the pair is refused, whichever way round it is typed.
TEST_F(Calc, InterpolationRefusesAStationWithoutAHeight) {
    s.Open(s.WriteFile("heights.sim", "A01,1,A,0,0,10.3,\r\nA01,2,N,0,18,,\r\n"));
    ASSERT_FALSE(s.form.SurveyList[2].HasHeight());
    ui::Menu(s.form, u"２点間での割込計算");
    for (const char16_t* pair : {u"A\rN\r", u"N\rA\r"}) {
        ui::Type(s.form.edtNumber1, pair);
        Press();
        EXPECT_EQ(s.Messages(), Trace{u"測点「N」には地盤高が無いため、割込計算に使えません。\r\n"
                                      u"地盤高の有る測点を入力して下さい。"});
        EXPECT_TRUE(s.Trace().empty()) << "refused before the first send";
        EXPECT_EQ(s.form.edtNumber1.Text(), u"");
        EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    }
}

// What the boxes show is what is calculated: a box left empty, or a name typed
// without Enter, is taken as it stands when the button is pressed.
TEST_F(Calc, InterpolationTakesTheBoxesAsTheyStand) {
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"A\r");
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"「測点２」に測点名を入力して下さい。"});
    EXPECT_TRUE(s.Trace().empty());
    EXPECT_TRUE(s.form.edtNumber2.Focused());

    ui::SetText(s.form.edtNumber2, u"Q9");
    Press();
    EXPECT_EQ(s.Messages().back(), u"「Q9」の測点は有りません");
    EXPECT_TRUE(s.Trace().empty());
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");

    ui::SetText(s.form.edtNumber2, u"B");
    Press();
    EXPECT_EQ(s.Trace().size(), kCapture.size() + 18 + kRestore.size());
}

TEST_F(Calc, AnUnknownNameIsRejectedWhileTyping) {
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"Z1\r");
    EXPECT_EQ(s.Messages(), Trace{u"「Z1」の測点は有りません"});
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
}

// The new station: on "2DPoint" in yellow with its name and height; the base line
// stays in its boxes for the next surveyed line.
TEST_F(Calc, IntersectionAddsAndDrawsTheStation) {
    ui::Menu(s.form, u"交点計算");
    ui::Type(s.form.edtNumber1, u"A\rB\rS1\rS2\r");
    EXPECT_TRUE(s.form.cmdSend.Focused());
    Press();
    EXPECT_EQ(s.Trace(),
              Concat({kCapture,
                      {u"-layer\rm\r2DPoint\r\r", u"-COLOR\rYellow\r", u"<wait 80>", u"<wait 50>",
                       u"_POINT\r5000,0,0\r", u"<wait 50>", u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r5100,-250\r100\r\r8\r",
                       u"_-layer\rm\rH\r\r-TEXT\r5100,100\r100\r\r11.000\r"},
                      kRestore}));
    const fieldplot::SurveyList& list = s.form.SurveyList;
    ASSERT_EQ(list.Count(), 9);
    EXPECT_EQ(list[9].Name, u"8");  // after the station named 7; BM is passed over
    EXPECT_EQ(list[9].X, 0);
    EXPECT_EQ(list[9].Y, 5);
    EXPECT_EQ(list[9].Z, 11);
    EXPECT_TRUE(list.Modified);
    EXPECT_EQ(s.form.PlotKind, 10);
    EXPECT_EQ(s.form.edtNumber1.Text(), u"A");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"B");
    EXPECT_EQ(s.form.edtNumber3.Text(), u"");
    EXPECT_EQ(s.form.edtNumber4.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber3.Focused());
    EXPECT_EQ(Count<cadhost::core::PointShape>(u"2DPoint"), 1u);

    // the next surveyed line crosses before its first station; the new station is
    // found by name and named on from the last one
    ui::Type(s.form.edtNumber3, u"S2\rS3\r");
    Press();
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(list[10].Name, u"9");
    EXPECT_EQ(list[10].Z, 11);
    EXPECT_EQ(fieldplot::Get_Search(list, u"8"), 9);

    // the single-point plot leaves the added stations to the drawing they are in
    ui::Menu(s.form, u"単点プロット");
    Press();
    EXPECT_EQ(Count<cadhost::core::PointShape>(u"2DPoint"), 2u + 8u);
}

TEST_F(Calc, TheAddedStationIsSavedAndReadBack) {
    ui::Menu(s.form, u"交点計算");
    ui::Type(s.form.edtNumber1, u"A\rB\rS1\rS2\r");
    Press();
    ui::Menu(s.form, u"上書き保存(&S)");
    EXPECT_FALSE(s.form.SurveyList.Modified);
    std::string saved = s.ReadFile(path);
    EXPECT_NE(saved.find("A01,    9,8         ,      0.000000,      5.000000,    11.000,\r\nA99,"), std::string::npos);

    std::u16string csv = s.WriteFile("copy.csv", "");
    s.hp.dialogs.QueueSaveAnswer({csv, csv, 3});
    ui::Menu(s.form, u"名前を付けて保存");
    EXPECT_NE(s.ReadFile(csv).find("8         ,      0.000000,      5.000000,    11.000,\r\n"), std::string::npos);

    s.Open(path);
    ASSERT_EQ(s.form.SurveyList.Count(), 9);
    EXPECT_EQ(fieldplot::Get_Search(s.form.SurveyList, u"8"), 9);
    EXPECT_TRUE(s.form.SurveyList[9].Present);
    EXPECT_EQ(s.form.SurveyList[9].Z, 11);
}

// Parallel lines, in the same or the opposite direction: nothing is added, drawn or
// said, but closing still asks whether to save.
TEST_F(Calc, ParallelLinesAddNothing) {
    ui::Menu(s.form, u"交点計算");
    for (const char16_t* line : {u"7\rBM\r", u"BM\r7\r"}) {
        ui::Type(s.form.edtNumber1, u"A\rB\r");
        ui::Type(s.form.edtNumber3, line);
        Press();
        EXPECT_EQ(s.Trace(), Concat({kCapture, kRestore}));
        EXPECT_EQ(s.form.SurveyList.Count(), 8);
        EXPECT_TRUE(s.Messages().empty());
        EXPECT_TRUE(s.form.SurveyList.Modified);
        EXPECT_TRUE(s.form.edtNumber3.Focused());
        s.form.cmdResetClick();
    }
    s.hp.dialogs.QueueMessageAnswer(platform::MessageAnswer::No);
    s.form.Close();
    EXPECT_EQ(s.Messages(), Trace{u"交点計算でDATAが更新されています。\r\n   保存しますか？"});
}

// A line through two stations on one spot has no direction.
TEST_F(Calc, IntersectionWithALineOnOneSpotIsRefused) {
    ui::Menu(s.form, u"交点計算");
    ui::Type(s.form.edtNumber1, u"A\rB\rS1\rS1\r");
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"「測点１」と「測点２」が同じ座標値です。やり直してください。"});
    EXPECT_TRUE(s.Trace().empty());
    EXPECT_EQ(s.form.edtNumber1.Text(), u"A");
    EXPECT_EQ(s.form.edtNumber3.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber3.Focused());

    s.form.cmdResetClick();
    ui::Type(s.form.edtNumber1, u"A\rC\rS1\rS2\r");
    Press();
    EXPECT_EQ(s.Messages().back(), u"「基線１」と「基線２」が同じ座標値です。やり直してください。");
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.edtNumber3.Text(), u"S1");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
    EXPECT_EQ(s.form.SurveyList.Count(), 8);
    EXPECT_FALSE(s.form.SurveyList.Modified);
}

TEST_F(Calc, IntersectionNeedsAllFourStations) {
    ui::Menu(s.form, u"交点計算");
    ui::Type(s.form.edtNumber1, u"A\rB\r");
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"「測点１」に測点名を入力して下さい。"});
    EXPECT_TRUE(s.form.edtNumber3.Focused());
    EXPECT_TRUE(s.Trace().empty());
}

// Base line B1 → B2 at 141.009 degrees; T1 → T2 runs back along it from beside it
// (321.009 degrees, 180 apart in decimals, not in binary); No.3 and Bm1 named in
// mixed case; N without a height, H beside it; B1 → E2 runs east.
const char kField[] =
    "A01,1,B1,0,0,10,\r\n"
    "A01,2,B2,-77.7,62.9,11,\r\n"
    "A01,3,T1,12.5,40.25,10,\r\n"
    "A01,4,T2,90.2,-22.65,12,\r\n"
    "A01,5,No.3,-5,5,10.3,\r\n"
    "A01,6,Bm1,5,5,11.2,\r\n"
    "A01,7,N,-5,15,,\r\n"
    "A01,8,H,5,15,12,\r\n"
    "A01,9,E2,0,30,5,\r\n";

class Field : public Calc {
  protected:
    void SetUp() override {
        path = s.WriteFile("field.sim", kField);
        s.Open(path);
    }
};

TEST_F(Field, LinesHalfATurnApartAfterRoundingAddNothing) {
    ui::Menu(s.form, u"交点計算");
    ui::Type(s.form.edtNumber1, u"B1\rB2\rT1\rT2\r");
    Press();
    EXPECT_EQ(s.Trace(), Concat({kCapture, kRestore}));
    EXPECT_EQ(s.form.SurveyList.Count(), 9);
    EXPECT_TRUE(s.Messages().empty());
}

// Names as the route writes them are typed as they are written, or in full width.
TEST_F(Field, MixedCaseAndFullWidthNamesAreFound) {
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
    EXPECT_EQ(s.Messages().back(),
              u"測点「1」には地盤高が無いため、割込計算に使えません。\r\n地盤高の有る測点を入力して下さい。");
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
    EXPECT_TRUE(s.Trace().empty()) << "asked before the first send";
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_TRUE(s.form.edtNumber1.Focused());
}

// Just above the limit for asking, Yes draws every mark.
TEST_F(Field, YesDrawsEveryMark) {
    s.Open(s.WriteFile("tall.csv", "P1,0,0,0\r\nP2,0,100,5001\r\n"));
    ui::Menu(s.form, u"２点間での割込計算");
    ui::Type(s.form.edtNumber1, u"P1\rP2\r");
    s.hp.dialogs.QueueMessageAnswer(platform::MessageAnswer::Yes);
    Press();
    EXPECT_EQ(s.Messages(), Trace{u"割込計算のマークが 10001 個になります（約 14 分かかります）。続けますか？"});
    EXPECT_EQ(s.form.Interpolation.Count(), 10001);
    EXPECT_EQ(Count<cadhost::core::TextShape>(u"Warikomi"), 5000u);  // 1 … 5000
    EXPECT_EQ(Count<cadhost::core::LineShape>(u"Warikomi"), 2u * 10001u);
}

// Above a million marks, or with a height beyond what the host takes (where half a
// metre is lost and the levels never ended), nothing is asked and nothing drawn.
TEST_F(Field, TooManyMarksOrTooLargeAHeightAreRefused) {
    struct Case {
        const char16_t* pair;
        const char16_t* message;
    };
    s.Open(s.WriteFile("huge.csv",
                       "P1,0,0,0\r\nP2,0,100,600000\r\nP3,0,50,10000000000000000\r\nP4,0,60,10000000000000004\r\n"));
    ui::Menu(s.form, u"２点間での割込計算");
    const Case cases[] = {
        {u"P1\rP2\r",
         u"割込計算のマークが 1199999 個になり、1000000 個を超えるため計算できません。\r\n"
         u"測点の地盤高の差が大きすぎます。地盤高が m 単位で入っているか確かめて下さい。"},
        {u"P3\rP4\r",
         u"地盤高が ±1000000000000 m を超える測点が有るため、割込計算できません。\r\n測点の地盤高を確かめて下さい。"},
    };
    for (const Case& c : cases) {
        ui::Type(s.form.edtNumber1, c.pair);
        Press();
        EXPECT_EQ(s.Messages().back(), c.message);
        EXPECT_TRUE(s.Trace().empty()) << "refused before the first send";
        EXPECT_EQ(s.Messages().size(), 1u);
    }
}

}  // namespace
