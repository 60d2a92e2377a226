#include "cadlink/primitives.h"

#include <stdexcept>

#include "cadlink/cad_number.h"
#include "cadlink/command_text.h"

namespace cadlink {

namespace {

// Settings commands are followed by this pause before the next input.
constexpr int kSettingsPauseMs = 80;

// A polyline piece is sent once it would grow beyond this many characters.
constexpr size_t kPolylinePieceChars = 255;

void After(CadLink& cad, AfterSend after) {
    if (after == AfterSend::ActivateCad) {
        cad.ActivateCad();
    }
}

}  // namespace

void DrawPoint(CadLink& cad, double x, double y, double z) {
    cad.SendCadCommand(u"_POINT\r" + CadNumber(x) + u"," + CadNumber(y) + u"," + CadNumber(z) + u"\r");
}

// The empty answer after the second point ends the line command.
void DrawLine(CadLink& cad, double x1, double y1, double x2, double y2, AfterSend after) {
    cad.SendCadCommand(u"_LINE\r" + PointText(x1, y1) + PointText(x2, y2) + u"\r");
    After(cad, after);
}

// Two lines of length 2r through the point, in one send.
void DrawCross(CadLink& cad, double x, double y, double r) {
    cad.SendCadCommand(u"_LINE\r" + PointText(x + r, y) + PointText(x - r, y) + u"\r" + u"_LINE\r" +
                       PointText(x, y + r) + PointText(x, y - r) + u"\r");
}

void DrawRectangle(CadLink& cad, double x1, double y1, double x2, double y2) {
    cad.SendCadCommand(u"_rectang\r" + PointText(x1, y1) + PointText(x2, y2));
}

void DrawCircle(CadLink& cad, double x, double y, double diameter) {
    cad.SendCadCommand(u"_CIRCLE\r" + PointText(x, y) + u"D\r" + CadNumber(diameter) + u"\r");
}

void DrawNumberCircle(CadLink& cad, double x, double y, std::u16string_view size) {
    cad.SendCadCommand(u"_CIRCLE\r" + PointText(x, y) + u"T\r" + std::u16string(size) + u"\r");
    cad.ActivateCad();
}

// Three points: start, a point on the arc, end.
void DrawArc(CadLink& cad, double xStart, double yStart, double xMid, double yMid, double xEnd, double yEnd) {
    cad.SendCadCommand(u"_arc\r" + PointText(xStart, yStart) + PointText(xMid, yMid) + PointText(xEnd, yEnd));
}

// The CAD stays inside the polyline command between sends, so the pieces form one
// polyline. A piece is sent as soon as the next vertex would take it beyond 255
// characters; the next piece starts with that vertex. Only the last piece carries
// the closing Enter.
void DrawPolyline(CadLink& cad,
                  std::span<const double> xs,
                  std::span<const double> ys,
                  int n,
                  std::u16string_view command) {
    if (n >= 0 && (static_cast<size_t>(n) >= xs.size() || static_cast<size_t>(n) >= ys.size())) {
        throw std::out_of_range("DrawPolyline: vertex index beyond the coordinates");
    }
    std::u16string text = std::u16string(command) + u"\r";
    std::u16string previous = text;
    for (int i = 0; i <= n; ++i) {
        std::u16string vertex = PointText(xs[static_cast<size_t>(i)], ys[static_cast<size_t>(i)]);
        text += vertex;
        if (text.size() > kPolylinePieceChars) {
            cad.SendCadCommand(previous, CommandState::Open);
            text = vertex;
        }
        previous = text;
    }
    text += u"\r";
    cad.SendCadCommand(text);
}

void DrawText(CadLink& cad,
              std::u16string_view justification,
              std::u16string_view height,
              std::u16string_view angle,
              double x,
              double y,
              std::u16string_view text) {
    cad.SendCadCommand(TextCommand(justification, height, angle, x, y, text));
}

// Option "m" makes the layer if needed and leaves it current.
void MakeLayer(CadLink& cad, std::u16string_view name) {
    cad.SendCadCommand(u"-LAYER\rm\r" + std::u16string(name) + u"\r\r");
    cad.Clock().Sleep(kSettingsPauseMs);
}

void SetCurrentColor(CadLink& cad, std::u16string_view colour) {
    cad.SendCadCommand(u"-COLOR\r" + std::u16string(colour) + u"\r");
    cad.Clock().Sleep(kSettingsPauseMs);
}

void SetCurrentLinetype(CadLink& cad, std::u16string_view linetype, std::u16string_view scale) {
    cad.SendCadCommand(u"CELTYPE\r" + std::u16string(linetype) + u"\r");
    cad.Clock().Sleep(kSettingsPauseMs);
    cad.SendCadCommand(u"CELTSCALE\r" + std::u16string(scale) + u"\r");
    cad.Clock().Sleep(kSettingsPauseMs);
}

void SetCurrentLineweight(CadLink& cad, std::u16string_view value) {
    cad.SendCadCommand(u"CELWEIGHT\r" + std::u16string(value) + u"\r");
}

void ZoomAll(CadLink& cad) {
    cad.SendCadCommand(u"_Z\r_A\r");
}

void SetOsnapCoord(CadLink& cad) {
    cad.SendCadCommand(u"_OSNAPCOORD\r2\r");
}

}  // namespace cadlink
