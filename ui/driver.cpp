// The scenario actions, performed as a user performs them. Each event goes through
// Application::Guard, so an exception in a handler shows the default error box and
// the scenario goes on, as the user would go on after closing the box.
#include "ui/driver.h"

#include "platform/conversion.h"
#include "platform/text.h"
#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/pages.h"
#include "ui/scrollbar.h"

namespace ui {

namespace {

// Converts the text to UTF-8 and wraps it in single quotes, so an empty name or caption appears in
// messages as ''.
std::string Quoted(std::u16string_view text) {
    return "'" + platform::ToUtf8(text) + "'";
}

// Picks the label for an error message: the Name first, else a control's or menu item's Caption,
// which may itself be empty and give ''; "(unnamed)" is only for a nameless component of neither
// kind.
std::string Describe(const Component& c) {
    if (!c.Name().empty()) {
        return Quoted(c.Name());
    }
    if (const auto* control = dynamic_cast<const Control*>(&c)) {
        return Quoted(control->Caption());
    }
    if (const auto* item = dynamic_cast<const MenuItem*>(&c)) {
        return Quoted(item->Caption());
    }
    return "(unnamed)";
}

// Throws rather than return nothing, because every action needs the form's application to run its
// event through Guard.
Application& AppOf(const Component& c) {
    Form* form = c.ParentForm();
    if (form == nullptr) {
        throw DriverError("control " + Describe(c) + " belongs to no form");
    }
    return form->App();
}

// A user can act only on what is on the screen and enabled.
void RequireUsable(const Control& control) {
    // Visibility is checked before the enabled state, so a control that is both hidden and
    // disabled is reported as not visible.
    if (!control.Showing()) {
        throw DriverError("control " + Describe(control) + " is not visible");
    }
    if (!control.EnabledWithParents()) {
        throw DriverError("control " + Describe(control) + " is disabled");
    }
}

// Captions identify buttons, labels, options and pages; the text of an edit or a
// combo box is what the user typed, not a caption.
bool HasCaption(const Control& c) {
    // The checks are on the dynamic type, so subclasses of these three classes are excluded too;
    // every other control counts as having a caption.
    return dynamic_cast<const Edit*>(&c) == nullptr && dynamic_cast<const ComboBox*>(&c) == nullptr &&
           dynamic_cast<const ListBox*>(&c) == nullptr;
}

// Depth first and pre-order: a child is tested before its own children, and the first match in
// Controls() order wins. Visibility is not checked here; the action that follows checks it.
Control* FindByName(const Control& parent, std::u16string_view name) {
    for (Control* child : parent.Controls()) {
        if (child->Name() == name) {
            return child;
        }
        if (Control* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A page's tab shows while the page control shows, also for a page not yet active.
bool CaptionShowing(const Control& c) {
    // An inactive sheet is not showing itself, so its page control decides. A sheet with no page
    // control never counts as showing.
    if (const auto* sheet = dynamic_cast<const TabSheet*>(&c)) {
        return sheet->Pages() != nullptr && sheet->Pages()->Showing();
    }
    return c.Showing();
}

// Same order as FindByName, but a control must also have a caption and be showing. A hidden
// control that matches is skipped, and its children are still searched.
Control* FindByCaption(const Control& parent, std::u16string_view caption) {
    for (Control* child : parent.Controls()) {
        if (HasCaption(*child) && child->Caption() == caption && CaptionShowing(*child)) {
            return child;
        }
        if (Control* found = FindByCaption(*child, caption)) {
            return found;
        }
    }
    return nullptr;
}

// Checks the item and its parents, then the form, so the message names the first obstacle a user
// would meet. The click itself runs inside Guard.
void ChooseMenuItem(MenuItem& item) {
    if (!item.VisibleWithParents()) {
        throw DriverError("menu item " + Describe(item) + " is not visible");
    }
    if (!item.EnabledWithParents()) {
        throw DriverError("menu item " + Describe(item) + " is disabled");
    }
    Form* form = item.ParentForm();
    if (form == nullptr || !form->Visible()) {
        throw DriverError("menu item " + Describe(item) + " is not on an open form");
    }
    form->App().Guard([&item] { item.Click(); });
}

// Keys go to the form in front at the moment each one is typed.
void TypeKeys(Application& app, Form& fallback, std::u16string_view text) {
    // When no form is active, the remaining keys go to fallback.
    for (char16_t key : text) {
        Form* form = app.ActiveForm();
        Form& target = form != nullptr ? *form : fallback;
        app.Guard([&target, key] { target.PressKey(key); });
    }
}

}  // namespace

Form& ActiveForm(Application& app) {
    Form* form = app.ActiveForm();
    if (form == nullptr) {
        throw DriverError("the application has no form");
    }
    return *form;
}

// The order is: names in the control tree, then menu item names, then captions. A name therefore
// wins over a caption, even when the named control is hidden.
Component& FindControl(Form& form, std::u16string_view name) {
    if (Control* control = FindByName(form, name)) {
        return *control;
    }
    for (MenuItem* item : MenuItemsOf(form)) {
        if (item->Name() == name) {
            return *item;
        }
    }
    if (Control* control = FindByCaption(form, name)) {
        return *control;
    }
    throw DriverError("no control named or captioned " + Quoted(name) + " in form " + Quoted(form.Name()));
}

void Click(Component& target) {
    if (auto* item = dynamic_cast<MenuItem*>(&target)) {
        ChooseMenuItem(*item);
        return;
    }
    // A target that is neither a menu item nor a control makes this reference cast throw
    // std::bad_cast, not DriverError.
    auto& control = dynamic_cast<Control&>(target);
    if (auto* sheet = dynamic_cast<TabSheet*>(&control); sheet != nullptr && sheet->Pages() != nullptr) {
        // The tab of a page is on the screen while its page control is.
        RequireUsable(*sheet->Pages());
        // Only the sheet's own Enabled is checked here, because RequireUsable on the page control
        // already covers the parents.
        if (!sheet->Enabled()) {
            throw DriverError("page " + Describe(*sheet) + " is disabled");
        }
    } else {
        RequireUsable(control);
    }
    AppOf(control).Guard([&control] { control.MouseClick(); });
}

void Focus(Control& control) {
    RequireUsable(control);
    // The focus is set with FocusReason::Mouse, so Edit::SelectOnFocus puts the caret at the end
    // instead of selecting all.
    if (!control.Windowed()) {
        throw DriverError("control " + Describe(control) + " cannot take the focus");
    }
    Form* form = control.ParentForm();
    form->App().Guard([form, &control] { form->FocusControl(&control, FocusReason::Mouse); });
}

void Type(Control& control, std::u16string_view text) {
    Focus(control);
    // Keys are pressed on a form, not on the control, so a key that moves the focus sends the next
    // one elsewhere.
    TypeKeys(AppOf(control), *control.ParentForm(), text);
}

void SetText(Control& control, const std::u16string& text) {
    RequireUsable(control);
    Application& app = AppOf(control);
    if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        const int index = combo->IndexOf(text);
        // A drop-down list can only show one of its items, so it takes an index. Any other combo
        // style takes the text as given.
        if (combo->Style() == csDropDownList) {
            if (index < 0) {
                throw DriverError("combo box " + Describe(control) + " has no item " + Quoted(text));
            }
            app.Guard([combo, index] { combo->SelectItem(index); });
        } else {
            // The caret goes after the text with nothing selected: "abc" leaves it at 3.
            app.Guard([combo, &text] { combo->ApplyText(text, static_cast<int>(text.size()), 0); });
        }
        return;
    }
    if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
        int position = 0;
        // "40" sets position 40; "1.5" or an empty text throws before any event.
        if (!platform::TryStrToInt(text, position)) {
            throw DriverError("scroll bar " + Describe(control) + " takes a whole number, not " + Quoted(text));
        }
        app.Guard([bar, position] { bar->SetPosition(position); });
        return;
    }
    app.Guard([&control, &text] { control.SetText(text); });
}

// All checks run before Focus, so a missing item throws without moving the focus.
void Combo(Control& control, const std::u16string& text) {
    auto* combo = dynamic_cast<ComboBox*>(&control);
    if (combo == nullptr) {
        throw DriverError("control " + Describe(control) + " is not a combo box");
    }
    RequireUsable(control);
    const int index = combo->IndexOf(text);
    if (index < 0 && combo->Style() == csDropDownList) {
        throw DriverError("combo box " + Describe(control) + " has no item " + Quoted(text));
    }
    Focus(control);
    Application& app = AppOf(control);
    // An item that exists is selected by index, even in a csDropDown box.
    if (index >= 0) {
        app.Guard([combo, index] { combo->SelectItem(index); });
        return;
    }
    // Selecting everything first makes the first typed key replace the old text.
    app.Guard([combo] { combo->SelectAll(); });
    TypeKeys(app, *control.ParentForm(), text);
}

void Cell(Control& control, int col, int row, const std::u16string& text) {
    auto* grid = dynamic_cast<StringGrid*>(&control);
    if (grid == nullptr) {
        throw DriverError("control " + Describe(control) + " is not a grid");
    }
    RequireUsable(control);
    const std::string where = "cell " + std::to_string(col) + "," + std::to_string(row) + " of " + Describe(control);
    // Fixed rows and columns are headers. With FixedCols 1 and ColCount 5, only columns 1 to 4 are
    // accepted.
    if (col < grid->FixedCols() || row < grid->FixedRows() || col >= grid->ColCount() || row >= grid->RowCount()) {
        throw DriverError(where + " cannot be edited (fixed or outside the grid)");
    }
    Focus(control);
    Application& app = AppOf(control);
    bool selected = false;
    // If the handler throws, Guard shows the error box and selected stays false, so the action
    // then fails here.
    app.Guard([&] { selected = grid->SelectCell(col, row); });
    if (!selected) {
        throw DriverError(where + " cannot be selected");
    }
    bool open = false;
    app.Guard([&] { open = grid->BeginEdit(); });
    if (!open) {
        throw DriverError(where + " is not editable");
    }
    // The editor opens with its whole text selected: the first key replaces it.
    Form& form = *control.ParentForm();
    // An empty text needs one Backspace to delete the selected old text. An already empty cell
    // gets no key at all.
    if (text.empty()) {
        if (!grid->Editor().text.empty()) {
            app.Guard([&form] { form.PressKey(kKeyBackspace); });
        }
    } else {
        for (char16_t key : text) {
            app.Guard([&form, key] { form.PressKey(key); });
        }
    }
    // EndEdit runs even if a key handler threw, because each key had its own Guard.
    app.Guard([grid] { grid->EndEdit(); });
}

void Resize(Form& form, int width, int height) {
    // Left and Top are kept, and width and height are the outer size.
    form.App().Guard([&] { form.SetBounds(form.Left(), form.Top(), width, height); });
}

void Maximize(Form& form) {
    form.App().Guard([&] { form.SetWindowState(wsMaximized); });
}

void Close(Form& form) {
    if (!form.Visible()) {
        throw DriverError("form " + Quoted(form.Name()) + " is not open");
    }
    // OnCloseQuery or OnClose may still keep the form open; that is not reported as a failure.
    form.App().Guard([&form] { form.Close(); });
}

void Menu(Form& form, std::u16string_view caption) {
    if (form.Menu() == nullptr && form.SystemMenu() == nullptr) {
        throw DriverError("form " + Quoted(form.Name()) + " has no menu");
    }
    const std::u16string wanted = StripAccelerator(caption);
    MenuItem* match = nullptr;
    // A separator is never matched. Items are tried in MenuItemsOf order.
    for (MenuItem* item : MenuItemsOf(form)) {
        if (item->IsSeparator()) {
            continue;
        }
        // The caption is compared as given and with accelerator marks stripped from both sides, so
        // "&File" and "File" find the same item.
        if (item->Caption() == caption || StripAccelerator(item->Caption()) == wanted) {
            if (item->VisibleWithParents()) {
                match = item;
                break;
            }
            // Keeping the first hidden match makes the error say "not visible" instead of "no menu
            // item".
            if (match == nullptr) {
                match = item;  // reported as not visible unless a visible one follows
            }
        }
    }
    if (match == nullptr) {
        throw DriverError("no menu item " + Quoted(caption) + " in form " + Quoted(form.Name()));
    }
    ChooseMenuItem(*match);
}

}  // namespace ui
