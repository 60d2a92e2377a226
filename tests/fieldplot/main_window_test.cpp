// TfrmMain: start, settings, menus and the layout of each mode.
#include <gtest/gtest.h>

#include <fstream>

#include "main_session.h"
#include "platform/text.h"
#include "ui/driver.h"
#include "ui/menu.h"

namespace {

using fieldplot_test::MainSession;

// Three station records, each ending in CRLF. After opening them the list is expected to count 5.
const char kStations[] = "A01,1,BM1,10.5,20.25,3.1234,\r\nA01,2,No.2,11,21,4,\r\nA01,5,杭5,15,25,5,\r\n";

// Encodes the text in code page 932, so that a full-width character such as '２' reaches the reader
// as the bytes the tool would read from disk.
std::string Sjis(const char16_t* text) {
    platform::headless::Cp932CodePage cp;
    return cp.Encode(text);
}

// Matches a caption with the accelerators stripped from both sides, or exactly, and takes the
// first match. When no item matches it records a failure and returns false, so a misspelt caption
// fails the test instead of passing a "not enabled" check.
bool Enabled(MainSession& s, std::u16string_view caption) {
    for (ui::MenuItem* item : s.form.Menu()->AllItems()) {
        if (ui::StripAccelerator(item->Caption()) == ui::StripAccelerator(caption) || item->Caption() == caption) {
            return item->Enabled();
        }
    }
    ADD_FAILURE() << "no menu item";
    return false;
}

TEST(MainWindow, StartsAtTheDefaultPlaceWithOnlyTheFileItemsUsable) {
    MainSession s;
    EXPECT_TRUE(s.Messages().empty());
    EXPECT_EQ(s.app.Title(), u"Kandoria2025");
    EXPECT_EQ(s.form.Caption(), u"Kandoria2025 ");
    EXPECT_TRUE(s.form.StayOnTop());
    // Rect is left, top, right, bottom: the window sits at the origin, 454 wide and 241 high.
    EXPECT_EQ(s.form.BoundsRect(), (ui::Rect{0, 0, 454, 241}));
    EXPECT_EQ(s.form.UnitMode, 2);
    EXPECT_TRUE(s.form.butSelect2.Checked());
    // With no file open, only these four items are usable.
    for (const char16_t* item : {u"開く(&O)", u"終了(&Q)", u"Kandor2022ヘルプ", u"設定(&S)..."}) {
        EXPECT_TRUE(Enabled(s, item)) << platform::ToUtf8(item);
    }
    for (const char16_t* item : {u"単点プロット", u"丸・正方形プロット", u"ライン・ポリライン", u"２点間での割込計算",
                                 u"全体自動割込計算", u"交点計算", u"上書き保存(&S)", u"名前を付けて保存", u"M 基礎",
                                 u"杭基礎（１本杭）", u"横断図", u"モノレール縦断図"}) {
        EXPECT_FALSE(Enabled(s, item)) << platform::ToUtf8(item);
    }
    // Choosing a disabled item through the driver throws instead of doing nothing.
    EXPECT_THROW(ui::Menu(s.form, u"単点プロット"), ui::DriverError);
    // only 終了 shows
    for (ui::Control* c : {static_cast<ui::Control*>(&s.form.cmdSend), static_cast<ui::Control*>(&s.form.cmdCancel),
                           static_cast<ui::Control*>(&s.form.PlotSelect), static_cast<ui::Control*>(&s.form.edtNumber1),
                           static_cast<ui::Control*>(&s.form.Label4)}) {
        EXPECT_FALSE(c->Visible()) << platform::ToUtf8(c->Name());
    }
    EXPECT_TRUE(s.form.cmdQuit.Showing());
    // 295 + 91 = 386 and 133 + 34 = 167 give the right and bottom edges of the button.
    EXPECT_EQ(s.form.cmdQuit.BoundsRect(), (ui::Rect{295, 133, 295 + 91, 133 + 34}));
}

TEST(MainWindow, WithoutTheCadItSaysSoAndOpensAnyway) {
    MainSession s(false);
    // The message is the only one shown, and the window still opens.
    EXPECT_EQ(s.Messages(), std::vector<std::u16string>{u"IJCAD を起動して下さい。"});
    EXPECT_TRUE(s.form.Visible());
}

TEST(MainWindow, OpensWhereItWasLeftAndSavesItsPlaceOnClosing) {
    MainSession s(true, "[frmMain]\r\nTop=40\r\nLeft=30\r\nHeight=300\r\nWidth=500\r\n");
    // Left=30 and Top=40 give the corner; adding Width=500 and Height=300 gives right 530 and
    // bottom 340.
    EXPECT_EQ(s.form.BoundsRect(), (ui::Rect{30, 40, 530, 340}));
    ui::Resize(s.form, 520, 310);
    ui::Close(s.form);
    EXPECT_TRUE(s.app.Terminated());
    std::ifstream in(s.SettingsPath());
    std::string ini(std::istreambuf_iterator<char>(in), {});
    // Position keys keep their read values while size keys take the 520 × 310 set just before
    // closing.
    for (const char* line : {"Top=40", "Left=30", "Height=310", "Width=520"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << ini;
    }
}

TEST(MainWindow, OpeningAFileEnablesThePlotAndSaveItems) {
    MainSession s;
    s.Open(s.WriteFile("route.sim", kStations));
    EXPECT_TRUE(s.Errors().empty());
    EXPECT_EQ(s.form.SurveyList.Count(), 5);
    for (const char16_t* item :
         {u"単点プロット", u"丸・正方形プロット", u"ライン・ポリライン", u"２点間での割込計算", u"全体自動割込計算",
          u"交点計算", u"上書き保存(&S)", u"名前を付けて保存"}) {
        EXPECT_TRUE(Enabled(s, item)) << platform::ToUtf8(item);
    }
    auto dialogs = s.hp.transcript.Events();
    // The open dialog offers sim, dat and csv files, then all files, in that order.
    EXPECT_NE(s.hp.transcript.Jsonl().find(
                  "\"filter\":\"simファイル(*.sim)|*.sim|datファイル(*.dat)|*.dat|csvファイル(*.csv)|*.csv|"
                  "すべてのファイル|*.*\""),
              std::string::npos);
}

TEST(MainWindow, ACancelledDialogOrAMissingFileChangesNothing) {
    MainSession s;
    // Then a path with "-gone" appended names no file. Neither attempt may load anything, name a
    // file or show an error.
    ui::Menu(s.form, u"開く(&O)");  // no answer queued: cancelled
    s.Open(s.WriteFile("x.sim", kStations) + u"-gone");
    EXPECT_EQ(s.form.SurveyList.Count(), 0);
    EXPECT_TRUE(s.form.SurveyList.FileName.empty());
    EXPECT_FALSE(Enabled(s, u"単点プロット"));
    EXPECT_TRUE(s.Errors().empty());
}

TEST(MainWindow, ABadFileIsNamedWithItsLineAndLocksThePlotItemsAgain) {
    MainSession s;
    s.Open(s.WriteFile("good.csv", "P1,1,2,3\r\n"));
    ASSERT_TRUE(Enabled(s, u"上書き保存(&S)"));
    ui::Menu(s.form, u"丸・正方形プロット");
    // The second line holds a full-width '２'. Reading stops there, keeps P1, resets PlotKind from
    // the plot chosen just before, hides cmdSend and disables the plot and save items again.
    s.Open(s.WriteFile("bad.csv", Sjis(u"P1,1,2,3\r\nP2,1,２,3\r\n")));
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{u"ファイル「bad.csv」の 2 行目：'２' は有効な数値ではありません。"
                                                      u"\r\n読み込みはこの行で中止しました。"});
    EXPECT_EQ(s.form.SurveyList.Count(), 1);  // the line before stays
    EXPECT_EQ(s.form.PlotKind, 0);
    EXPECT_FALSE(s.form.cmdSend.Visible());
    for (const char16_t* item : {u"単点プロット", u"丸・正方形プロット", u"上書き保存(&S)", u"名前を付けて保存"}) {
        EXPECT_FALSE(Enabled(s, item)) << platform::ToUtf8(item);
    }
}

TEST(MainWindow, HelpOpensThePageBelowTheWorkingDirectory) {
    MainSession s;
    ui::Menu(s.form, u"Kandor2022ヘルプ");
    // The help page is handed to the shell as a Windows path under C:\Kandoria\Help.
    EXPECT_EQ(s.hp.transcript.Texts("shell"), std::vector<std::u16string>{u"C:\\Kandoria\\Help\\index.html"});
}

TEST(MainWindow, TheQuitButtonAndMenuItemClose) {
    // A fresh session on each pass, since closing terminates the application.
    for (bool button : {true, false}) {
        MainSession s;
        if (button) {
            ui::Click(s.form.cmdQuit);
        } else {
            ui::Menu(s.form, u"終了(&Q)");
        }
        EXPECT_FALSE(s.form.Visible());
        EXPECT_TRUE(s.app.Terminated());
        EXPECT_TRUE(s.Messages().empty());
    }
}

}  // namespace
