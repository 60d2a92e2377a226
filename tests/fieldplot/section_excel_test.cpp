// EXCELへ出力 of the section window headless: the spreadsheet program receives the
// rows with their computed values; without it, the user is told and the sheet is
// saved as an .xlsx file and opened. IJCAD is not involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet_test_support.h"
#include "tests/fieldplot/section_play.h"

namespace {

using fieldplot_test::PlaySection;
using fieldplot_test::SectionPlay;
using Values = std::vector<std::string>;

const std::string kTwoStations = "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\n";

// What the program is given as cell values, in order.
Values PutValues(const SectionPlay& p) {
    Values values;
    for (const std::string& call : fieldplot_test::SheetCalls(p.transcript.Events())) {
        if (call.rfind("put value ", 0) == 0) {
            values.push_back(call.substr(10));
        }
    }
    return values;
}

Values Tail(const Values& values, size_t n) {
    return Values(values.end() - static_cast<long>(std::min(n, values.size())), values.end());
}

TEST(SectionExcel, TheProgramGetsTheRowsWithTheirValues) {
    SectionPlay p = PlaySection("menu 横断図\n" + kTwoStations + "click cmdExcel_Output\n");
    const Values expected = {
        "\"測点名\"",
        "\"Ｘ座標\"",
        "\"Ｙ座標\"",
        "\"区間距離\"",
        "\"追加距離\"",
        "\"地盤高\"",
        "\"地盤高低差\"",
        "\"A\"",
        "0",
        "0",
        "0",
        "0",
        "10",
        "0",
        "\"B\"",
        "30",
        "40",
        "50",
        "50",
        "12",
        "2",
    };
    EXPECT_EQ(PutValues(p), expected);
    EXPECT_EQ(fieldplot_test::SheetCalls(p.transcript.Events()).front(), "create excel.application");
    EXPECT_TRUE(p.Sends().empty());
    EXPECT_TRUE(p.Texts("message").empty());
}

TEST(SectionExcel, LeftDirectionMakesTheDistancesNegative) {
    SectionPlay p = PlaySection("menu 横断図\n" + kTwoStations + "click CheckBox1\nclick cmdExcel_Output\n");
    EXPECT_EQ(Tail(PutValues(p), 6), (Values{"30", "40", "-50", "-50", "12", "2"}));
}

TEST(SectionExcel, MonorailGradientFromTheSecondRowAsText) {
    SectionPlay p = PlaySection("menu モノレール縦断図\n" + kTwoStations + "click cmdExcel_Output\n");
    const Values values = PutValues(p);
    ASSERT_EQ(values.size(), 10u + 9u + 10u);  // headers, row 1 without a gradient, row 2
    EXPECT_EQ(values[9], "\"勾　配\"");
    EXPECT_EQ(values[18], "0");  // 地盤高低差 of row 1 ends it
    // 50 m along, 2 m up: slope distance 50.04, arctan(2 / 50) = 2.29°
    EXPECT_EQ(Tail(values, 6), (Values{"50", "50.039999999999999", "50.039999999999999", "12", "2", "\"2.3°\""}));
}

TEST(SectionExcel, WithoutTheProgramTheSheetIsSavedAndOpened) {
    SectionPlay p = PlaySection("menu 横断図\n" + kTwoStations +
                                "excel off\n"
                                "answer save C:\\Users\\Public\\Documents\\横断図.xlsx\n"
                                "click cmdExcel_Output\n");
    EXPECT_TRUE(fieldplot_test::SheetCalls(p.transcript.Events()).empty());
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"Microsoft Excel が見つかりませんでした。\r\n"
                                                              u"表は Excel ブック（.xlsx）のファイルに保存します。"
                                                              u"保存先を指定して下さい。"});
    // the save dialog (its filter: excel_output_test) answered, the file opened
    EXPECT_EQ(p.Texts("shell"), std::vector<std::u16string>{u"C:\\Users\\Public\\Documents\\横断図.xlsx"});
    EXPECT_TRUE(p.Texts("error").empty());
    EXPECT_TRUE(p.Sends().empty());
}

TEST(SectionExcel, WithoutTheProgramACancelledDialogEndsTheExport) {
    SectionPlay p = PlaySection("menu 横断図\n" + kTwoStations + "excel off\nclick cmdExcel_Output\n");
    EXPECT_EQ(p.Texts("message").size(), 1u);
    EXPECT_TRUE(p.Texts("shell").empty());
}

// Esc while the program takes the cells: the rows written stay in the open workbook,
// nothing more goes to the program, and the user reads how far it came.
TEST(SectionExcel, EscStopsBetweenRowsWithTheWorkbookOpen) {
    SectionPlay p = PlaySection("menu 横断図\n" + kTwoStations + "escape after 60\nclick cmdExcel_Output\n");
    EXPECT_EQ(p.Texts("message"), (std::vector<std::u16string>{u"中止しました。（2 件中 1 件）"}));
    const auto& events = p.transcript.Events();
    const auto message = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.kind == "message"; });
    EXPECT_TRUE(std::none_of(message, events.end(), [](const auto& e) { return e.kind == "sheet"; }));
    EXPECT_EQ(Tail(PutValues(p), 7), (Values{"\"A\"", "0", "0", "0", "0", "10", "0"}));
    const Values calls = fieldplot_test::SheetCalls(events);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "put Visible true"), calls.end());
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("call Close", 0) == 0; }),
        0);
}

}  // namespace
