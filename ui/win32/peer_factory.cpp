/*
 * Chooses the native peer for a model control. It tries one typed factory per known control kind
 * in a fixed order and takes the first whose dynamic_cast matches. Group boxes, panels and every
 * other control fall back to a BoxPeer with the matching look.
 */
#include "ui/win32/peer_factory.h"

#include "ui/container.h"
#include "ui/form.h"
#include "ui/win32/box_peer.h"
#include "ui/win32/button_peer.h"
#include "ui/win32/combo_peer.h"
#include "ui/win32/edit_peer.h"
#include "ui/win32/form_peer.h"
#include "ui/win32/grid_peer.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/list_peer.h"
#include "ui/win32/pages_peer.h"
#include "ui/win32/paint_peer.h"
#include "ui/win32/scrollbar_peer.h"
#include "ui/win32/speed_peer.h"

namespace ui::win32 {

namespace {

template <class Model, class Peer>
std::unique_ptr<WindowPeer> Make(NativeUi& ui, Control& control) {
    // Returns null when the control is not a Model, so that MakePeer moves on to the next factory.
    if (auto* model = dynamic_cast<Model*>(&control)) {
        return std::make_unique<Peer>(ui, *model);
    }
    return nullptr;
}

}  // namespace

// A tab sheet and a control of a kind the layer does not know are plain areas that
// hold their children.
std::unique_ptr<WindowPeer> MakePeer(NativeUi& ui, Control& control) {
    using Factory = std::unique_ptr<WindowPeer> (*)(NativeUi&, Control&);
    // The order decides when a control derives from two listed kinds: the earlier entry wins.
    // CheckBox and RadioButton share CheckPeer.
    static const Factory factories[] = {
        Make<Form, FormPeer>,           Make<Edit, EditPeer>,           Make<Button, ButtonPeer>,
        Make<CheckBox, CheckPeer>,      Make<RadioButton, CheckPeer>,   Make<Label, LabelPeer>,
        Make<SpeedButton, SpeedButtonPeer>, Make<ComboBox, ComboPeer>, Make<ListBox, ListBoxPeer>,
        Make<ScrollBar, ScrollBarPeer>, Make<PageControl, PagesPeer>,   Make<StringGrid, GridPeer>,
        Make<PaintBox, PaintBoxPeer>,
    };
    for (Factory factory : factories) {
        if (std::unique_ptr<WindowPeer> peer = factory(ui, control)) {
            return peer;
        }
    }
    // GroupBox is tested before Panel, so a class that is both gets the group look.
    if (dynamic_cast<GroupBox*>(&control) != nullptr) {
        return std::make_unique<BoxPeer>(ui, control, BoxPeer::Look::Group);
    }
    if (dynamic_cast<Panel*>(&control) != nullptr) {
        return std::make_unique<BoxPeer>(ui, control, BoxPeer::Look::Panel);
    }
    return std::make_unique<BoxPeer>(ui, control, BoxPeer::Look::Plain);
}

}  // namespace ui::win32
