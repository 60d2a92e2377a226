// The four pictures, on a 32 × 32 design grid:
//   Kandoria2025     a survey sheet with a traverse of stations and a control point
//   KndrSansya2025   a field cut into triangles, one height line
//   KndrOudan2025    a cross-section: ground, a pole with three wires, a house
//   KndrHataage2025  a flag label: a leader from a point to a text flag
#include "delivery/icons/tool_icons.h"

#include <functional>
#include <map>

namespace delivery::icons {

namespace {

constexpr Colour kPaper{250, 250, 244};
constexpr Colour kFrame{70, 90, 120};
constexpr Colour kInk{30, 40, 60};
constexpr Colour kBlue{30, 100, 200};
constexpr Colour kRed{210, 40, 40};
constexpr Colour kGreen{60, 150, 70};
constexpr Colour kPaleGreen{190, 230, 180};
constexpr Colour kBrown{140, 90, 40};
constexpr Colour kGrey{110, 110, 110};
constexpr Colour kYellow{255, 220, 70};
constexpr Colour kWhite{255, 255, 255};

// The common ground of every icon: a sheet with a dark frame.
void Sheet(Canvas& c) {
    c.Rect(2, 2, 30, 30, kFrame);
    c.Rect(3.5, 3.5, 28.5, 28.5, kPaper);
}

void Station(Canvas& c, Pt at) {
    c.Disc(at, 2.6, kWhite);
    c.Disc(at, 1.9, kRed);
}

void FieldPlot(Canvas& c) {
    Sheet(c);
    const std::vector<Pt> route{{7, 24}, {12, 15}, {19, 18}, {25, 8}};
    c.Polyline(route, 1.6, kBlue);
    for (const Pt& p : route) {
        Station(c, p);
    }
    // A control point: a triangle with a dot, as on survey maps.
    c.Polygon({{19, 27}, {23.5, 19.5}, {28, 27}}, kInk);
    c.Polygon({{20.8, 26}, {23.5, 21.5}, {26.2, 26}}, kWhite);
    c.Disc({23.5, 24.4}, 0.9, kInk);
}

void Triangles(Canvas& c) {
    Sheet(c);
    const std::vector<Pt> field{{6, 24}, {9, 8}, {21, 5}, {27, 16}, {20, 26}};
    c.Polygon(field, kPaleGreen);
    c.Line({9, 8}, {20, 26}, 1.1, kGreen);
    c.Line({9, 8}, {27, 16}, 1.1, kGreen);
    // The height of the middle triangle from its corner (20, 26) onto the diagonal.
    c.Line({20, 26}, {17.6, 12.7}, 1.0, kRed);
    std::vector<Pt> outline = field;
    outline.push_back(field.front());
    c.Polyline(outline, 1.6, kInk);
}

void Crossing(Canvas& c) {
    Sheet(c);
    c.Rect(3.5, 25, 28.5, 28.5, {200, 170, 120});
    c.Line({3.5, 25}, {28.5, 25}, 1.2, kBrown);
    c.Rect(9, 5, 11, 25, kGrey);      // pole
    c.Rect(4.5, 8.5, 15.5, 10, kInk);  // cross-arm
    for (double x : {5.5, 10.0, 14.5}) {
        c.Disc({x, 7.5}, 1.4, kBlue);
    }
    // House: walls and a red roof.
    c.Rect(17.5, 17, 26.5, 25, kWhite);
    c.Polyline({{17.5, 17}, {17.5, 25}, {26.5, 25}, {26.5, 17}}, 1.2, kInk);
    c.Polygon({{16, 17.6}, {22, 11.5}, {28, 17.6}}, kRed);
    c.Rect(20.8, 20.5, 23.2, 25, kBrown);
}

void FlagLabel(Canvas& c) {
    Sheet(c);
    Station(c, {7, 25});
    c.Line({7, 25}, {12, 13}, 1.3, kInk);
    c.Polygon({{11, 5}, {28, 5}, {28, 14}, {11, 14}}, kYellow);
    c.Polyline({{11, 5}, {28, 5}, {28, 14}, {11, 14}, {11, 5}}, 1.3, kInk);
    c.Line({14, 8.2}, {25, 8.2}, 1.2, kInk);
    c.Line({14, 11.2}, {21, 11.2}, 1.2, kInk);
}

const std::map<std::string, std::function<void(Canvas&)>>& Drawings() {
    static const std::map<std::string, std::function<void(Canvas&)>> drawings{
        {"Kandoria2025", FieldPlot},
        {"KndrSansya2025", Triangles},
        {"KndrOudan2025", Crossing},
        {"KndrHataage2025", FlagLabel},
    };
    return drawings;
}

}  // namespace

const std::vector<std::string>& IconPrograms() {
    static const std::vector<std::string> programs{"Kandoria2025", "KndrSansya2025", "KndrOudan2025",
                                                   "KndrHataage2025"};
    return programs;
}

const std::vector<int>& IconSizes() {
    static const std::vector<int> sizes{16, 32, 48};
    return sizes;
}

Canvas DrawIcon(const std::string& program, int size) {
    Canvas canvas(size);
    const auto drawing = Drawings().find(program);
    if (drawing != Drawings().end()) {
        drawing->second(canvas);
    }
    return canvas;
}

}  // namespace delivery::icons
