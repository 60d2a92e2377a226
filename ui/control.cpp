// Control: the tree of controls, bounds, visibility, look inherited from the parent,
// tab order and focus.
#include "ui/control.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

// SetFocus throws this when the control has no form.
FocusError::FocusError()
    : std::runtime_error("使用不可または非表示のウィンドウにフォーカスを設定できません。") {}

const TextMetrics& MetricsFor(const Control& control) {
    // One shared headless instance serves every control that is not on a form, e.g. an orphan.
    static const HeadlessTextMetrics headless;
    Form* form = control.ParentForm();
    return form != nullptr ? form->App().Metrics() : headless;
}

Control::Control(Control& parent, std::u16string name) : Component(std::move(name)) {
    // Attach links the control to the parent and gives it the parent's next tab key, so it comes
    // last in tab order.
    Attach(parent);
}

Control::Control(std::u16string name) : Component(std::move(name)) {}

Control::~Control() {
    // Focus is released first, while the parent chain still reaches the form.
    ReleaseFocus();
    // Children that outlive their parent become orphans rather than dangling.
    for (Control* child : children_) {
        child->parent_ = nullptr;
    }
    Detach();
}

void Control::Attach(Control& parent) {
    parent_ = &parent;
    // The parent's counter only grows between SetTabOrder calls, so each new child sorts after the
    // existing ones.
    tabKey_ = parent.nextTabKey_++;
    parent.children_.push_back(this);
    if (parent.Peer() != nullptr) {
        parent.Peer()->ChildAdded(*this);
    }
}

void Control::Detach() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    if (parent_->Peer() != nullptr) {
        parent_->Peer()->ChildRemoved(*this);
    }
    parent_ = nullptr;
}

void Control::SetParent(Control& parent) {
    // Moving under itself or under one of its own descendants would form a cycle, so it is ignored
    // like a move to the same parent.
    if (&parent == parent_ || &parent == this || Contains(&parent)) {
        return;
    }
    // Focus is released while the old form is still reachable; after the move the inherited font
    // and colour are re-announced to the subtree.
    ReleaseFocus();
    Detach();
    Attach(parent);
    PropagateLook(true);
    PropagateLook(false);
}

Form* Control::ParentForm() const {
    // Walks up to the root; a control that is itself the root reports nullptr, otherwise the
    // root's own ParentForm() answers.
    const Control* c = this;
    while (c->parent_ != nullptr) {
        c = c->parent_;
    }
    // The root is a form unless the control has lost its parent.
    return c == this ? nullptr : const_cast<Control*>(c)->ParentForm();
}

bool Control::Contains(const Control* control) const {
    // Walks up from `control`, so a control contains itself and each of its descendants.
    for (const Control* c = control; c != nullptr; c = c->parent_) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

// Hidden, disabled or removed controls cannot keep the focus; the form then has no
// active control until the program or the user gives it one.
void Control::ReleaseFocus() {
    Form* form = ParentForm();
    // Acts only when the active control is this control or one inside it; a form never clears its
    // own active control this way.
    if (form != nullptr && form != this && form->activeControl_ != nullptr && Contains(form->activeControl_)) {
        Control* old = form->activeControl_;
        form->activeControl_ = nullptr;
        if (old->Peer() != nullptr) {
            old->Peer()->FocusChanged();
        }
    }
}

// --- bounds

void Control::SetLeft(int left) {
    SetBounds(left, top_, width_, height_);
}

void Control::SetTop(int top) {
    SetBounds(left_, top, width_, height_);
}

void Control::SetWidth(int width) {
    SetBounds(left_, top_, width, height_);
}

void Control::SetHeight(int height) {
    SetBounds(left_, top_, width_, height);
}

void Control::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0 before AdjustSize may correct them, e.g. SetWidth(-5) gives width 0.
    width = std::max(width, 0);
    height = std::max(height, 0);
    AdjustSize(width, height);
    // An unchanged result tells nobody; Resized runs only when the size changed, not on a pure
    // move.
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(&ControlPeer::BoundsChanged);
    if (resized) {
        Resized();
    }
}

void Control::AdjustSize(int&, int&) const {}

void Control::AdjustBounds() {
    SetBounds(left_, top_, width_, height_);
}

// --- visibility and enabled state

void Control::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    if (!visible) {
        ReleaseFocus();
    }
    visible_ = visible;
    Notify(&ControlPeer::VisibleChanged);
    VisibilityChanged();
}

bool Control::Showing() const {
    // The root is checked too, so a control on a hidden form is not Showing.
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) {
            return false;
        }
    }
    return true;
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    if (!enabled) {
        ReleaseFocus();
    }
    enabled_ = enabled;
    Notify(&ControlPeer::EnabledChanged);
}

bool Control::EnabledWithParents() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->enabled_) {
            return false;
        }
    }
    return true;
}

// --- text

void Control::AssignText(const std::u16string& text) {
    StoreText(text);
}

void Control::StoreText(const std::u16string& text) {
    // Equal text returns before the peer is told, so setting the same caption twice notifies once.
    if (text == text_) {
        return;
    }
    text_ = text;
    Notify(&ControlPeer::TextChanged);
}

void Control::SetHint(std::u16string hint) {
    if (hint == hint_) {
        return;
    }
    hint_ = std::move(hint);
    Notify(&ControlPeer::HintChanged);
}

// Headless there is nothing to paint: the model is what a test sees.
void Control::Repaint() {
    Notify(&ControlPeer::PaintNow);
    // The application's OnRepaint hook runs only for a control on a form, after the peer has
    // painted.
    if (Form* form = ParentForm(); form != nullptr && form->App().OnRepaint) {
        form->App().OnRepaint(*this);
    }
}

// --- look

Color Control::Color() const {
    // A root or orphan shows its own colour even while ParentColor is set.
    return parentColor_ && parent_ != nullptr ? parent_->Color() : color_;
}

void Control::SetColor(ui::Color color) {
    // The same colour notifies again; only the colour is pushed to inheriting children, not the
    // font.
    color_ = color;
    parentColor_ = false;
    Notify(&ControlPeer::AppearanceChanged);
    PropagateLook(false);
}

void Control::SetParentColor(bool parentColor) {
    if (parentColor == parentColor_) {
        return;
    }
    if (!parentColor) {
        // Color() is read before parentColor_ changes, so the inherited colour becomes the
        // control's own and the look does not jump.
        color_ = Color();
    }
    parentColor_ = parentColor;
    Notify(&ControlPeer::AppearanceChanged);
    PropagateLook(false);
}

const Font& Control::Font() const {
    return parentFont_ && parent_ != nullptr ? parent_->Font() : font_;
}

void Control::SetFont(const ui::Font& font) {
    font_ = font;
    parentFont_ = false;
    Notify(&ControlPeer::AppearanceChanged);
    FontChanged();
    PropagateLook(true);
}

void Control::SetFontName(const std::u16string& name) {
    // Starts from the font in effect, inherited or not, so the other attributes stay; SetFont then
    // ends inheritance.
    ui::Font f = Font();
    f.Name = name;
    SetFont(f);
}

void Control::SetFontSize(int size) {
    ui::Font f = Font();
    f.Size = size;
    SetFont(f);
}

void Control::SetFontColor(ui::Color color) {
    ui::Font f = Font();
    f.Color = color;
    SetFont(f);
}

void Control::SetFontBold(bool bold) {
    ui::Font f = Font();
    f.Bold = bold;
    SetFont(f);
}

void Control::SetParentFont(bool parentFont) {
    if (parentFont == parentFont_) {
        return;
    }
    if (!parentFont) {
        // As with the colour, the inherited font is frozen as the own font before inheritance
        // ends.
        font_ = Font();
    }
    parentFont_ = parentFont;
    Notify(&ControlPeer::AppearanceChanged);
    FontChanged();
    PropagateLook(true);
}

// Children that show their parent's font or colour follow a change of it.
void Control::PropagateLook(bool font) {
    for (Control* child : children_) {
        // Only inheriting children are told and descended into; a child with its own font or
        // colour stops the walk, since its subtree shows that instead.
        if (font ? child->parentFont_ : child->parentColor_) {
            child->Notify(&ControlPeer::AppearanceChanged);
            if (font) {
                child->FontChanged();
            }
            child->PropagateLook(font);
        }
    }
}

void Control::SetCursor(ui::Cursor cursor) {
    cursor_ = cursor;
    Notify(&ControlPeer::AppearanceChanged);
}

// --- tab order and focus

std::vector<Control*> Control::TabChildren() const {
    std::vector<Control*> list;
    for (Control* child : children_) {
        if (child->Windowed()) {
            list.push_back(child);
        }
    }
    // Non-windowed children are left out; the stable sort keeps creation order among equal keys.
    std::stable_sort(list.begin(), list.end(), [](const Control* a, const Control* b) { return a->tabKey_ < b->tabKey_; });
    return list;
}

int Control::TabOrder() const {
    if (!Windowed() || parent_ == nullptr) {
        return -1;
    }
    auto list = parent_->TabChildren();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// As in the form designer, setting a control's tab order moves it to that place and
// shifts the others.
void Control::SetTabOrder(int order) {
    if (!Windowed() || parent_ == nullptr) {
        return;
    }
    auto list = parent_->TabChildren();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Example: tab order A, B, C and B.SetTabOrder(9): B is removed, 9 is clamped to 2, giving A,
    // C, B with keys 0, 1, 2.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->tabKey_ = static_cast<int>(i);
    }
    // Keys are renumbered densely, so the next new child gets key 3 in that example and comes
    // last.
    parent_->nextTabKey_ = static_cast<int>(list.size());
}

void Control::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
}

bool Control::Focused() const {
    Form* form = ParentForm();
    return form != nullptr && form->ActiveControl() == this;
}

bool Control::CanFocus() const {
    if (!Windowed() || ParentForm() == nullptr) {
        return false;
    }
    const Control* c = this;
    // Every control below the root must be visible and enabled; the root only needs to be enabled.
    for (; c->parent_ != nullptr; c = c->parent_) {
        if (!c->visible_ || !c->enabled_) {
            return false;
        }
    }
    return c->enabled_;
}

void Control::SetFocus() {
    Form* form = ParentForm();
    if (form == nullptr) {
        // Only a control without a form throws here; otherwise the form's FocusControl takes over.
        throw FocusError();
    }
    form->FocusControl(this, FocusReason::Program);
}

// --- input

void Control::Click() {
    if (OnClick) {
        OnClick();
    }
}

void Control::MouseClick() {
    // CanFocus ensures a form exists before ParentForm() is dereferenced; the focus moves before
    // UserClick, so the reaction runs with the new focus.
    if (TakesFocusOnClick() && CanFocus()) {
        ParentForm()->FocusControl(this, FocusReason::Mouse);
    }
    UserClick();
}

void Control::KeyChar(char16_t) {}

void Control::DoEnter() {
    if (OnEnter) {
        OnEnter();
    }
}

void Control::DoExit() {
    if (OnExit) {
        OnExit();
    }
}

}  // namespace ui
