// The ui driver: performs the actions of a scenario on a form exactly as a user
// would, every event through Application::Guard. kndr-play and the form tests use it.
//
// An action that a user could not perform (a missing, hidden or disabled control,
// a cell that cannot be edited, an item not in a list) throws DriverError; the
// session runner turns it into a stop that names the scenario line.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/component.h"

namespace ui {

class Application;
class Control;
class Form;

class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

// The form the user works in; throws when the application has no form.
[[nodiscard]] Form& ActiveForm(Application& app);

// The control or menu item (of the menu bar or the system menu) of `form` named
// `name`; where none has that name, the first visible control whose caption is
// exactly `name`. Throws when there is none.
[[nodiscard]] Component& FindControl(Form& form, std::u16string_view name);

// A mouse click: button, label, check box, radio button, speed button, group box,
// tab sheet, ... (a menu item is chosen as by Menu).
void Click(Component& target);
// The focus by a click into the control (the caret at the end, nothing selected).
void Focus(Control& control);
// Focuses the control and types the text key by key into whatever has the focus.
void Type(Control& control, std::u16string_view text);
// Sets the text directly (an edit or combo box fires OnChange; a scroll bar takes
// the text as its position).
void SetText(Control& control, const std::u16string& text);
// Chooses the item with this text; a csDropDown box without such an item gets the
// text typed instead.
void Combo(Control& control, const std::u16string& text);
// Selects the cell (OnSelectCell), opens the editor, types the text over the old
// one (OnSetEditText after each change) and ends the edit (OnSetEditText once more).
void Cell(Control& grid, int col, int row, const std::u16string& text);
// Sets the outer size (OnResize).
void Resize(Form& form, int width, int height);
// As the title bar's maximise button.
void Maximize(Form& form);
// Closes the form as its close box would.
void Close(Form& form);
// Chooses the menu item whose caption, with or without its "&" marks, is `caption`:
// the first visible one of the menu bar, else of the form's system menu.
void Menu(Form& form, std::u16string_view caption);

// One transcript line describing the control or form:
// {"ev":"state","name":...,"text":...,"visible":...,"enabled":...,"checked":...,
//  "focused":...,"color":...,"font_color":...,"bounds":[l,t,w,h]}
// visible and enabled are the control's own properties; text is its text or caption
// (a list box: the selected item, a scroll bar: its position, a page control: the
// active page's caption); checked is a check box's or radio button's Checked, a speed
// button's Down or a menu item's Checked; focused is the form's active control (for
// a form: it is the active form); colours by their stable names.
[[nodiscard]] std::string StateJson(const Component& target);
// The same without the leading {"ev":"state", and the closing brace, for
// platform::headless::Transcript::Raw("state", ...).
[[nodiscard]] std::string StateMembersJson(const Component& target);

}  // namespace ui
