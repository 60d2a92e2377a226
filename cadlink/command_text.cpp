#include "cadlink/command_text.h"

#include "cadlink/cad_number.h"

namespace cadlink {

std::u16string PointText(double x, double y) {
    return CadNumber(x) + u"," + CadNumber(y) + u"\r";
}

// Text typed into a drawing reaches the CAD's command line as typed input, where a
// carriage return is Enter: a station name from a survey file holding "\r" would
// end the text and have the rest run as commands. Control characters therefore
// become blanks; everything else is left as it stands.
std::u16string CommandSafeText(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c < u' ') {
            c = u' ';
        }
    }
    return out;
}

// "-TEXT\rJ\r" justification "\r" x "," y "\r" height "\r" angle "\r" text "\r".
// An empty angle is a bare Enter: the CAD's default angle.
std::u16string TextCommand(std::u16string_view justification,
                           std::u16string_view height,
                           std::u16string_view angle,
                           double x,
                           double y,
                           std::u16string_view text) {
    return u"-TEXT\rJ\r" + CommandSafeText(justification) + u"\r" + PointText(x, y) + CommandSafeText(height) + u"\r" +
           CommandSafeText(angle) + u"\r" + CommandSafeText(text) + u"\r";
}

std::u16string SelectLayerCommand(std::u16string_view name) {
    return u"_-layer\rm\r" + std::u16string(name) + u"\r\r";
}

}  // namespace cadlink
