// Control: what every control of a form has — parent, bounds, visibility, enabled
// state, caption or text, font, colour, cursor, hint, tab order — and the user input
// every control understands (a click, a typed key, the focus).
//
// Controls are created as members of their form (or with new) on a parent, which is
// the form or a container control:
//
//     ui::GroupBox PlotSelect{*this, u"PlotSelect"};
//     ui::CheckBox chkName{PlotSelect, u"chkName"};
//
// Properties are read by a getter named like the property and changed by Set...;
// every setter tells the native peer, if any. Events are public std::function members.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/color.h"
#include "ui/component.h"
#include "ui/font.h"
#include "ui/types.h"

namespace ui {

class Form;

// Raised when the program gives the focus to a control that cannot take it.
class FocusError : public std::runtime_error {
public:
    FocusError();
};

// The text metrics of the application the control belongs to (headless metrics
// for a control without a form).
class Control;
[[nodiscard]] const TextMetrics& MetricsFor(const Control& control);

class Control : public Component {
public:
    // A control on `parent`, placed last in its tab order.
    explicit Control(Control& parent, std::u16string name = {});
    ~Control() override;

    [[nodiscard]] Control* Parent() const { return parent_; }
    // Moves the control to another parent (last in its tab order).
    void SetParent(Control& parent);
    // Child controls in creation order.
    [[nodiscard]] const std::vector<Control*>& Controls() const { return children_; }
    [[nodiscard]] Form* ParentForm() const override;

    // --- bounds, relative to the parent's client area
    [[nodiscard]] int Left() const { return left_; }
    [[nodiscard]] int Top() const { return top_; }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] Rect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // --- visibility and enabled state
    [[nodiscard]] bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    // Visible together with every parent, the form included: what the user can see.
    [[nodiscard]] bool Showing() const;
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled together with every parent: what the user can use.
    [[nodiscard]] bool EnabledWithParents() const;

    // --- text: Caption and Text are one property under two names
    [[nodiscard]] const std::u16string& Caption() const { return text_; }
    void SetCaption(const std::u16string& caption) { AssignText(caption); }
    [[nodiscard]] const std::u16string& Text() const { return text_; }
    void SetText(const std::u16string& text) { AssignText(text); }
    [[nodiscard]] const std::u16string& Hint() const { return hint_; }
    // The text a native window shows as its tooltip while the mouse rests on the control.
    void SetHint(std::u16string hint);

    // --- look; a control without a colour or font of its own shows its parent's
    [[nodiscard]] ui::Color Color() const;
    void SetColor(ui::Color color);
    [[nodiscard]] bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    [[nodiscard]] const ui::Font& Font() const;
    void SetFont(const ui::Font& font);
    void SetFontName(const std::u16string& name);
    void SetFontSize(int size);
    void SetFontColor(ui::Color color);
    void SetFontBold(bool bold);
    [[nodiscard]] bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);
    [[nodiscard]] ui::Cursor Cursor() const { return cursor_; }
    void SetCursor(ui::Cursor cursor);

    // --- focus and tab order
    // Position among the windowed children of the parent; -1 for controls that never
    // take the focus (labels, speed buttons, paint boxes).
    [[nodiscard]] int TabOrder() const;
    void SetTabOrder(int order);
    [[nodiscard]] bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    [[nodiscard]] bool Focused() const;
    // A windowed control that is visible and enabled together with its parents up to
    // the form (the form itself may still be hidden).
    [[nodiscard]] bool CanFocus() const;
    // The program gives the focus; throws FocusError when the control cannot take it.
    void SetFocus();

    // Paints the control and its children now, before the handler goes on: what a
    // handler shows just before a long action (a busy text) is seen during it.
    void Repaint();

    // --- what the program or the user does
    // The program's click: the control's OnClick (a button also sets its form's
    // ModalResult). Nothing is toggled or focused.
    virtual void Click();
    // A user's mouse click: the focus moves where a click takes it, then the
    // control's own reaction (a check box toggles, a radio button is checked, ...).
    void MouseClick();

    // Windowed controls take part in the focus and the tab order.
    [[nodiscard]] virtual bool Windowed() const { return true; }

    std::function<void()> OnClick;
    std::function<void(char16_t& key)> OnKeyPress;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

protected:
    // A form: the root of a control tree.
    explicit Control(std::u16string name);

    // Stores the text and tells the peer; derived controls add their reaction.
    virtual void AssignText(const std::u16string& text);
    void StoreText(const std::u16string& text);
    // A derived control may correct a requested size (a label sizes itself to its text).
    virtual void AdjustSize(int& width, int& height) const;
    // Called after the width or the height changed.
    virtual void Resized() {}
    // Called after the visibility changed.
    virtual void VisibilityChanged() {}
    // Called after the font in effect changed (own or inherited).
    virtual void FontChanged() {}
    // Whether a mouse click gives this control the focus.
    [[nodiscard]] virtual bool TakesFocusOnClick() const { return Windowed(); }
    // The reaction to a user's click after the focus moved; by default Click().
    virtual void UserClick() { Click(); }
    // A typed character that passed every OnKeyPress handler.
    virtual void KeyChar(char16_t key);
    // Places the caret or selection when the focus arrives (edits and combo boxes).
    virtual void SelectOnFocus(FocusReason) {}
    // Run OnEnter / OnExit; a control may add its own reaction.
    virtual void DoEnter();
    virtual void DoExit();
    // Re-applies AdjustSize to the current bounds.
    void AdjustBounds();

private:
    friend class Form;
    void Attach(Control& parent);
    void Detach();
    void PropagateLook(bool font);
    [[nodiscard]] bool Contains(const Control* control) const;
    // The windowed children in tab order.
    [[nodiscard]] std::vector<Control*> TabChildren() const;
    void ReleaseFocus();

    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    int tabKey_ = 0;          // sorts the windowed children of one parent
    int nextTabKey_ = 0;      // for the children of this control
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = true;
    bool parentColor_ = true;
    bool parentFont_ = true;
    std::u16string text_;
    std::u16string hint_;
    ui::Color color_ = clBtnFace;
    ui::Font font_;
    ui::Cursor cursor_ = crDefault;
};

}  // namespace ui
