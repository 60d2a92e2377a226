// The two writers of the section's spreadsheet on one small layout: the calls to the
// spreadsheet program, in their order, and the bytes of the .xlsx file.
#include <gtest/gtest.h>

#include <filesystem>

#include "fieldplot/section/sheet_automation.h"
#include "fieldplot/section/sheet_xlsx.h"
#include "platform/headless/services.h"
#include "sheet_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using fieldplot_test::SheetCalls;

class SheetAutomationTest : public ::testing::Test {
protected:
    kndr_test::TempFolder folder{"kndr-sheet-automation-"};
    platform::headless::HeadlessPlatform hp{folder.Path()};
};

TEST_F(SheetAutomationTest, CallsTheProgramInOrder) {
    auto program = hp.automation.CreateObject(u"excel.application");
    WriteSheetByAutomation(*program, fieldplot_test::SmallSheet());
    const std::vector<std::string> expected = {
        "create excel.application",
        "get Application",
        "put Visible true",
        "get WorkBooks",
        "call Add",
        "get Sheets(1)",
        "get Cells",
        "get Font",
        "put Size 9",
        // headers: centred, the width of the column, the text
        "get Cells(1,1)",
        "put HorizontalAlignment -4108",
        "get Columns(1)",
        "put ColumnWidth 8",
        "put value \"測点名\"",
        "get Cells(1,2)",
        "put HorizontalAlignment -4108",
        "get Columns(2)",
        "put ColumnWidth 12",
        "put value \"Ｘ座標\"",
        "get Cells(1,3)",
        "put HorizontalAlignment -4108",
        "get Columns(3)",
        "put ColumnWidth 8",
        "put value \"勾　配\"",
        // each data row: every cell right-aligned with indent 1, then its values
        "get Cells(2,1)",
        "put HorizontalAlignment -4152",
        "put IndentLevel 1",
        "get Cells(2,2)",
        "put HorizontalAlignment -4152",
        "put IndentLevel 1",
        "get Cells(2,3)",
        "put HorizontalAlignment -4152",
        "put IndentLevel 1",
        "put value \"A1\"",
        "put NumberFormatLocal \"0.000\"",
        "put value 12.346",
        "get Cells(3,1)",
        "put HorizontalAlignment -4152",
        "put IndentLevel 1",
        "get Cells(3,2)",
        "put HorizontalAlignment -4152",
        "put IndentLevel 1",
        "get Cells(3,3)",
        "put HorizontalAlignment -4152",
        "put IndentLevel 1",
        "put value \"-3.0°\"",
    };
    EXPECT_EQ(SheetCalls(hp.transcript.Events()), expected);
}

// Stands in for a program that raises an error at its n-th property write.
class FailingProgram : public platform::AutomationObject, public std::enable_shared_from_this<FailingProgram> {
public:
    explicit FailingProgram(int failAt) : failAt_(failAt) {}
    platform::Variant Get(const std::u16string&, const std::vector<platform::Variant>&) override {
        return shared_from_this();
    }
    void Put(const std::u16string&, const std::vector<platform::Variant>&, const platform::Variant&) override {
        if (++puts == failAt_) {
            throw platform::AutomationError(u"メソッドが失敗しました");
        }
    }
    platform::Variant Call(const std::u16string&, const std::vector<platform::Variant>&) override {
        return shared_from_this();
    }
    int puts = 0;

private:
    int failAt_;
};

TEST(SheetAutomationErrorTest, AnErrorOfTheProgramEndsTheWritingWhereItOccurs) {
    auto program = std::make_shared<FailingProgram>(5);
    EXPECT_THROW(WriteSheetByAutomation(*program, fieldplot_test::SmallSheet()), platform::AutomationError);
    EXPECT_EQ(program->puts, 5);
}

TEST(SheetXlsxTest, TheWorkbookIsAZipPackageWithOneWorksheet) {
    const fs::path before = fs::current_path();
    const std::optional<std::string> bytes = fieldplot::section::XlsxBytes(fieldplot_test::SmallSheet());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_NE(bytes->find("xl/worksheets/sheet1.xml"), std::string::npos);
    EXPECT_EQ(bytes->find("xl/worksheets/sheet2.xml"), std::string::npos);
    // The library works in a scratch folder of its own; the process's stays.
    EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
