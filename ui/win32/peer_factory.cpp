#include "ui/win32/peer_factory.h"

#include "ui/container.h"
#include "ui/form.h"
#include "ui/win32/box_peer.h"
#include "ui/win32/button_peer.h"
#include "ui/win32/edit_peer.h"
#include "ui/win32/form_peer.h"
#include "ui/win32/label_peer.h"

namespace ui::win32 {

std::unique_ptr<WindowPeer> MakePeer(NativeUi& ui, Control& control) {
    if (auto* form = dynamic_cast<Form*>(&control)) {
        return std::make_unique<FormPeer>(ui, *form);
    }
    if (auto* edit = dynamic_cast<Edit*>(&control)) {
        return std::make_unique<EditPeer>(ui, *edit);
    }
    if (auto* button = dynamic_cast<Button*>(&control)) {
        return std::make_unique<ButtonPeer>(ui, *button);
    }
    if (auto* box = dynamic_cast<CheckBox*>(&control)) {
        return std::make_unique<CheckPeer>(ui, *box);
    }
    if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
        return std::make_unique<CheckPeer>(ui, *radio);
    }
    if (auto* label = dynamic_cast<Label*>(&control)) {
        return std::make_unique<LabelPeer>(ui, *label);
    }
    if (dynamic_cast<GroupBox*>(&control) != nullptr) {
        return std::make_unique<BoxPeer>(ui, control, BoxPeer::Look::Group);
    }
    if (dynamic_cast<Panel*>(&control) != nullptr) {
        return std::make_unique<BoxPeer>(ui, control, BoxPeer::Look::Panel);
    }
    return std::make_unique<BoxPeer>(ui, control, BoxPeer::Look::Plain);
}

}  // namespace ui::win32
