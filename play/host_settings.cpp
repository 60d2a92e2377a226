#include "play/host_settings.h"

#include <sstream>

#include "cadhost/core/color.h"
#include "platform/text.h"
#include "play/session.h"

namespace play {

namespace {

// With 17 significant digits every double prints back to the same value; 0.1, for example, prints
// as 0.10000000000000001.
std::string Number(double v) {
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
}

}  // namespace

HostSettingItems HostSettings(Session& session) {
    using platform::ToUtf8;
    const cadhost::core::Settings& c = session.Cad().Cad().GetDrawing().Current();
    return {{"host layer", ToUtf8(c.layer)},
            {"host color", ToUtf8(cadhost::core::ColorName(c.color))},
            {"host linetype", ToUtf8(c.linetype)},
            {"host CELTSCALE", Number(c.linetypeScale)},
            {"host CELWEIGHT", std::to_string(c.lineweight)},
            {"host LTSCALE", Number(c.globalLinetypeScale)},
            {"host DIMPOST", ToUtf8(c.dimensionPost)},
            {"host OSNAPCOORD", std::to_string(c.osnapCoord)}};
}

}  // namespace play
