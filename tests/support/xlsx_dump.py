#!/usr/bin/python3
# Prints what a reader finds in the first worksheet of an .xlsx file, one line per
# cell of the used range (blank cells included) and one per column width:
#
#   A1 '測点名' General center 0 9.0
#   B2 12.346 0.000 right 1 9.0
#   width A 8.71
#
# Usage: xlsx_dump.py FILE [OUT]   (OUT: written as UTF-8; default standard output)
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def value(v):
    if v is None:
        return "-"
    if isinstance(v, (int, float)):
        return repr(float(v))
    return "'%s'" % v


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[0]
    lines = []
    for row in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=sheet.max_column):
        for cell in row:
            lines.append("%s %s %s %s %d %s" % (cell.coordinate, value(cell.value), cell.number_format,
                                                cell.alignment.horizontal or "general",
                                                int(cell.alignment.indent or 0), cell.font.sz))
    for c in range(1, sheet.max_column + 1):
        letter = get_column_letter(c)
        lines.append("width %s %.2f" % (letter, sheet.column_dimensions[letter].width))
    text = "\n".join(lines) + "\n"
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(text)
    else:
        sys.stdout.write(text)


main()
