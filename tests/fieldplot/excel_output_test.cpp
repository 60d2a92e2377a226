// EXCELへ出力 with and without the spreadsheet program: what the user sees (boxes,
// the save dialog, the shell) and the file written.
#include <gtest/gtest.h>

#include <fstream>

#include "fieldplot/section/excel_output.h"
#include "platform/headless/services.h"
#include "platform/text.h"
#include "sheet_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using fieldplot::section::OutputSheet;
using fieldplot::section::SheetCell;
using fieldplot::section::SheetLayout;

// Shown once when the spreadsheet program is missing, before the save dialog; the file route
// checks it is the only message text when the save succeeds, and the first of two when it fails.
constexpr char16_t kNotFound[] =
    u"Microsoft Excel が見つかりませんでした。\r\n"
    u"表は Excel ブック（.xlsx）のファイルに保存します。保存先を指定して下さい。";
// The answer the save dialog gives, inside the folder the fixture creates, so the write can
// succeed.
constexpr char16_t kTarget[] = u"C:\\現場\\断面.xlsx";

// One text cell and one number cell; the number is the last value written, which lets the first
// test check the end of the call sequence by "put value -12.5".
SheetLayout Sample() {
    SheetLayout sheet;
    sheet.columns = {{u"測点名", 8, u""}, {u"区間距離", 8, u"0.00"}};
    sheet.rows = {{SheetCell::Text(u"K1"), SheetCell::Number(-12.5)}};
    return sheet;
}

// Each test gets a fresh temporary folder and headless platform, so queued dialog answers and
// transcript events never carry over between tests.
class ExcelOutputTest : public ::testing::Test {
protected:
    // Only C:\現場 exists on the host; any other folder a dialog answer names, like C:\無い, is
    // missing and its write fails.
    ExcelOutputTest() { fs::create_directories(Host(u"C:\\現場")); }

    [[nodiscard]] fs::path Host(const std::u16string& path) const { return hp.paths.ToHost(path); }
    [[nodiscard]] std::string Bytes(const std::u16string& path) const {
        std::ifstream in(Host(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The kinds of the events the user meets, in order.
    [[nodiscard]] std::vector<std::string> Seen() const {
        // Events of kind "sheet" are the automation calls, left out here; dialogs and shell runs
        // are kept as their full JSON, so their filter, answer, verb and path are compared too,
        // while other events are compared by kind alone.
        std::vector<std::string> kinds;
        for (const auto& e : hp.transcript.Events()) {
            if (e.kind != "sheet") {
                kinds.push_back(e.kind == "dialog" || e.kind == "shell" ? e.json : e.kind);
            }
        }
        return kinds;
    }
    // With no program installed, OutputSheet takes the file route: the message, the save dialog,
    // the write, then the shell.
    void Without() { hp.automation.SetInstalled(false); }

    // Members are built in declaration order, and each uses the one before it: the folder's path
    // for hp, hp's services, then the application.
    kndr_test::TempFolder folder{"kndr-excel-output-"};
    platform::headless::HeadlessPlatform hp{folder.Path()};
    platform::Services services{hp.services()};
    ui::Application app{services};
};

TEST_F(ExcelOutputTest, TheProgramGetsTheSheetAndNothingIsAsked) {
    // With the program installed the user sees nothing: no message, dialog or shell.
    OutputSheet(app, Sample(), u"横断図.xlsx");
    const std::vector<std::string> calls = fieldplot_test::SheetCalls(hp.transcript.Events());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "create excel.application");
    EXPECT_EQ(calls.back(), "put value -12.5");
    EXPECT_TRUE(Seen().empty());
}

TEST_F(ExcelOutputTest, WithoutTheProgramTheSheetIsSavedAndOpened) {
    Without();
    hp.dialogs.QueueSaveAnswer({kTarget, kTarget, 1});
    OutputSheet(app, Sample(), u"横断図.xlsx");
    EXPECT_TRUE(fieldplot_test::SheetCalls(hp.transcript.Events()).empty());
    const std::vector<std::string> expected = {
        "message",
        R"({"ev":"dialog","kind":"save","filter":"Excel ブック (*.xlsx)|*.xlsx","answer":"C:\\現場\\断面.xlsx"})",
        R"({"ev":"shell","verb":"open","path":"C:\\現場\\断面.xlsx"})",
    };
    EXPECT_EQ(Seen(), expected);
    EXPECT_EQ(hp.transcript.Texts("message"), std::vector<std::u16string>{kNotFound});
    // An xlsx workbook is a zip archive, and every zip archive starts with "PK".
    EXPECT_EQ(Bytes(kTarget).substr(0, 2), "PK");
    // Only the workbook is left in the folder: no temporary file beside it.
    int entries = 0;
    // Any temporary file used while writing would show up here as a second entry.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Host(u"C:\\現場"))) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(ExcelOutputTest, ACancelledDialogWritesNothingAndSaysNothingMore) {
    Without();
    // An empty answer stands for the cancelled dialog.
    hp.dialogs.QueueSaveAnswer({std::nullopt, u"", 1});
    OutputSheet(app, Sample(), u"横断図.xlsx");
    // Only the message and the dialog: no shell and no second message.
    EXPECT_EQ(Seen().size(), 2u);
    EXPECT_EQ(hp.transcript.Texts("message").size(), 1u);
    EXPECT_TRUE(hp.transcript.Texts("shell").empty());
    EXPECT_FALSE(fs::exists(Host(kTarget)));
}

TEST_F(ExcelOutputTest, AnEarlierFileIsReplacedWhole) {
    Without();
    // Older bytes are put in place first, so a "PK" start shows that the workbook replaced them.
    std::ofstream(Host(kTarget), std::ios::binary) << "an older sheet";
    hp.dialogs.QueueSaveAnswer({kTarget, kTarget, 1});
    OutputSheet(app, Sample(), u"横断図.xlsx");
    EXPECT_EQ(Bytes(kTarget).substr(0, 2), "PK");
}

TEST_F(ExcelOutputTest, AFolderThatCannotTakeTheFileIsReportedAndNothingOpens) {
    Without();
    // This folder was never created, so writing the file must fail.
    const std::u16string missing = u"C:\\無い\\断面.xlsx";
    hp.dialogs.QueueSaveAnswer({missing, missing, 1});
    OutputSheet(app, Sample(), u"横断図.xlsx");
    const std::vector<std::u16string> messages = hp.transcript.Texts("message");
    // The not-found message first, then the save failure, which names the file but not its folder.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1],
              u"ファイル「断面.xlsx」に保存できませんでした。\r\n"
              u"保存先のフォルダー、空き容量、そのファイルを開いているプログラムがないかを確かめて下さい。");
    EXPECT_TRUE(hp.transcript.Texts("shell").empty());
}

}  // namespace
