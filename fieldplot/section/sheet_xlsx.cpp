#include "fieldplot/section/sheet_xlsx.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/text.h"

namespace fieldplot::section {

namespace {

namespace fs = std::filesystem;

// libxlsxwriter opens its files by narrow names, which Windows reads in the ANSI code
// page: a folder whose path that page cannot spell would be out of reach. So the
// workbook is made in a scratch folder of its own, made the current folder for the
// while, under plain ASCII names; its bytes then go wherever the user asked.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        const fs::path base = fs::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            fs::path candidate = base / ("kndr-sheet-" + std::to_string(random()));
            std::error_code ec;
            if (fs::create_directory(candidate, ec)) {
                path_ = candidate;
            }
        }
        if (path_.empty()) {
            return;
        }
        std::error_code ec;
        previous_ = fs::current_path(ec);
        if (ec) {
            return;
        }
        fs::current_path(path_, ec);
        entered_ = !ec;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (entered_) {
            fs::current_path(previous_, ec);
        }
        if (!path_.empty()) {
            fs::remove_all(path_, ec);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] bool Entered() const { return entered_; }

private:
    fs::path path_;
    fs::path previous_;
    bool entered_ = false;
};

lxw_format* NewFormat(lxw_workbook* book) {
    lxw_format* format = workbook_add_format(book);
    format_set_font_size(format, kSheetFontSize);
    return format;
}

void Align(lxw_format* format, SheetAlign align) {
    format_set_align(format, align == SheetAlign::Center ? LXW_ALIGN_CENTER : LXW_ALIGN_RIGHT);
}

// The formats of one workbook: header cells, the whole sheet, and data cells by
// number format (an empty one for empty and text cells).
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {
        sheet_ = NewFormat(book);
        header_ = NewFormat(book);
        Align(header_, kSheetHeaderAlign);
    }
    [[nodiscard]] lxw_format* Sheet() const { return sheet_; }
    [[nodiscard]] lxw_format* Header() const { return header_; }
    lxw_format* Data(const std::u16string& numberFormat) {
        auto [it, added] = data_.try_emplace(numberFormat, nullptr);
        if (added) {
            it->second = NewFormat(book_);
            Align(it->second, kSheetDataAlign);
            format_set_indent(it->second, kSheetDataIndent);
            if (!numberFormat.empty()) {
                format_set_num_format(it->second, platform::ToUtf8(numberFormat).c_str());
            }
        }
        return it->second;
    }

private:
    lxw_workbook* book_;
    lxw_format* sheet_;
    lxw_format* header_;
    std::map<std::u16string, lxw_format*> data_;
};

// The font size belongs to the whole sheet, as when every cell is selected: the used
// columns carry it with their widths, the rest of the sheet with the standard width.
bool WriteColumns(lxw_worksheet* ws, const SheetLayout& sheet, Formats& formats) {
    bool ok = true;
    const auto count = static_cast<lxw_col_t>(sheet.columns.size());
    for (lxw_col_t c = 0; c < count; ++c) {
        ok &= worksheet_set_column(ws, c, c, sheet.columns[c].width, formats.Sheet()) == LXW_NO_ERROR;
    }
    ok &= worksheet_set_column(ws, count, LXW_COL_MAX - 1, LXW_DEF_COL_WIDTH, formats.Sheet()) == LXW_NO_ERROR;
    for (lxw_col_t c = 0; c < count; ++c) {
        const std::string header = platform::ToUtf8(sheet.columns[c].header);
        ok &= worksheet_write_string(ws, 0, c, header.c_str(), formats.Header()) == LXW_NO_ERROR;
    }
    return ok;
}

lxw_error WriteCell(lxw_worksheet* ws,
                    lxw_row_t r,
                    lxw_col_t c,
                    const SheetCell& cell,
                    const std::u16string& numberFormat,
                    Formats& formats) {
    switch (cell.kind) {
        case SheetCell::Kind::Number:
            return worksheet_write_number(ws, r, c, cell.number, formats.Data(numberFormat));
        case SheetCell::Kind::Text:
            return worksheet_write_string(ws, r, c, platform::ToUtf8(cell.text).c_str(), formats.Data(u""));
        case SheetCell::Kind::Empty:
            break;
    }
    return worksheet_write_blank(ws, r, c, formats.Data(u""));
}

bool WriteRows(lxw_worksheet* ws, const SheetLayout& sheet, Formats& formats) {
    bool ok = true;
    lxw_row_t r = 0;
    for (const std::vector<SheetCell>& row : sheet.rows) {
        ++r;
        for (lxw_col_t c = 0; c < sheet.columns.size(); ++c) {
            ok &= WriteCell(ws, r, c, row[c], sheet.columns[c].numberFormat, formats) == LXW_NO_ERROR;
        }
    }
    return ok;
}

std::optional<std::string> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::optional<std::string> XlsxBytes(const SheetLayout& sheet) {
    ScratchFolder scratch;
    if (!scratch.Entered()) {
        return std::nullopt;
    }
    constexpr char kName[] = "sheet.xlsx";
    char here[] = ".";
    lxw_workbook_options options{};
    options.tmpdir = here;
    lxw_workbook* book = workbook_new_opt(kName, &options);
    if (book == nullptr) {
        return std::nullopt;
    }
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
    Formats formats(book);
    bool written = WriteColumns(ws, sheet, formats);
    written &= WriteRows(ws, sheet, formats);
    // Closing also frees the workbook, whatever went before.
    if (workbook_close(book) != LXW_NO_ERROR || !written) {
        return std::nullopt;
    }
    return ReadAll(kName);
}

}  // namespace fieldplot::section
