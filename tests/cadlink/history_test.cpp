/*
 * Drives the command-history helpers against a FakeCad on a headless platform. Each test scripts
 * how the fake reacts to the text sent to it, through reactions, onCommand and its history. The
 * test then checks the values parsed back, the order of sends in the transcript, and that the
 * clipboard ends empty. The fixture's SteppingClock runs onYield at each yield of the code under
 * test, which by default steps the fake, so prompt-waiting loops advance without real time. Some
 * tests replace onYield to close the CAD or destroy its text window partway through.
 */
#include "cadlink/history.h"

#include <gtest/gtest.h>

#include "fake_cad.h"
#include "platform/conversion.h"
#include "platform/headless/services.h"

namespace cadlink {
namespace {

using platform::headless::HeadlessPlatform;
using testing::FakeCad;
using testing::SteppingClock;
using testing::TempRoot;

// Member order matters. Each member is built from those declared above it, so moving one up would
// use an object before it is constructed.
class HistoryTest : public ::testing::Test {
  protected:
    TempRoot root;
    HeadlessPlatform platform{root.Path()};
    SteppingClock clock{platform.clock};
    CadLink cad{platform.desktop, clock, platform.dialogs, u"KndrSansya2025"};
    FakeCad ijcad{platform.desktop};

    void SetUp() override {
        // Without this step the fake would never move past the prompt the code under test is
        // waiting on.
        clock.onYield = [this] { ijcad.Step(); };
    }
    // Only transcript entries tagged "send" are returned, in the order they were sent.
    std::vector<std::u16string> Sends() const { return platform.transcript.Texts("send"); }
};

// ---- ReadHistoryAfter

TEST_F(HistoryTest, ReadHistoryAfterTakesTheTextBehindTheLastPrompt) {
    platform.desktop.SetClipboardText(u"a:1\r\nb: a:2\r\na:3 rest");
    // The "a:" inside "b: a:2" counts as a prompt too. Only the text after the final "a:" is
    // returned, and reading leaves the clipboard empty.
    EXPECT_EQ(ReadHistoryAfter(cad, u"a:"), u"3 rest");
    EXPECT_EQ(platform.desktop.ClipboardText(), u"");
}

TEST_F(HistoryTest, ReadHistoryAfterWithoutThePromptGivesTheWholeText) {
    platform.desktop.SetClipboardText(u"no prompt here");
    EXPECT_EQ(ReadHistoryAfter(cad, u"点を指定:"), u"no prompt here");
    platform.desktop.SetClipboardText(u"text ends with 点を指定:");
    // A prompt at the very end leaves nothing after it.
    EXPECT_EQ(ReadHistoryAfter(cad, u"点を指定:"), u"");
    // The second read emptied the clipboard, so this third read also gives an empty result.
    EXPECT_EQ(ReadHistoryAfter(cad, u"点を指定:"), u"");  // empty clipboard
}

TEST_F(HistoryTest, ReadHistoryAfterWalksPromptsFromTheFront) {
    // Overlapping prompts are cut one after the other, from the first occurrence on.
    platform.desktop.SetClipboardText(u"xaaay");
    // Cutting after the first "aa" (positions 1–2) leaves "ay", which contains no further "aa".
    // Taking the last occurrence instead would have given "y".
    EXPECT_EQ(ReadHistoryAfter(cad, u"aa"), u"ay");
}

// ---- PickPoint

constexpr char16_t kPickHistory[] = u"コマンド: ID\r\n点を指定:  X = 12.3456     Y = 78.9012     Z = 0.0000\r\n";

TEST_F(HistoryTest, PickPointReadsXAndYAfterTheUserPicked) {
    // PickPoint sends ID, waits while the pick prompt shows, then sends COPYHIST and reads X and Y
    // after the prompt. The two yields counted below match the two prompt entries here.
    ijcad.reactions[u"ID\r"] = {{u"点を指定: ", u"点を指定: "}, kPickHistory};
    double x = -1;
    double y = -1;
    PickPoint(cad, x, y);
    EXPECT_EQ(x, 12.3456);
    EXPECT_EQ(y, 78.9012);
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{u"ID\r", u"COPYHIST\r"}));
    EXPECT_EQ(clock.yields, 2);
    // The CAD's main window must be brought to the front for the user to pick.
    EXPECT_EQ(platform.desktop.Foreground(), ijcad.main);
    EXPECT_EQ(platform.desktop.ClipboardText(), u"");
}

TEST_F(HistoryTest, PickPointUsesTheLastPick) {
    // The earlier pick at (1, 2) is still in the history. Reading after the last prompt lets the
    // new pick win, and forms such as 1E3 and 9 are accepted.
    ijcad.history = u"コマンド: ID\r\n点を指定:  X = 1.0000     Y = 2.0000     Z = 0.0000\r\n";
    ijcad.reactions[u"ID\r"] = {{u"点を指定: "}, u"コマンド: ID\r\n点を指定:  X = -5.5     Y = 1E3     Z = 9\r\n"};
    double x = 0;
    double y = 0;
    PickPoint(cad, x, y);
    EXPECT_EQ(x, -5.5);
    EXPECT_EQ(y, 1000);
}

TEST_F(HistoryTest, CancelledPickRaisesTheConversionError) {
    // A cancel marker stands where the coordinates would be.
    ijcad.reactions[u"ID\r"] = {{u"点を指定: "}, u"コマンド: ID\r\n点を指定: *キャンセル*\r\n"};
    double x = 3;
    double y = 4;
    EXPECT_THROW(PickPoint(cad, x, y), platform::ConversionError);
    // Both values keep their old contents, so they are assigned only after both numbers parse.
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST_F(HistoryTest, PickPointWithoutCadLeavesTheValues) {
    ijcad.Close();
    double x = 3;
    double y = 4;
    // With the CAD closed, PickPoint neither throws nor sends anything.
    PickPoint(cad, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_TRUE(Sends().empty());
}

TEST_F(HistoryTest, PickPointEndsWhenTheCadClosesDuringThePick) {
    ijcad.reactions[u"ID\r"] = {{u"点を指定: ", u"点を指定: ", u"点を指定: "}, kPickHistory};
    // The first yield closes the CAD, so only ID is sent, COPYHIST never follows, and the values
    // stay as they were.
    clock.onYield = [this] { ijcad.Close(); };
    double x = 3;
    double y = 4;
    PickPoint(cad, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(Sends(), std::vector<std::u16string>{u"ID\r"});
}

// ---- GetCurrentSetting

struct SettingCase {
    const char16_t* name;
    // The text placed in the fake's history for the query.
    const char16_t* history;  // what the CAD prints for the query
    const char16_t* result;
};

class CurrentSettingTest : public HistoryTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(CurrentSettingTest, CutsTheAnswer) {
    // A query is the setting name followed by two carriage returns; COPYHIST must come after it.
    std::u16string command = std::u16string(GetParam().name) + u"\r\r";
    ijcad.reactions[command] = {{}, GetParam().history};
    EXPECT_EQ(GetCurrentSetting(cad, GetParam().name), GetParam().result);
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{command, u"COPYHIST\r"}));
    EXPECT_EQ(platform.desktop.ClipboardText(), u"");
}

// The rows show each setting's cut. -LWEIGHT gives ByLayer or ByBlock when present, otherwise the
// text between the colon and "mm", spaces kept. -LINETYPE gives the text between double quotes,
// and -COLOR the first <…> pair. With no "<", the -COLOR cut starts right after the prompt, like
// ExtractBetween's missing-start case below. -LAYER gives the text up to the options prompt. A
// missing end marker gives an empty result in each case.
INSTANTIATE_TEST_SUITE_P(
    Answers,
    CurrentSettingTest,
    ::testing::Values(
        SettingCase{u"-LWEIGHT", u"コマンド: -LWEIGHT\r\n現在の線の太さ: 0.25 mm\r\n線の太さを入力 <0.25>:", u" 0.25 "},
        SettingCase{u"-LWEIGHT", u"現在の線の太さ: ByLayer\r\n線の太さを入力 <ByLayer>:", u"ByLayer"},
        SettingCase{u"-LWEIGHT", u"現在の線の太さ: ByBlock\r\n", u"ByBlock"},
        SettingCase{u"-LWEIGHT", u"現在の線の太さ: 既定\r\n", u""},
        SettingCase{u"-LINETYPE", u"現在の線種: \"DASHED\"\r\nオプションを入力 [?/作成(C)/ロード(L)/現在(S)]:",
                    u"DASHED"},
        SettingCase{u"-LINETYPE", u"現在の線種: \"ByLayer\r\n", u""},
        SettingCase{u"-COLOR", u"オブジェクトの既定の色を入力 [真の色(T)/カラーブック(CO)] <BYLAYER>: ", u"BYLAYER"},
        SettingCase{u"-COLOR", u"オブジェクトの既定の色を入力 <1 (赤)>: <x> ", u"1 (赤)"},
        SettingCase{u"-COLOR", u"オブジェクトの既定の色を入力: 7>", u": 7"},
        SettingCase{u"-COLOR", u"オブジェクトの既定の色を入力 <赤", u""},
        SettingCase{u"-LAYER", u"現在の画層: \"平面\"\r\nオプションを入力 [?/作成(M)/設定(S)]:", u"\"平面\"\r\n"},
        SettingCase{u"-LAYER", u"現在の画層:  0  オプションを入力", u"0  "},
        SettingCase{u"-LAYER", u"現在の画層: 0\r\n", u""}));

TEST_F(HistoryTest, TriangleToolCopyKnowsNoLayer) {
    ijcad.reactions[u"-LAYER\r\r"] = {{}, u"現在の画層: 0\r\nオプションを入力"};
    // Under KnownSettings::LineSettingsOnly a well-formed -LAYER answer still gives an empty
    // result, while -COLOR is parsed as usual.
    EXPECT_EQ(GetCurrentSetting(cad, u"-LAYER", KnownSettings::LineSettingsOnly), u"");
    EXPECT_EQ(platform.desktop.ClipboardText(), u"");
    ijcad.reactions[u"-COLOR\r\r"] = {{}, u"オブジェクトの既定の色を入力 <7>:"};
    EXPECT_EQ(GetCurrentSetting(cad, u"-COLOR", KnownSettings::LineSettingsOnly), u"7");
}

TEST_F(HistoryTest, UnknownSettingIsEmpty) {
    EXPECT_EQ(GetCurrentSetting(cad, u"-STYLE"), u"");
    // An unknown setting is still sent and its history copied; only the result is empty.
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{u"-STYLE\r\r", u"COPYHIST\r"}));
    EXPECT_EQ(platform.desktop.ClipboardText(), u"");
}

TEST_F(HistoryTest, SettingWithoutCadIsEmptyAndSendsNothing) {
    ijcad.Close();
    EXPECT_EQ(GetCurrentSetting(cad, u"-LAYER"), u"");
    // With no CAD, not even the query is sent.
    EXPECT_TRUE(Sends().empty());
}

TEST_F(HistoryTest, SettingWithoutTextWindowIsEmpty) {
    platform.desktop.DestroyWindow(ijcad.textWindow);
    ijcad.reactions[u"-COLOR\r\r"] = {{}, u"オブジェクトの既定の色を入力 <7>:"};
    EXPECT_EQ(GetCurrentSetting(cad, u"-COLOR"), u"");
    // The query goes out, but with the text window gone no COPYHIST follows and the result is
    // empty.
    EXPECT_EQ(Sends(), std::vector<std::u16string>{u"-COLOR\r\r"});
}

// ---- LineweightToCelweight

struct CelweightCase {
    const char16_t* lineweight;
    const char16_t* celweight;
};

class LineweightToCelweightTest : public ::testing::TestWithParam<CelweightCase> {};

// Millimetres become hundredths as integer text, with surrounding spaces ignored; 0.3 gives "30".
// ByLayer maps to -1 and ByBlock to -2.
TEST_P(LineweightToCelweightTest, Hundredths) {
    EXPECT_EQ(LineweightToCelweight(GetParam().lineweight), GetParam().celweight);
}

INSTANTIATE_TEST_SUITE_P(Values,
                         LineweightToCelweightTest,
                         ::testing::Values(CelweightCase{u" 0.25 ", u"25"},
                                           CelweightCase{u"0.3", u"30"},
                                           CelweightCase{u" 0.35 ", u"35"},
                                           CelweightCase{u"2.11", u"211"},
                                           CelweightCase{u"0", u"0"},
                                           CelweightCase{u"ByLayer", u"-1"},
                                           CelweightCase{u"ByBlock", u"-2"}));

TEST(LineweightToCelweightTest, NoNumberRaises) {
    // An empty text and a text without a number both raise instead of returning a default.
    EXPECT_THROW((void)LineweightToCelweight(u""), platform::ConversionError);
    EXPECT_THROW((void)LineweightToCelweight(u"既定"), platform::ConversionError);
}

// ---- CaptureList

TEST_F(HistoryTest, CaptureListAnswersPausesAndCopiesTheHistory) {
    constexpr char16_t kContinue[] = u"続けるには［Enter］キーを押してください:   ";
    // The fake shows the selection prompt twice and then the continue prompt.
    ijcad.reactions[u"LIST\r"] = {{u"オブジェクトを選択: ", u"オブジェクトを選択: ", kContinue}, u""};
    // onCommand appends the listing when LIST arrives. When the bare return arrives it appends the
    // rest and clears the prompts, ending the listing.
    ijcad.onCommand = [&](const std::u16string& text) {
        if (text == u"LIST\r") {
            ijcad.history += u"コマンド: LIST\r\nオブジェクトを選択: 1 個を検出\r\n線分 画層: 0\r\n";
        } else if (text == u"\r") {
            ijcad.history += u"終点: X=10.0000  Y=0.0000  Z=0.0000\r\n";
            ijcad.lineTexts.clear();  // the listing runs to its end
        }
    };
    clock.onYield = [this] {
        // The user selects; the CAD then pauses at its continue prompt.
        if (ijcad.lineTexts.size() > 1) {
            ijcad.lineTexts.pop_front();
        }
    };
    CaptureList(cad);
    // The return answers the pause and two COPYHIST sends follow. The history read afterwards
    // holds the output of both the LIST and the return.
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{u"LIST\r", u"\r", u"COPYHIST\r", u"COPYHIST\r"}));
    EXPECT_EQ(ReadHistoryAfter(cad, u"コマンド: LIST"),
              u"\r\nオブジェクトを選択: 1 個を検出\r\n線分 画層: 0\r\n終点: X=10.0000  Y=0.0000  Z=0.0000\r\n");
}

TEST_F(HistoryTest, CaptureListCopiesOnceMoreWhenTheCommandLineGoes) {
    ijcad.reactions[u"LIST\r"] = {{u"オブジェクトを選択: "}, u""};
    // The text window vanishes on the first yield, so no return is sent and only one COPYHIST
    // follows LIST.
    clock.onYield = [this] { platform.desktop.DestroyWindow(ijcad.textWindow); };
    CaptureList(cad);
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{u"LIST\r", u"COPYHIST\r"}));
}

// ---- ExtractBetween

struct ExtractCase {
    const char16_t* start;
    const char16_t* end;
    const char16_t* text;
    const char16_t* result;
    const char16_t* rest;
};

class ExtractBetweenTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractBetweenTest, CutsAndShortens) {
    // ExtractBetween returns the text between start and end. It shortens text in place so that it
    // begins right after start, even when end is missing.
    std::u16string text = GetParam().text;
    EXPECT_EQ(ExtractBetween(GetParam().start, GetParam().end, text), GetParam().result);
    EXPECT_EQ(text, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Listings,
                         ExtractBetweenTest,
                         ::testing::Values(ExtractCase{u"X=", u"Y=", u"点: X=12.5  Y=3  Z=0", u"12.5",
                                                       u"12.5  Y=3  Z=0"},
                                           ExtractCase{u"Y=", u"Z=", u"12.5  Y=3  Z=0", u"3", u"3  Z=0"},
                                           // end right at the front: nothing
                                           ExtractCase{u"X=", u"Y=", u"X=Y=1", u"", u"Y=1"},
                                           // end missing: nothing, but the text is still shortened
                                           ExtractCase{u"X=", u"Q=", u"a X= 1", u"", u" 1"},
                                           // start missing: one character less than its length is dropped
                                           ExtractCase{u"始点:", u"終点", u"abcdef 終点", u"cdef", u"cdef 終点"},
                                           ExtractCase{u"\r\n", u"画層:", u"1 個\r\n  ポリライン  画層: 0",
                                                       u"ポリライン", u"  ポリライン  画層: 0"}));

TEST(ExtractBetweenTest, ConsecutiveCallsWalkThroughAListing) {
    std::u16string listing = u"点: X=1.0 Y=2.0 Z=0\r\n点: X=3.0 Y=4.0 Z=0\r\n";
    std::vector<std::u16string> values;
    // Each cut leaves the text beginning at the value just read. The next "Y=" search therefore
    // finds the same point's Y, and the next "X=" finds the following point.
    for (int i = 0; i < 2; ++i) {
        values.push_back(ExtractBetween(u"X=", u"Y=", listing));
        values.push_back(ExtractBetween(u"Y=", u"Z=", listing));
    }
    EXPECT_EQ(values, (std::vector<std::u16string>{u"1.0", u"2.0", u"3.0", u"4.0"}));
}

}  // namespace
}  // namespace cadlink
