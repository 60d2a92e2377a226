// Finding a tool's control by the name the forms use (or by its caption) and acting
// on it through window messages, as a user would: clicks, typing, text setting,
// menu commands, resizing and closing. A control the user could not reach throws
// DriveError.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/win32/win.h"

namespace e2e {

class RemoteTool;

class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Target {
    HWND window = nullptr;    // a control
    int menuId = 0;           // or a menu item of `form`
    bool systemMenu = false;  // of its system menu (WM_SYSCOMMAND) rather than its menu bar
};

// In the order a lookup by the form finds them: a control by name, a menu item (of the
// menu bar, then of the system menu) by name, then the first visible control (not an
// edit or a list) with this caption.
[[nodiscard]] Target FindTarget(HWND form, std::u16string_view name);

void Click(HWND form, const Target& target);
void FocusInto(RemoteTool& tool, HWND control);
// One typed character for the window that has the focus.
void TypeKey(HWND focus, char16_t key);
// As the program sets it: an edit's text, a combo box's text or item, a scroll
// bar's position.
void SetText(HWND control, const std::u16string& text);
// Chooses the combo box's item with this text; false when there is none and the
// text is to be typed instead (after SelectAllText).
[[nodiscard]] bool ChooseComboItem(HWND combo, const std::u16string& text);
void SelectAllText(HWND control);
// The menu bar's item with this caption, else the system menu's.
void ChooseMenu(HWND form, std::u16string_view caption);
// The form's outer size as the model counts it (its nominal frame).
void ResizeForm(HWND form, int width, int height);
// As the title bar's maximise button.
void MaximizeForm(HWND form);
void CloseForm(HWND form);

[[nodiscard]] std::u16string ClassOf(HWND window);
[[nodiscard]] std::u16string TextOf(HWND window);

}  // namespace e2e
