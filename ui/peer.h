// The hooks a native peer (ui/win32) implements to follow the model. Headless there
// is no peer and the model is the whole truth. Every setter of the model calls the
// matching hook after the value changed; the peer reads the new values back from
// the component. Input from the native side comes back through the model's own
// entry points (Control::MouseClick, Form::PressKey, Edit::ApplyText, ...).
#pragma once

namespace ui {

class Component;
class Control;

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void BoundsChanged() {}
    virtual void TextChanged() {}        // caption or text
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void AppearanceChanged() {}   // font, colour, cursor, alignment, glyph, flat, styles
    virtual void StateChanged() {}        // checked, down, items, item index, position, cells, page, selection
    virtual void FocusChanged() {}        // the form's active control changed
    virtual void WindowStateChanged() {}  // a form maximised, minimised or restored by the program
    virtual void Invalidate() {}          // paint again (paint box, grid cells, owner-drawn tabs)
    virtual void PaintNow() {}            // paint what is invalid at once, before the handler goes on
    virtual void HintChanged() {}
    virtual void ChildAdded(Component&) {}
    virtual void ChildRemoved(Component&) {}
    virtual void ComponentDestroyed() {}  // the component is going away; forget it
};

}  // namespace ui
