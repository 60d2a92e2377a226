// How the pictures are composed. A speed button smaller than its picture shows the
// middle of it (the wire buttons are 24 pixels square), so every symbol is kept
// inside the middle 22 × 22 pixels and the background fills the rest.
//
// Wires are drawn at one size for all arrangements, so that the number of wires and
// their side of the pole read at a glance: a wire radius of 2.5 pixels lets the four
// wires of arrangements 14 to 18 fill the middle. Their centres lie on pixel corners,
// which makes each ring a symmetric six pixels; the one wire of arrangement 4, centred
// on the pole, is drawn half a pixel larger to come out round as well. Fittings (1–3, 22–24) share one
// size in units of u. The pole always stands from the bottom of the middle up to the
// top of its symbol, also where the user later chooses 柱無し: it is the reference the
// arrangements are read against. Houses fill the middle's width.
#include "oudan/pictures/button_pictures.h"

#include <cmath>

#include "oudan/pictures/picture_names.h"
#include "oudan/symbols.h"

namespace oudan::pictures {

namespace {

constexpr int kContentTop = 5;      // the middle 22 × 22 pixels: 5 … 26
constexpr int kContentBottom = 27;  // exclusive
constexpr double kContentMiddle = kPictureSize / 2.0;

constexpr int kScale = 200;  // the symbols are taken at 1:200
constexpr double kWirePixelsPerRadius = 2.5;
constexpr double kOneWirePixelsPerRadius = 3;
constexpr double kFittingPixelsPerUnit = 42;  // pixels per u: 23, 0.5u wide, fills the middle
constexpr double kHousePixelsPerUnit = 21.0 / 10000;

struct Colours {
    std::uint8_t pole;
    std::uint8_t wire;
    std::uint8_t fitting;
    std::uint8_t house;
};

constexpr Colours kNormalColours{kBlack, kBlue, kBlack, kBlack};
constexpr Colours kSelectedColours{kWhite, kYellow, kWhite, kWhite};

// The background: button face; a selected picture a dark square over the whole
// visible middle. Its corner pixels stay button face, which keeps a button that
// takes the bottom-left pixel as its transparent colour showing the square.
ButtonPicture Blank(std::u16string name, bool selected) {
    ButtonPicture p;
    p.name = std::move(name);
    if (selected) {
        p.raster.FillRect(2, 2, kPictureSize - 2, kPictureSize - 2, kNavy);
    }
    return p;
}

// Lands on the middle of a pixel, so that lines through it are one pixel wide.
double PixelCentre(double px) {
    return std::floor(px) + 0.5;
}

}  // namespace

ButtonPicture WirePicture(int pattern, bool selected) {
    ButtonPicture p = Blank(WirePictureName(pattern, selected), selected);
    if (pattern == 23) {
        p.bitsPerPixel = 24;
    }
    const Colours& colours = selected ? kSelectedColours : kNormalColours;

    // The symbol around a pole top at the origin gives its extent above and beside the top.
    WireFrame frame{{0, 0}, 0, VerticalUnit(kScale), WireRadius(kScale)};
    const Bounds symbol = ShapeBounds(Flatten(WireArrangement(frame, pattern)));
    const bool wires = pattern >= kCircleOnPole && pattern <= 21;
    View view;
    if (!wires) {
        view.scale = kFittingPixelsPerUnit / frame.unit;
    } else if (pattern == kCircleOnPole) {
        view.scale = kOneWirePixelsPerRadius / frame.radius;
    } else {
        view.scale = kWirePixelsPerRadius / frame.radius;
    }
    const double left = std::min(symbol.left, 0.0);
    const double right = std::max(symbol.right, 0.0);
    view.originX = PixelCentre(kContentMiddle - (left + right) / 2 * view.scale);
    // The foot at the bottom of the middle, the symbol's top at its top.
    view.originY = kContentBottom - 0.5;
    // Wire centres (at the top) on a pixel corner; fittings' lines on pixel middles.
    const double topPx = wires && pattern != kCircleOnPole ? std::round(kContentTop + symbol.top * view.scale)
                                                           : PixelCentre(kContentTop + symbol.top * view.scale);
    frame.height = (view.originY - topPx) / view.scale;

    DrawShape(p.raster, view, PoleLine(frame, pattern).shapes.front(), colours.pole);
    for (const Shape& shape : Flatten(WireArrangement(frame, pattern))) {
        DrawShape(p.raster, view, shape, wires ? colours.wire : colours.fitting);
    }
    return p;
}

// A house 10000 wide, its ridge 4 m high at 1:1000, with the roof the tool gives it.
ButtonPicture HousePicture(int pattern, bool selected) {
    ButtonPicture p = Blank(HousePictureName(pattern, selected), selected);
    const Colours& colours = selected ? kSelectedColours : kNormalColours;

    const double unit = VerticalUnit(1000);
    HouseFrame frame{{0, 0}, {10000, 0}, 0, 4 * unit, unit};
    frame.eave = frame.ridge - RoofRise(frame.p1.x, frame.p2.x, unit);
    const std::vector<Shape> shapes = Flatten(HouseShape(frame, pattern));
    const Bounds b = ShapeBounds(shapes);
    View view;
    view.scale = kHousePixelsPerUnit;
    view.originX = PixelCentre(kContentMiddle - (b.left + b.right) / 2 * view.scale);
    view.originY = PixelCentre(kContentMiddle + (b.bottom + b.top) / 2 * view.scale);
    for (const Shape& shape : shapes) {
        DrawShape(p.raster, view, shape, colours.house);
    }
    return p;
}

std::optional<ButtonPicture> FindButtonPicture(std::u16string_view name) {
    for (bool selected : {false, true}) {
        for (int n = 1; n <= kWirePatternCount; ++n) {
            if (name == WirePictureName(n, selected)) {
                return WirePicture(n, selected);
            }
        }
        for (int n = 1; n <= kHousePatternCount; ++n) {
            if (name == HousePictureName(n, selected)) {
                return HousePicture(n, selected);
            }
        }
    }
    return std::nullopt;
}

}  // namespace oudan::pictures
