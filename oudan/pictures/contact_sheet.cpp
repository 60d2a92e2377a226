/*
 * Builds an SVG contact sheet of the wire and house button pictures, drawing each pixel raster as
 * filled rectangles. Sheet collects elements in one string as Picture and Text are called.
 * Document wraps that string in the svg root, so it has to come after all drawing. ContactSheetSvg
 * lays out bands top to bottom: the title, the enlarged wire grids (normal on the left, selected
 * on the right), the enlarged houses, then every picture at zoom 1. It moves y down past each
 * band, and the final y becomes the document height.
 */
#include "oudan/pictures/contact_sheet.h"

#include <array>
#include <cstdio>

#include "oudan/pictures/button_pictures.h"
#include "platform/text.h"

namespace oudan::pictures {

namespace {

// The wire buttons as the window arranges them, four rows of six.
constexpr std::array<std::array<int, 6>, 4> kWireRows{{
    {1, 2, 3, 22, 23, 24},
    {4, 5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20, 21},
}};

constexpr int kZoom = 4;
// Horizontal step between neighbouring enlarged pictures; rows in EnlargedWires also add kLabel
// above each picture for its name.
constexpr int kCell = kPictureSize * kZoom + 16;  // one enlarged picture with its gap
constexpr int kLabel = 18;

std::string Hex(const Rgb& c) {
    char buf[8];
    // Seven characters "#rrggbb" plus the terminator fill buf exactly; each 8-bit component always
    // gives two hex digits.
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

class Sheet {
public:
    // The picture with its top-left corner at (x, y), `zoom` screen pixels per pixel;
    // runs of one colour in a row become one rectangle.
    void Picture(const ButtonPicture& p, int x, int y, int zoom, bool frameMiddle) {
        const Raster& r = p.raster;
        for (int row = 0; row < r.Height(); ++row) {
            int start = 0;
            // col runs one past the last pixel so the pending run is flushed at the row's end;
            // colours 3,3,7 give rectangles 2*zoom and 1*zoom wide.
            for (int col = 1; col <= r.Width(); ++col) {
                if (col == r.Width() || r.At(col, row) != r.At(start, row)) {
                    Rect(x + start * zoom, y + row * zoom, (col - start) * zoom, zoom,
                         Hex(Palette16()[r.At(start, row)]));
                    start = col;
                }
            }
        }
        if (frameMiddle) {
            // Centres the 24-pixel frame: half the surplus of kPictureSize over 24, scaled by
            // zoom.
            const int inset = (kPictureSize - 24) / 2 * zoom;
            svg_ += "<rect x='" + std::to_string(x + inset) + "' y='" + std::to_string(y + inset) + "' width='" +
                    std::to_string(24 * zoom) + "' height='" + std::to_string(24 * zoom) +
                    "' fill='none' stroke='#ff00ff' stroke-width='1' stroke-dasharray='4 4'/>\n";
        }
        // Outline only on enlarged pictures, drawn after the pixels so it lies on top; actual-size
        // pictures stay unframed.
        if (zoom > 1) {
            svg_ += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" +
                    std::to_string(kPictureSize * zoom) + "' height='" + std::to_string(kPictureSize * zoom) +
                    "' fill='none' stroke='#606060' stroke-width='1'/>\n";
        }
    }
    void Text(int x, int y, const std::u16string& text, int size = 14) {
        // Converted to UTF-8 to match the encoding the document header declares.
        svg_ += "<text x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' font-size='" + std::to_string(size) +
                "' font-family='IPAPGothic, IPAGothic, sans-serif'>" + platform::ToUtf8(text) + "</text>\n";
    }
    [[nodiscard]] std::string Document(int width, int height) const {
        // crispEdges keeps adjacent pixel rectangles from showing seams; the white background
        // comes first so everything paints over it.
        return "<?xml version='1.0' encoding='UTF-8'?>\n<svg xmlns='http://www.w3.org/2000/svg' width='" +
               std::to_string(width) + "' height='" + std::to_string(height) +
               "' shape-rendering='crispEdges'>\n<rect width='100%' height='100%' fill='white'/>\n" + svg_ + "</svg>\n";
    }

private:
    void Rect(int x, int y, int w, int h, const std::string& fill) {
        svg_ += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(w) +
                "' height='" + std::to_string(h) + "' fill='" + fill + "'/>\n";
    }
    std::string svg_;
};

// Six columns of enlarged pictures; returns the height used.
int EnlargedWires(Sheet& sheet, int x, int y, bool selected) {
    for (std::size_t row = 0; row < kWireRows.size(); ++row) {
        for (std::size_t col = 0; col < kWireRows[row].size(); ++col) {
            const ButtonPicture p = WirePicture(kWireRows[row][col], selected);
            const int px = x + static_cast<int>(col) * kCell;
            // Each row is a label strip of kLabel above one cell.
            const int py = y + static_cast<int>(row) * (kCell + kLabel);
            sheet.Text(px, py + kLabel - 4, p.name + (p.bitsPerPixel == 24 ? u"  (24 bit)" : u""));
            sheet.Picture(p, px, py + kLabel, kZoom, true);
        }
    }
    // The height depends only on the grid shape, so normal and selected grids are equally tall.
    return static_cast<int>(kWireRows.size()) * (kCell + kLabel);
}

}  // namespace

std::string ContactSheetSvg() {
    Sheet sheet;
    const int margin = 20;
    // Six cells plus a 40-pixel gap; the right half starts one column over, and the total width is
    // 2*column+margin.
    const int column = 6 * kCell + 40;
    int y = margin;
    sheet.Text(margin, y + 16, u"KndrOudan2025 button pictures (x4; dashed: the 24x24 middle a wire button shows)", 18);
    y += 36;
    sheet.Text(margin, y + 16, u"電線 normal (_1)", 16);
    sheet.Text(margin + column, y + 16, u"電線 selected (_2)", 16);
    y += 26;
    const int used = EnlargedWires(sheet, margin, y, false);
    // Same y and same height as the normal grid, so its return value is not needed.
    EnlargedWires(sheet, margin + column, y, true);
    y += used + 10;

    sheet.Text(margin, y + 16, u"家屋 normal (_1)", 16);
    sheet.Text(margin + column, y + 16, u"家屋 selected (_2)", 16);
    y += 26;
    for (int n = 1; n <= 4; ++n) {
        for (bool selected : {false, true}) {
            const ButtonPicture p = HousePicture(n, selected);
            // All houses share one row: n picks the cell, and selected shifts it into the right
            // half.
            const int px = margin + (selected ? column : 0) + (n - 1) * kCell;
            sheet.Text(px, y + kLabel - 4, p.name);
            sheet.Picture(p, px, y + kLabel, kZoom, false);
        }
    }
    y += kCell + kLabel + 10;

    // At their own size, as on the screen.
    sheet.Text(margin, y + 16, u"actual size", 16);
    y += 26;
    for (bool selected : {false, true}) {
        const int x0 = margin + (selected ? column : 0);
        for (std::size_t row = 0; row < kWireRows.size(); ++row) {
            for (std::size_t col = 0; col < kWireRows[row].size(); ++col) {
                // A 36-pixel step per picture at zoom 1; the houses start 6*36+20 = 236 pixels
                // past x0, right of the wire grid.
                sheet.Picture(WirePicture(kWireRows[row][col], selected), x0 + static_cast<int>(col) * 36,
                              y + static_cast<int>(row) * 36, 1, false);
            }
        }
        for (int n = 1; n <= 4; ++n) {
            sheet.Picture(HousePicture(n, selected), x0 + 6 * 36 + 20 + (n - 1) * 36, y, 1, false);
        }
    }
    // The wire grid's four rows set the band height; the houses take only its first row.
    y += 4 * 36 + margin;
    return sheet.Document(2 * column + margin, y);
}

}  // namespace oudan::pictures
