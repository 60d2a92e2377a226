/*
 * OutputSheet tries to start the spreadsheet program through automation and write the sheet into
 * it row by row, with progress shown and Esc able to stop the writing. If the program cannot be
 * created, SaveSheetAsXlsx takes over: it asks for a path, writes the whole .xlsx in one atomic
 * write, and hands the file to the shell to open.
 */
#include "fieldplot/section/excel_output.h"

#include <memory>

#include "fieldplot/section/sheet_automation.h"
#include "fieldplot/section/sheet_xlsx.h"
#include "fieldplot/survey/survey_text.h"

namespace fieldplot::section {

std::u16string OutputSheet(ui::Application& app,
                           const SheetLayout& sheet,
                           const std::u16string& fileName,
                           const cadlink::Progress::Show& show) {
    std::shared_ptr<platform::AutomationObject> program;
    try {
        // Only a failure to create the program falls back to the file. An AutomationError raised
        // later, while cells are written, is not caught here.
        program = app.Services().automation.CreateObject(kSpreadsheetProgId);
    } catch (const platform::AutomationError&) {
        SaveSheetAsXlsx(app, sheet, fileName);
        return {};
    }
    // The progress counts rows, so its total is the number of sheet rows.
    cadlink::Progress progress(app.Services().clock, static_cast<long long>(sheet.rows.size()), show);
    // A false result means the writing was stopped between rows. The workbook keeps the rows
    // already written, and the stop message is returned.
    if (!WriteSheetByAutomation(*program, sheet, &progress)) {
        return progress.StopMessage();
    }
    progress.Finish();
    return {};
}

void SaveSheetAsXlsx(ui::Application& app, const SheetLayout& sheet, const std::u16string& fileName) {
    const platform::Services& services = app.Services();
    app.MessageBox(
        u"Microsoft Excel が見つかりませんでした。\r\n"
        u"表は Excel ブック（.xlsx）のファイルに保存します。保存先を指定して下さい。",
        std::nullopt, platform::MessageButtons::OK, platform::MessageIcon::Information);
    platform::FileDialogRequest request;
    request.filter = kXlsxFilter;
    request.filterIndex = 1;
    request.defaultExt = u"xlsx";
    request.fileName = fileName;
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const std::optional<platform::FileDialogResult> chosen = services.dialogs.SaveFile(request);
    // A cancelled dialog returns with no further message.
    if (!chosen) {
        return;
    }
    const std::u16string name = FileNamePart(chosen->path);
    const std::optional<std::string> bytes = XlsxBytes(sheet);
    // A sheet that cannot be encoded and a failed write give the same warning, and in both cases
    // nothing is left at the path.
    if (!bytes || !services.files.WriteAllAtomic(chosen->path, *bytes)) {
        app.MessageBox(
            u"ファイル「" + name + u"」に保存できませんでした。\r\n" +
                u"保存先のフォルダー、空き容量、そのファイルを開いているプログラムがないかを確かめて下さい。",
            std::nullopt, platform::MessageButtons::OK, platform::MessageIcon::Warning);
        return;
    }
    // Here the file is already saved, so a failed open only says that it could not be shown.
    if (!services.shell.Open(chosen->path)) {
        app.MessageBox(u"ファイル「" + name + u"」に保存しました。\r\n" +
                           u"このファイルを開くプログラムが見つからないため、表示できませんでした。",
                       std::nullopt, platform::MessageButtons::OK, platform::MessageIcon::Information);
    }
}

}  // namespace fieldplot::section
