// Scenarios of the main window's calculations and files (tests/data/fieldplot/main)
// played in the session runner, asserted on their transcripts: what the host was
// sent, the messages the user read, the files the tool wrote and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main_session.h"
#include "scenario_play.h"

namespace {

namespace fs = std::filesystem;

using fieldplot_test::Count;

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// Plays tests/data/fieldplot/main/NAME; the transcript and the files below the
// session's C:\Users\Public\Documents.
class Scenario : public fieldplot_test::ScenarioTest {
  protected:
    void Play(const char* name) { PlayData(fs::path("fieldplot") / "main" / name); }
    // A file the tool wrote to C:\Users\Public\Documents\NAME.
    std::string Written(const char* name) {
        for (const auto& e : fs::recursive_directory_iterator(root / "session")) {
            if (e.path().filename() == name) {
                std::ifstream in(e.path(), std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return {};
    }
    // Where the tool's message with this text begins; npos when it never showed.
    size_t MessageAt(const std::string& text) const {
        return jsonl.find("\"ev\":\"message\",\"caption\":\"Kandoria2025\",\"text\":\"" + text + "\"");
    }
    // The last sends before position `at` are `sends`, in this order.
    void ExpectSendsJustBefore(size_t at, const std::vector<std::string>& sends) const {
        size_t end = at;
        for (auto it = sends.rbegin(); it != sends.rend(); ++it) {
            const size_t send = jsonl.rfind("\"ev\":\"send\"", end);
            ASSERT_NE(send, std::string::npos);
            const std::string expected = "\"ev\":\"send\",\"text\":\"" + *it + "\"";
            EXPECT_EQ(jsonl.compare(send, expected.size(), expected), 0) << jsonl.substr(send, 120);
            end = send - 1;
        }
    }
};

// 180 degrees apart in decimals: nothing added or drawn; saved and read back, the
// list has the file's nine stations.
TEST_F(Scenario, LinesHalfATurnApartAddNothing) {
    Play("kouten-half-turn.scn");
    const std::string saved = Written("half-turn.sim");
    EXPECT_EQ(Count(saved, "A01,"), 9u);
    EXPECT_FALSE(Has(saved, "A01,   10,"));
    EXPECT_EQ(Count(jsonl, "\"text\":\"_POINT\\r"), 9u);  // the plot of the file read back only
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
}

TEST_F(Scenario, MixedCaseNamesAreFoundAsWrittenAndInFullWidth) {
    Play("mixed-case-names.scn");
    EXPECT_EQ(Count(jsonl, "\"text\":\"-layer\\rm\\rWarikomi\\r\\r\""), 4u);  // 10.5 and 11, twice
    EXPECT_EQ(Count(jsonl, "\\r150\\r\\r11\\r\""), 2u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
}

TEST_F(Scenario, ACrossingWithoutHeightIsDrawnAndSavedWithoutOne) {
    Play("kouten-no-height.scn");
    EXPECT_TRUE(Has(jsonl, "\"text\":\"_POINT\\r15000,0,0\\r\""));
    EXPECT_FALSE(Has(jsonl, "\"text\":\"_-layer\\rm\\rH\\r\\r"));
    EXPECT_TRUE(Has(Written("no-height.sim"), "A01,   10,1         ,      0.000000,     15.000000,          ,\r\n"));
    EXPECT_TRUE(Has(jsonl, "\"text\":\"測点「1」には地盤高が無いため、割込計算に使えません。"));
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 1u);
}

// Ground heights of more digits than a double carries (1e14 with three decimals): the
// plot that would label them and the crossing whose height follows them are refused
// before anything is sent, naming the stations; without height labels the stations
// are plotted.
TEST_F(Scenario, HeightsNoDrawnTextCanShowAreRefusedBeforeTheFirstSend) {
    Play("heights-beyond-digits.scn");
    const auto unwritable = [](const std::string& input) {
        return input + "の値では作図する数値が文字になりません（数値でないか、15 桁を超えます）。" + input +
               "を確かめて下さい。";
    };
    const size_t plot = MessageAt(unwritable("測点「N」の地盤高"));
    const size_t crossing = MessageAt(unwritable("測点「N」「H」の地盤高"));
    ASSERT_NE(plot, std::string::npos);
    ASSERT_NE(crossing, std::string::npos);
    EXPECT_EQ(Count(jsonl.substr(0, crossing), "\"ev\":\"send\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 2u);
    EXPECT_EQ(Count(jsonl, "\"text\":\"_POINT\\r"), 5u) << "the plot without heights";
    EXPECT_FALSE(Has(jsonl, "\"text\":\"_-layer\\rm\\rH\\r\\r")) << "no height label";
}

TEST_F(Scenario, ManyMarksAreAskedForAndTooManyRefused) {
    Play("warikomi-many-marks.scn");
    EXPECT_EQ(Count(jsonl, "\"ev\":\"send\""), 0u) << "asked and refused before the first send";
    EXPECT_TRUE(Has(jsonl,
                    "\"text\":\"割込計算のマークが 99904 個になります（約 134 分かかります）。続けますか？\","
                    "\"buttons\":\"YesNo\",\"answer\":\"No\""));
    EXPECT_TRUE(Has(jsonl, "\"text\":\"割込計算のマークが 1199904 個になり、1000000 個を超えるため計算できません。"));
    EXPECT_TRUE(Has(jsonl,
                    "\"text\":\"割込計算のマークが 199807 個になります（約 267 分かかります）。続けますか？\","
                    "\"buttons\":\"YesNo\",\"answer\":\"No\""));
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 3u);
    EXPECT_FALSE(Has(jsonl, "Warikomi"));
    EXPECT_FALSE(Has(jsonl, "割込計算終了"));
}

// Refused pairs, exclusions not typed and a network without an edge are told, and
// the CAD is sent nothing: not even the capture of its layer and colour.
TEST_F(Scenario, ChecksComeBeforeTheFirstSend) {
    Play("checks-before-sends.scn");
    EXPECT_EQ(Count(jsonl, "\"ev\":\"send\""), 0u);
    const char* const told[] = {"同じ座標値です。やり直してください。", "測点「N」には地盤高が無いため",
                                "除外する項目の頭文字をカンマで区切って入力して下さい",
                                "0.7mを超え25m未満の距離に隣の測点がある測点が無いため", "割込計算終了\""};
    size_t at = 0;
    for (const char* text : told) {
        at = jsonl.find(std::string("\"ev\":\"message\",\"caption\":\"Kandoria2025\",\"text\":\"") + text, at);
        EXPECT_NE(at, std::string::npos) << text;
    }
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 5u);
    EXPECT_TRUE(Has(jsonl, "{\"ev\":\"state\",\"name\":\"Label3\",\"text\":\"割込計算終了： 辺 0 本、マーク 0 個\""));
}

// Five minutes of waits for the stations and a little less for the marks; the colour
// and layer put back (160 ms) make both longer, and both are asked for.
TEST_F(Scenario, TheQuestionCountsTheClosingSteps) {
    Play("estimate-with-closing.scn");
    EXPECT_TRUE(Has(jsonl,
                    "\"caption\":\"確認\",\"text\":\"測点 1875 点をプロットします（約 6 分かかります）。続けますか？\","
                    "\"buttons\":\"YesNo\",\"answer\":\"No\""));
    EXPECT_TRUE(
        Has(jsonl,
            "\"caption\":\"確認\",\"text\":\"割込計算のマークが 3749 個になります（約 6 分かかります）。続けますか？\","
            "\"buttons\":\"YesNo\",\"answer\":\"No\""));
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 2u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"send\""), 0u);
}

// The user's Esc during the captures stops the action it was pressed in before its
// first unit, after which the closing steps run whole; one pressed during the closing
// steps of a pair leaves the next pair alone.
TEST_F(Scenario, AnEscBelongsToTheActionItWasPressedIn) {
    Play("escape-in-capture.scn");
    const size_t plot = MessageAt("中止しました。（94 件中 0 件）");
    const size_t pair = MessageAt("中止しました。（23 件中 0 件）");
    ASSERT_NE(plot, std::string::npos);
    ASSERT_NE(pair, std::string::npos);
    ExpectSendsJustBefore(plot, {"_Z\\r_A\\r", "-COLOR\\rByLayer\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r"});
    ExpectSendsJustBefore(pair, {"-COLOR\\rByLayer\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r"});
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 2u) << "the two pairs after them run to their end";
    EXPECT_EQ(Count(jsonl, "\"text\":\"_POINT\\r"), 0u) << "no station drawn";
    EXPECT_EQ(Count(jsonl, "\"text\":\"-TEXT\\r"), 2u * 12u) << "the labels 48 … 59 of the two whole pairs";
}

// The last unit's count is shown before the busy text goes: 94 stations, 23 marks
// of a pair, the 50 marks over the 17 edges of the network round the tower.
TEST_F(Scenario, TheCountShowsTheLastUnit) {
    Play("progress-to-the-end.scn");
    EXPECT_TRUE(Has(jsonl, "\"name\":\"Label1\",\"text\":\"単点プロット中 94 / 94（Esc で中止）\""));
    EXPECT_TRUE(Has(jsonl, "\"name\":\"Label3\",\"text\":\"割込計算中： マーク 23 / 23（Esc で中止）\""));
    EXPECT_TRUE(
        Has(jsonl, "\"name\":\"Label3\",\"text\":\"割込計算中： 辺 17 / 17 本、マーク 50 / 50（Esc で中止）\""));
}

TEST_F(Scenario, SmallTexts) {
    Play("small-texts.scn");
    EXPECT_TRUE(Has(jsonl, "\"text\":\"「測点２」に測点名を入力して下さい。\""));
    EXPECT_FALSE(Has(jsonl, "「0」の測点は有りません"));
    EXPECT_TRUE(Has(jsonl, "\"text\":\"0.7mを超え25m未満の距離に隣の測点がある測点が無いため"));
    EXPECT_TRUE(Has(jsonl, "割込計算終了： 辺 0 本、マーク 0 個"));
}

TEST_F(Scenario, OpeningAnotherFileAsksForTheAddedStation) {
    Play("open-after-kouten.scn");
    EXPECT_EQ(Count(jsonl, "\"text\":\"交点計算でDATAが更新されています。\\r\\n   保存しますか？\""), 2u);
    EXPECT_TRUE(Has(jsonl, "\"answer\":\"Cancel\""));
    EXPECT_TRUE(Has(jsonl, "{\"ev\":\"state\",\"name\":\"edtNumber1\",\"text\":\"B1\""));
    EXPECT_EQ(Count(jsonl, "\"kind\":\"open\""), 2u);   // the first, then after No
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 2u);  // closing asks nothing
}

TEST_F(Scenario, AShapeOfNoSizeIsRefusedBeforeAnythingIsSent) {
    Play("shape-of-no-size.scn");
    const size_t circle = jsonl.find("\"text\":\"直径が 0 以下です。");
    const size_t square = jsonl.find("\"text\":\"一辺が 0 以下です。");
    ASSERT_NE(circle, std::string::npos) << jsonl;
    ASSERT_NE(square, std::string::npos) << jsonl;
    EXPECT_EQ(jsonl.find("\"ev\":\"send\""), jsonl.find("\"ev\":\"send\"", square)) << "a send before a refusal";
    EXPECT_EQ(Count(jsonl, "\"text\":\"_CIRCLE\\r"), 1u);
    EXPECT_FALSE(Has(jsonl, "D\\r0\\r"));
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
}

TEST_F(Scenario, ANameWithACommaRoundTripsAsCsvAndIsRefusedAsSima) {
    Play("comma-name.scn");
    EXPECT_TRUE(Has(jsonl, "\"text\":\"測点「A,B」の名前にカンマ（,）が有るため、SIMA形式では保存できません。"));
    EXPECT_EQ(Written("comma-name.sim"), "");
    EXPECT_EQ(Written("comma-name-saved.csv"),
              "\"A,B\"     ,      1.000000,      2.000000,     3.000,\r\n"
              "P2        ,      4.000000,      5.000000,     6.000,\r\n");
    EXPECT_TRUE(Has(jsonl, "\"text\":\"_POINT\\r2000,1000,0\\r\""));
    EXPECT_TRUE(Has(jsonl, "\\r100\\r\\rA,B\\r\""));  // its name, whole
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
}

// Saved in the comma form under a SIMA file's name, the list reads back whole and is
// saved again in the form it was read in.
TEST_F(Scenario, TheCommaFormReadsBackUnderASimaName) {
    Play("comma-form-as-sim.scn");
    EXPECT_EQ(Count(jsonl, "\"text\":\"_POINT\\r"), 9u);
    const std::string saved = Written("comma-form.sim");
    EXPECT_EQ(saved.rfind("B1        ,      0.000000,      0.000000,    10.000,\r\n", 0), 0u) << saved;
    EXPECT_EQ(Count(saved, "\r\n"), 9u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
}

// Back from the foundation window, the intersection mode has its リセット again.
TEST_F(Scenario, ResetIsBackAfterTheFoundationWindow) {
    Play("reset-after-foundation.scn");
    EXPECT_TRUE(Has(jsonl, "{\"ev\":\"state\",\"name\":\"cmdReset\",\"text\":\"リセット\",\"visible\":true"));
    EXPECT_TRUE(Has(jsonl, "{\"ev\":\"state\",\"name\":\"edtNumber1\",\"text\":\"\",\"visible\":true"));
}

// Long actions stopped by Esc ("escape after N" sends): nothing more is drawn, the
// settings captured first come back, and only then the user reads how far it came.
struct EscapeCase {
    const char* scenario;
    const char* stopMessage;
    std::vector<std::string> lastSends;  // the closing steps, just before the message
    const char* progress;                // a progress text painted meanwhile, or ""
};

class LongActionStops : public Scenario, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(LongActionStops, ByEscClosesAndTells) {
    const EscapeCase& c = GetParam();
    Play(c.scenario);
    const size_t at = MessageAt(c.stopMessage);
    ASSERT_NE(at, std::string::npos) << jsonl.substr(jsonl.size() > 3000 ? jsonl.size() - 3000 : 0);
    EXPECT_EQ(jsonl.find("\"ev\":\"send\"", at), std::string::npos) << "a send after the stop";
    ExpectSendsJustBefore(at, c.lastSends);
    if (*c.progress != 0) {
        EXPECT_TRUE(Has(jsonl, c.progress));
    }
    EXPECT_FALSE(Has(jsonl, "割込計算終了"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions,
    LongActionStops,
    ::testing::Values(
        EscapeCase{"long-escape-plot.scn",
                   "中止しました。（94 件中 3 件）",
                   {"_Z\\r_A\\r", "-COLOR\\rByLayer\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r"},
                   ""},
        EscapeCase{"long-escape-marks.scn",
                   "中止しました。（99904 件中 10 件）",
                   {"-COLOR\\rByLayer\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r"},
                   "\"name\":\"Label3\",\"text\":\"割込計算中： マーク 6 / 99904（Esc で中止）\""},
        EscapeCase{"long-escape-network.scn",
                   "中止しました。（199807 件中 16 件）",
                   {"-COLOR\\rByLayer\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r"},
                   "\"name\":\"Label3\",\"text\":\"割込計算中： 辺 1 / 3 本、マーク 12 / 199807（Esc で中止）\""},
        EscapeCase{"long-escape-section.scn",
                   "中止しました。（4 件中 1 件）",
                   {"_-layer\\rm\\r点名\\r\\r-TEXT\\rJ\\rBL\\r1100,1750\\r800\\r\\rNo.1\\r", "CELTYPE\\rByLayer\\r",
                    "CELTSCALE\\r1\\r", "-layer\\rm\\r断面\\r\\r", "CELWEIGHT\\r-1\\r"},
                   ""},
        EscapeCase{"long-escape-foundation.scn",
                   "中止しました。（13 件中 3 件）",
                   {"-LAYER\\rm\\r0\\r\\n\\r\\r", "CELTYPE\\rByLayer\\r", "CELTSCALE\\r1\\r", "CELWEIGHT\\r-1\\r"},
                   ""},
        // the shaft's polyline goes in two sends: the stop falls after its end
        EscapeCase{"long-escape-deep-diagonal.scn",
                   "中止しました。（19 件中 9 件）",
                   {"-4831.11831820431,-4500\\r\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r", "CELTYPE\\rByLayer\\r",
                    "CELTSCALE\\r1\\r", "CELWEIGHT\\r-1\\r"},
                   ""}));

}  // namespace
