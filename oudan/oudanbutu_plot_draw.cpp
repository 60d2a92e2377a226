// プロット: check the inputs, let the user pick the foot point (and for a house the
// other foot), and type the symbol into the CAD. The symbols go to the CAD's
// current layer, colour and linetype, which the tool leaves as they are.
#include "oudan/oudanbutu_plot.h"

#include "cadlink/connection.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "oudan/symbol_commands.h"
#include "oudan/symbols.h"
#include "platform/conversion.h"

namespace oudan {

namespace {

constexpr char16_t kHeightInput[] = u"高さ";
constexpr char16_t kAntennaInput[] = u"アンテナの高さ";
constexpr char16_t kMsgArchFeet[] =
    u"この 2 つの足元では屋根の円弧を作図できません（円弧の 3 点が一直線上に並びます）。"
    u"足元の位置を変えて、もう一度プロットして下さい。";

}  // namespace

// A height or antenna height that is no number ends the action with the platform's
// conversion error before anything is picked; so does a cancelled pick, after which
// nothing more is drawn.
void TOudanbutuPlot::butPlotClick() {
    cadlink::SetOsnapCoord(cad_);
    if (ScaleH.Text().empty() || platform::StrToInt(ScaleH.Text()) == 0) {
        App().MessageBox(u"縮尺を入力して下さい。");
        ScaleH.SetFocus();
        return;
    }
    Scale = platform::StrToInt(ScaleH.Text());
    VerticalUnit = oudan::VerticalUnit(Scale);
    const double h = Takasa.Text().empty() ? 0 : platform::StrToFloat(Takasa.Text());

    const bool house = rdoHous.Checked();
    double antennaOffset = 0;
    if (house && rdoAnteOK.Checked()) {
        if (Antena.Text().empty()) {
            App().MessageBox(u"アンテナの高さを入力して下さい。");
            Antena.SetFocus();
            return;
        }
        antennaOffset = (platform::StrToFloat(Antena.Text()) - h) * VerticalUnit;
    }

    const double e = h * VerticalUnit;
    cadlink::DrawableCheck sizes;
    if (!sizes.Value(kHeightInput, e).Value(kAntennaInput, antennaOffset).Passed()) {
        Refuse(sizes);
        return;
    }

    cad_.ActivateCad();
    cadlink::PickPoint(cad_, BasePoint.x, BasePoint.y);
    if (!house) {
        cadlink::DrawingAction action(cad_);
        DrawWirePattern(e);
        return;
    }
    cadlink::PickPoint(cad_, SecondPoint.x, SecondPoint.y);
    const double rise = RoofRise(BasePoint.x, SecondPoint.x, VerticalUnit);
    cadlink::DrawingAction action(cad_);
    DrawHouse(antennaOffset, e - rise, e);
}

// A point at the drawing's origin first, then the pole (with 柱有り) and the
// selected arrangement; with none selected only the point and the pole.
void TOudanbutuPlot::DrawWirePattern(double e) {
    const WireFrame frame{BasePoint, e, VerticalUnit, WireRadius(Scale)};
    const Drawing pole = rdoHasira1.Checked() ? Drawing{PoleLine(frame, WirePattern)} : Drawing{};
    const Drawing wires = WireArrangement(frame, WirePattern);
    cadlink::DrawableCheck check;
    CheckDrawing(check, kHeightInput, pole);
    CheckDrawing(check, kHeightInput, wires);
    if (!check.Passed()) {
        Refuse(check);
        return;
    }
    cadlink::DrawPoint(cad_, 0, 0, 0);
    SendDrawing(cad_, pole);
    SendDrawing(cad_, wires);
}

// A point at the origin, the selected shape, and with アンテナ有り the antenna, also
// when no shape is selected. Below ground (a negative ridge) the antenna points
// down as well.
void TOudanbutuPlot::DrawHouse(double antennaOffset, double eave, double ridge) {
    const HouseFrame frame{BasePoint, SecondPoint, eave, ridge, VerticalUnit};
    const Drawing shape = HouseShape(frame, HousePattern);
    const Drawing antenna = rdoAnteOK.Checked()
                                ? AntennaSymbol(frame, HousePattern, ridge < 0 ? -antennaOffset : antennaOffset)
                                : Drawing{};
    cadlink::DrawableCheck check;
    CheckDrawing(check, kHeightInput, shape);
    CheckDrawing(check, kAntennaInput, antenna);
    if (!check.Passed()) {
        Refuse(check);
        return;
    }
    // Feet picked one above the other, or rising as steeply as the arch, put the
    // arch's three points on one line.
    if (!ArcsDrawable(shape)) {
        App().MessageBox(kMsgArchFeet);
        return;
    }
    cadlink::DrawPoint(cad_, 0, 0, 0);
    SendDrawing(cad_, shape);
    SendDrawing(cad_, antenna);
}

// The box of the value named is where the user corrects it.
void TOudanbutuPlot::Refuse(const cadlink::DrawableCheck& check) {
    App().MessageBox(check.Message());
    ui::Edit& box = check.FailedInput() == kAntennaInput ? Antena : Takasa;
    if (box.CanFocus()) {
        box.SetFocus();
    }
}

}  // namespace oudan
