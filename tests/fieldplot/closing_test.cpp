// Closing with stations added since the last save, and the two save items.
#include <gtest/gtest.h>

#include "main_session.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using platform::MessageAnswer;

const char kRoute[] = "A01,1,BM1,1234.5,-56.25,3.1,\r\nA01,3,P3,1,2,3,\r\n";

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

class Closing : public ::testing::Test {
protected:
    MainSession s;
    std::u16string opened;
    void SetUp() override {
        opened = s.WriteFile("route.sim", kRoute);
        s.Open(opened);
        s.form.SurveyList.Modified = true;  // as after an intersection
        s.hp.transcript.Clear();
    }
};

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

TEST_F(Closing, NoClosesWithoutSaving) {
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::No);
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_TRUE(s.hp.transcript.Texts("dialog").empty());
    EXPECT_EQ(s.ReadFile(opened), kRoute);
}

TEST_F(Closing, YesThenACancelledSaveDialogKeepsTheWindowOpen) {
    s.hp.dialogs.QueueMessageAnswer(MessageAnswer::Yes);
    ui::Close(s.form);  // the save dialog gets no answer: cancelled
    EXPECT_EQ(s.hp.transcript.Texts("dialog").size(), 1u);
    EXPECT_TRUE(s.form.Visible());
    EXPECT_FALSE(s.app.Terminated());
    EXPECT_TRUE(s.form.SurveyList.Modified);
}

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

TEST_F(Closing, WithoutNewStationsNothingIsAsked) {
    s.form.SurveyList.Modified = false;
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    EXPECT_TRUE(s.Messages().empty());
}

TEST_F(Closing, OverwriteWritesTheOpenedFileInItsOwnForm) {
    ui::Menu(s.form, u"上書き保存(&S)");
    std::string saved = kSavedSima;
    saved.replace(saved.find("G00,01,copy"), 11, "G00,01,route");
    EXPECT_EQ(s.ReadFile(opened), saved);
    EXPECT_FALSE(s.form.SurveyList.Modified);
    EXPECT_TRUE(s.hp.transcript.Texts("dialog").empty());
}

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

TEST_F(Closing, ACancelledSaveAsChangesNothing) {
    ui::Menu(s.form, u"名前を付けて保存");
    EXPECT_TRUE(s.form.SurveyList.Modified);
    EXPECT_EQ(s.ReadFile(opened), kRoute);
}

}  // namespace
