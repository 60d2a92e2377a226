#include "hataage/placement.h"

#include "cadlink/command_text.h"
#include "ui/types.h"

namespace hataage {

namespace {

constexpr double kRightOfPick = 1500;
constexpr double kUnitsPerOffset = 2000;

bool IsDigit(char16_t key) {
    return key >= u'0' && key <= u'9';
}

}  // namespace

// A height of "0" would make the CAD ask for the height again; a digit after it
// would only give a number with a leading zero. Both are kept out of the edit.
KeyAction HeightKey(std::u16string_view text, char16_t key) {
    if (key == ui::kKeyBackspace) {
        return KeyAction::Pass;
    }
    if (key == ui::kKeyEnter) {
        if (text.empty()) {
            return KeyAction::Drop;
        }
        return text == u"0" ? KeyAction::Clear : KeyAction::FocusNext;
    }
    if (IsDigit(key)) {
        return text == u"0" ? KeyAction::Drop : KeyAction::Pass;
    }
    return KeyAction::Drop;
}

KeyAction NumberKey(std::u16string_view text, char16_t key) {
    if (key == ui::kKeyBackspace || IsDigit(key)) {
        return KeyAction::Pass;
    }
    if (key == ui::kKeyEnter) {
        return !text.empty() && text != u"0" ? KeyAction::FocusNext : KeyAction::Clear;
    }
    if (key == u'.') {
        return text.find(u'.') == std::u16string_view::npos ? KeyAction::Pass : KeyAction::Drop;
    }
    if (key == u'-') {
        return text.empty() ? KeyAction::Pass : KeyAction::Drop;
    }
    return KeyAction::Drop;
}

cadlink::DrawableCheck CheckPlacement(std::u16string_view height,
                                      std::u16string_view angle,
                                      double offset,
                                      double pickX,
                                      double pickY) {
    cadlink::DrawableCheck check;
    check.Typed(u"文字高", height, cadlink::TypedKind::Size)
        .Typed(u"角度", angle, cadlink::TypedKind::Angle)
        .Value(u"離隔", offset * kUnitsPerOffset);
    check.Point(u"離隔", pickX + kRightOfPick, pickY + offset * kUnitsPerOffset);
    return check;
}

// "-TEXT\rJ\rL\r" x "," y "\r" height "\r" angle "\r" text "\r".
//
// Design: the text reaches the command line as typed input inside the -TEXT
// dialogue, where a carriage return is Enter. A control character in it (a line
// break pasted into the text edit) would end the text early and have the rest run
// as commands, so every character below U+0020 becomes a blank instead.
std::u16string PlacementCommand(std::u16string_view height,
                                std::u16string_view angle,
                                double pickX,
                                double pickY,
                                double offset,
                                std::u16string_view text) {
    return cadlink::TextCommand(u"L", height, angle, pickX + kRightOfPick, pickY + offset * kUnitsPerOffset, text);
}

}  // namespace hataage
