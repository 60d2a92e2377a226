// プロット: check the inputs, let the user pick the foot point (and for a house the
// other foot), and type the symbol into the CAD. The symbols go to the CAD's
// current layer, colour and linetype, which the tool leaves as they are.
#include "oudan/oudanbutu_plot.h"

#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "oudan/symbol_commands.h"
#include "oudan/symbols.h"
#include "platform/conversion.h"

namespace oudan {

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

    cad_.ActivateCad();
    cadlink::PickPoint(cad_, BasePoint.x, BasePoint.y);
    const double e = h * VerticalUnit;
    if (!house) {
        DrawWirePattern(e);
        return;
    }
    cadlink::PickPoint(cad_, SecondPoint.x, SecondPoint.y);
    const double rise = RoofRise(BasePoint.x, SecondPoint.x, VerticalUnit);
    DrawHouse(antennaOffset, e - rise, e);
}

// A point at the drawing's origin first, then the pole (with 柱有り) and the
// selected arrangement; with none selected only the point and the pole.
void TOudanbutuPlot::DrawWirePattern(double e) {
    cadlink::DrawPoint(cad_, 0, 0, 0);
    const WireFrame frame{BasePoint, e, VerticalUnit, WireRadius(Scale)};
    if (rdoHasira1.Checked()) {
        SendDrawing(cad_, {PoleLine(frame, WirePattern)});
    }
    SendDrawing(cad_, WireArrangement(frame, WirePattern));
}

// A point at the origin, the selected shape, and with アンテナ有り the antenna, also
// when no shape is selected. Below ground (a negative ridge) the antenna points
// down as well.
void TOudanbutuPlot::DrawHouse(double antennaOffset, double eave, double ridge) {
    cadlink::DrawPoint(cad_, 0, 0, 0);
    const HouseFrame frame{BasePoint, SecondPoint, eave, ridge, VerticalUnit};
    SendDrawing(cad_, HouseShape(frame, HousePattern));
    if (rdoAnteOK.Checked()) {
        SendDrawing(cad_, AntennaSymbol(frame, HousePattern, ridge < 0 ? -antennaOffset : antennaOffset));
    }
}

}  // namespace oudan
