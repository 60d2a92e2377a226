/*
 * Runs one fixed sequence of CAD-link calls on a connection and collects what it reads back. Draw
 * sets the layer, colour, linetype and lineweight first and then draws one of each primitive.
 * RunCadlinkScenario then picks a point, reads back the four settings, captures the LIST history,
 * closes the text window and finally reads the clipboard.
 */
#include "tests/e2e/cadlink_scenario.h"

#include <array>

#include "cadlink/history.h"
#include "cadlink/primitives.h"

namespace e2e {

namespace {

void Draw(cadlink::CadLink& cad) {
    // The layer and settings are made current before anything is drawn, so every object takes
    // them.
    cadlink::MakeLayer(cad, kScenarioLayer);
    cadlink::SetCurrentColor(cad, u"Red");
    cadlink::SetCurrentLinetype(cad, u"DASHED", u"2");
    cadlink::SetCurrentLineweight(cad, u"50");
    cadlink::DrawLine(cad, 0, 0, 1000, 0);
    const std::array<double, 4> xs{0, 400, 800, 1200};
    const std::array<double, 4> ys{100, 300, 150, 500};
    cadlink::DrawPolyline(cad, xs, ys, 3);
    cadlink::DrawCircle(cad, 500, 500, 200);
    cadlink::DrawArc(cad, 0, 600, 300, 800, 600, 600);
    cadlink::DrawRectangle(cad, -200, -200, -50, -100);
    cadlink::DrawPoint(cad, 42.5, 17.25, 0);
    cadlink::DrawText(cad, u"BC", u"50", u"0", 500, 900, u"鉄塔 No.1 地盤高 12.345");
    cadlink::ZoomAll(cad);
}

}  // namespace

CadlinkResults RunCadlinkScenario(cadlink::CadLink& cad) {
    CadlinkResults r;
    Draw(cad);
    // The coordinates are whatever the host's scripted picks answer.
    cadlink::PickPoint(cad, r.pickX, r.pickY);
    r.lineweight = cadlink::GetCurrentSetting(cad, u"-LWEIGHT");
    r.linetype = cadlink::GetCurrentSetting(cad, u"-LINETYPE");
    r.color = cadlink::GetCurrentSetting(cad, u"-COLOR");
    r.layer = cadlink::GetCurrentSetting(cad, u"-LAYER");
    // As the triangle-area tool does it: capture, wait, read, close the text window.
    cadlink::CaptureList(cad);
    cad.Clock().Sleep(80);
    r.listing = cadlink::ReadHistoryAfter(cad, u"コマンド: LIST");
    // The close is posted rather than sent.
    cad.Desktop().PostMessage(cad.Windows().TextWindow, platform::PostedMessage::Close);
    // The clipboard is read last so that it shows what the link left behind after all the queries.
    r.clipboardAtEnd = cad.Desktop().ClipboardText();
    return r;
}

}  // namespace e2e
