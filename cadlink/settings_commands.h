// The commands by which an action changes what the CAD keeps for the commands that
// follow: the current layer, colour, linetype and its scale, lineweight, and the
// form of a dimension's text. The tools send each of them whole, at the start of a
// send (a layer, then the text drawn on it, may share one send).
//
//   LeadingSettings  the settings commands a send begins with, in order, each with
//                    what it sets ("LAYER", "COLOR", "CELTYPE", ...) and its own text
//
// A long action stopped part way uses them to leave the CAD's settings as the whole
// action would have left them (command_plan.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cadlink {

struct SettingCommand {
    std::u16string setting;  // "LAYER", "COLOR", "CELTYPE", "CELTSCALE", "CELWEIGHT", "DIMPOST"
    std::u16string text;     // the command as sent, its Enters included
};

[[nodiscard]] std::vector<SettingCommand> LeadingSettings(std::u16string_view send);

}  // namespace cadlink
