// Closing with stations added since the last save, and the two save items.
#include <gtest/gtest.h>

#include "main_session.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using platform::MessageAnswer;

// Two stations numbered 1 and 3. The number 2 missing between them is what makes every save below
// write an extra blank record for it.
const char kRoute[] = "A01,1,BM1,1234.5,-56.25,3.1,\r\nA01,3,P3,1,2,3,\r\n";

// The exact bytes a SIMA save of kRoute writes under the name copy.sim: header records, a G00
// record carrying the saved file's base name, one A01 record for each number from 1 to 3, then
// A99. Number 2, absent from the route, is written with a blank name and zero coordinates. Names
// are padded to ten characters, X and Y to fourteen with six decimals, and heights to ten with
// three. The clock line comes from the headless session, so the whole file can be compared byte
// for byte.
const char kSavedSima[] =
    "Z00,******************\x81\x40SIMA-FORMAT\x81\x40"
    "DATA\x81\x40*******************,\r\n"
    "Z00,Kandoria2023,2025/4/1,9:00:00,\r\n"  // the headless clock's start
    "G00,01,copy\r\n"
    "Z00,**********************\x81\x40\x8d\xc0\x95\x57\x83\x66\x81\x5b\x83\x5e\x81\x40**********************,\r\n"
    "A00,\r\n"
    "A01,    1,BM1       ,   1234.500000,    -56.250000,     3.100,\r\n"
    "A01,    2,          ,      0.000000,      0.000000,     0.000,\r\n"
    "A01,    3,P3        ,      1.000000,      2.000000,     3.000,\r\n"
    "A99,\r\n";

// Every test starts with route.sim open and the list marked as changed. Closing and opening
// therefore ask whether to save, unless a test clears the flag itself.
class Closing : public ::testing::Test {
protected:
    MainSession s;
    std::u16string opened;
    void SetUp() override {
        opened = s.WriteFile("route.sim", kRoute);
        s.Open(opened);
        // Modified alone decides whether closing asks. Setting it here puts the question in front
        // of every test without running a calculation.
        s.form.SurveyList.Modified = true;  // as after an intersection
        // Opening has already written to the transcript. Clearing it leaves only what the test
        // itself causes.
        s.hp.transcript.Clear();
    }
};

// Cancel keeps the window visible, the application running and the flag set. The transcript must
// hold the question exactly once, with YesNoCancel buttons and the Cancel answer.
TEST_F(Closing, CancelKeepsTheWindowAndTheStations) {
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Cancel);
    ui::Close(s.form);
    EXPECT_TRUE(s.form.Visible());
    EXPECT_FALSE(s.app.Terminated());
    EXPECT_TRUE(s.form.SurveyList.Modified);
    EXPECT_NE(
        s.hp.transcript.Jsonl().find("{\"ev\":\"message\",\"caption\":\"確認\",\"text\":\"交点計算でDATAが更新されて"
                                     "います。\\r\\n   保存しますか？\",\"buttons\":\"YesNoCancel\","
                                     "\"answer\":\"Cancel\"}"),
        std::string::npos)
        << s.hp.transcript.Jsonl();
}

// No ends the application without showing any save dialog. The opened file is left exactly as
// kRoute wrote it.
TEST_F(Closing, NoClosesWithoutSaving) {
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::No);
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_TRUE(s.hp.transcript.Texts("dialog").empty());
    EXPECT_EQ(s.ReadFile(opened), kRoute);
}

// No save answer is queued, so the dialog counts as cancelled. Closing then stops, although Yes
// was answered.
TEST_F(Closing, YesThenACancelledSaveDialogKeepsTheWindowOpen) {
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);
    ui::Close(s.form);  // the save dialog gets no answer: cancelled
    EXPECT_EQ(s.hp.transcript.Texts("dialog").size(), 1u);
    EXPECT_TRUE(s.form.Visible());
    EXPECT_FALSE(s.app.Terminated());
    EXPECT_TRUE(s.form.SurveyList.Modified);
}

// Filter index 1 is the first entry of the filter string checked below, the SIMA one. The G00
// record takes "copy" from the chosen name, and a successful save clears the flag.
TEST_F(Closing, YesSavesUnderTheChosenNameAndCloses) {
    std::u16string copy = s.WriteFile("copy.sim", "");
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);
    s.hp.dialogs.QueueSaveAnswer({copy, copy, 1});
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_EQ(s.ReadFile(copy), kSavedSima);
    EXPECT_FALSE(s.form.SurveyList.Modified);
    EXPECT_NE(s.hp.transcript.Jsonl().find("\"kind\":\"save\",\"filter\":\"SIMファイル(*.sim)|*.sim|datファイル(*.dat)|"
                                           "*.dat|csvファイル(*.csv)|*.csv\""),
              std::string::npos);
}

// The target lies under a folder that does not exist. The error names only the file's base name,
// closing is abandoned, and the flag stays set.
TEST_F(Closing, YesWithASaveThatFailsSaysSoAndKeepsTheWindow) {
    std::u16string nowhere = s.WriteFile("x", "") + u"/no/such/folder/r.sim";
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);
    s.hp.dialogs.QueueSaveAnswer({nowhere, nowhere, 1});
    ui::Close(s.form);
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{u"ファイル「r.sim」に保存できませんでした。\r\n"
                                                      u"元のファイルは変更されていません。"});
    EXPECT_FALSE(s.app.Terminated());
    EXPECT_TRUE(s.form.SurveyList.Modified);
}

// With the flag clear, closing shows no message at all.
TEST_F(Closing, WithoutNewStationsNothingIsAsked) {
    s.form.SurveyList.Modified = false;
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_TRUE(s.Messages().empty());
}

// The opened file is a .sim, so overwriting writes SIMA with "route" in G00. The 11 characters
// replaced are exactly "G00,01,copy". No dialog is shown.
TEST_F(Closing, OverwriteWritesTheOpenedFileInItsOwnForm) {
    ui::Menu(s.form, u"上書き保存(&S)");
    std::string saved = kSavedSima;
    saved.replace(saved.find("G00,01,copy"), 11, "G00,01,route");
    EXPECT_EQ(s.ReadFile(opened), saved);
    EXPECT_FALSE(s.form.SurveyList.Modified);
    EXPECT_TRUE(s.hp.transcript.Texts("dialog").empty());
}

// Index 3 picks the csv entry, so the lines are written without their record kind and number even
// into a .sim name. The blank record for number 2 appears here too.
TEST_F(Closing, SaveAsWithTheCsvFilterWritesPaddedLinesWhateverTheExtension) {
    std::u16string other = s.WriteFile("other.sim", "");
    s.hp.dialogs.QueueSaveAnswer({other, other, 3});
    ui::Menu(s.form, u"名前を付けて保存");
    EXPECT_EQ(s.ReadFile(other),
              "BM1       ,   1234.500000,    -56.250000,     3.100,\r\n"
              "          ,      0.000000,      0.000000,     0.000,\r\n"
              "P3        ,      1.000000,      2.000000,     3.000,\r\n");
    // the chosen name is not kept: overwriting writes the opened file again
    EXPECT_EQ(s.form.SurveyList.FileName, opened);
}

// With no save answer queued, the dialog is cancelled, and neither the flag nor the file changes.
TEST_F(Closing, ACancelledSaveAsChangesNothing) {
    ui::Menu(s.form, u"名前を付けて保存");
    EXPECT_TRUE(s.form.SurveyList.Modified);
    EXPECT_EQ(s.ReadFile(opened), kRoute);
}

// Opening another file would drop the added stations: the question of closing
// comes first. Cancel keeps everything and shows no dialog.
TEST_F(Closing, OpeningAnotherFileAsksFirstAndCancelKeepsEverything) {
    // The closing question comes before the open dialog. After Cancel the queued open answer is
    // never used, so the list, its file name and the flag all stay.
    std::u16string other = s.WriteFile("other.csv", "Q1,1,2,3\r\n");
    const int count = s.form.SurveyList.Count();
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Cancel);
    s.hp.dialogs.QueueOpenAnswer({other, other, 1});
    ui::Menu(s.form, u"開く(&O)");
    EXPECT_EQ(s.hp.transcript.Texts("message"),
              (std::vector<std::u16string>{u"交点計算でDATAが更新されています。\r\n   保存しますか？"}));
    EXPECT_TRUE(s.hp.transcript.Texts("dialog").empty());
    EXPECT_EQ(s.form.SurveyList.Count(), count);
    EXPECT_EQ(s.form.SurveyList.FileName, opened);
    EXPECT_TRUE(s.form.SurveyList.Modified);
}

// No opens without saving; the new list has nothing unsaved.
TEST_F(Closing, OpeningAnotherFileAfterNoDropsTheAdditions) {
    // After No, the new file is opened and the old one is not touched. The new list is unmodified,
    // so the next close asks nothing.
    std::u16string other = s.WriteFile("other.csv", "Q1,1,2,3\r\n");
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::No);
    s.hp.dialogs.QueueOpenAnswer({other, other, 1});
    ui::Menu(s.form, u"開く(&O)");
    EXPECT_EQ(s.form.SurveyList.FileName, other);
    EXPECT_EQ(s.form.SurveyList.Count(), 1);
    EXPECT_FALSE(s.form.SurveyList.Modified);
    EXPECT_EQ(s.ReadFile(opened), kRoute);
    s.hp.transcript.Clear();
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_TRUE(s.hp.transcript.Texts("message").empty());
}

// Yes saves under a new name, then opens; a cancelled save opens nothing.
TEST_F(Closing, OpeningAnotherFileAfterYesSavesFirst) {
    std::u16string other = s.WriteFile("other.csv", "Q1,1,2,3\r\n");
    std::u16string copy = s.WriteFile("copy.sim", "");
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);
    // A save answer with no path is a cancelled save dialog. Opening is then abandoned, the old
    // file name stays and so does the flag.
    s.hp.dialogs.QueueSaveAnswer({std::nullopt, u"", 1});
    ui::Menu(s.form, u"開く(&O)");
    EXPECT_EQ(s.form.SurveyList.FileName, opened);
    EXPECT_TRUE(s.form.SurveyList.Modified);

    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);
    s.hp.dialogs.QueueSaveAnswer({copy, copy, 1});
    s.hp.dialogs.QueueOpenAnswer({other, other, 1});
    ui::Menu(s.form, u"開く(&O)");
    EXPECT_EQ(s.ReadFile(copy), kSavedSima);
    EXPECT_EQ(s.form.SurveyList.FileName, other);
    EXPECT_FALSE(s.form.SurveyList.Modified);
}

// A name with a comma has no place in a SIMA record: the save is refused with the
// station named, nothing is written, and closing stays asked.
TEST_F(Closing, ANameWithACommaIsNotSavedAsSima) {
    // The flag is cleared first so that opening names.csv is not held up by the closing question.
    // It is set again afterwards so that the save behaves as after an intersection.
    s.form.SurveyList.Modified = false;
    s.Open(s.WriteFile("names.csv", "\"A,B\",1,2,3\r\nP2,4,5,6\r\n"));
    ASSERT_EQ(s.form.SurveyList[1].Name, u"A,B");
    s.form.SurveyList.Modified = true;
    // The copy starts with "before", which shows that the refused save wrote nothing.
    std::u16string copy = s.WriteFile("copy.sim", "before");
    s.hp.transcript.Clear();
    s.hp.dialogs.QueueSaveAnswer({copy, copy, 1});
    ui::Menu(s.form, u"名前を付けて保存");
    EXPECT_EQ(
        s.hp.transcript.Texts("message"),
        (std::vector<std::u16string>{u"測点「A,B」の名前にカンマ（,）が有るため、SIMA形式では保存できません。\r\n"
                                     u"「名前を付けて保存」で datファイル か csvファイル を選んで保存して下さい。"}));
    EXPECT_EQ(s.ReadFile(copy), "before");
    EXPECT_TRUE(s.form.SurveyList.Modified);

    // the csv form holds it, quoted, and reads back with the columns in place
    std::u16string csv = s.WriteFile("copy.csv", "");
    // In csv form the name is written with its quotes, five characters padded to ten. Reading it
    // back gives the same name and coordinates.
    s.hp.dialogs.QueueSaveAnswer({csv, csv, 3});
    ui::Menu(s.form, u"名前を付けて保存");
    EXPECT_EQ(s.ReadFile(csv),
              "\"A,B\"     ,      1.000000,      2.000000,     3.000,\r\n"
              "P2        ,      4.000000,      5.000000,     6.000,\r\n");
    s.Open(csv);
    ASSERT_EQ(s.form.SurveyList.Count(), 2);
    EXPECT_EQ(s.form.SurveyList[1].Name, u"A,B");
    EXPECT_EQ(s.form.SurveyList[1].X, 1);
    EXPECT_EQ(s.form.SurveyList[1].Z, 3);
}

// A SIMA file opened with such a name is not written over either.
TEST_F(Closing, OverwritingASimaFileWithACommaNameIsRefused) {
    // The quoted name is read from a SIMA file as well. Overwriting shows one message and leaves
    // the file's bytes unchanged.
    std::u16string sima = s.WriteFile("names.sim", "A01,1,\"A,B\",1,2,3,\r\n");
    s.form.SurveyList.Modified = false;
    s.Open(sima);
    ASSERT_EQ(s.form.SurveyList[1].Name, u"A,B");
    s.hp.transcript.Clear();
    ui::Menu(s.form, u"上書き保存(&S)");
    ASSERT_EQ(s.hp.transcript.Texts("message").size(), 1u);
    EXPECT_EQ(s.ReadFile(sima), "A01,1,\"A,B\",1,2,3,\r\n");
}

}  // namespace
