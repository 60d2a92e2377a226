// The shared drawing operations: each builds one command string (two for the
// linetype) and sends it; some wait afterwards, as the CAD needs a moment after
// a settings command before the next input is taken.
//
// Numbers go through CadNumber. Nothing is validated and nothing is answered:
// with no CAD running the sends do nothing.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "cadlink/connection.h"

namespace cadlink {

// What happens after the send: the triangle-area tool hands the foreground back
// to the CAD after each of its lines and number circles.
enum class AfterSend { Nothing, ActivateCad };

void DrawPoint(CadLink& cad, double x, double y, double z);
void DrawLine(CadLink& cad, double x1, double y1, double x2, double y2, AfterSend after = AfterSend::Nothing);
void DrawCross(CadLink& cad, double x, double y, double r);
void DrawRectangle(CadLink& cad, double x1, double y1, double x2, double y2);
void DrawCircle(CadLink& cad, double x, double y, double diameter);
void DrawNumberCircle(CadLink& cad, double x, double y, std::u16string_view size);
void DrawArc(CadLink& cad, double xStart, double yStart, double xMid, double yMid, double xEnd, double yEnd);
// Vertices 0 … n of xs and ys. The main tool's line plot passes "_Line" as command.
void DrawPolyline(CadLink& cad,
                  std::span<const double> xs,
                  std::span<const double> ys,
                  int n,
                  std::u16string_view command = u"_PLine");
// "-TEXT" with justification ("BL", "BC", "MC", "MR", "L"); every text passes
// through CommandSafeText, so none of them can end the command early.
void DrawText(CadLink& cad,
              std::u16string_view justification,
              std::u16string_view height,
              std::u16string_view angle,
              double x,
              double y,
              std::u16string_view text);

void MakeLayer(CadLink& cad, std::u16string_view name);
void SetCurrentColor(CadLink& cad, std::u16string_view colour);
void SetCurrentLinetype(CadLink& cad, std::u16string_view linetype, std::u16string_view scale);
// Hundredths of a millimetre; "-1" by layer, "-2" by block.
void SetCurrentLineweight(CadLink& cad, std::u16string_view value);
void ZoomAll(CadLink& cad);
void SetOsnapCoord(CadLink& cad);

}  // namespace cadlink
