// What another process may read of a tool's windows, so that a test driver can find
// every control by the name the forms use and act on it in step with the tool. This
// header is portable: the Win32 layer publishes these names and the driver reads them.
//
// - Each native control has a stable id derived from its name (ControlId), unique on
//   its form.
// - Each form window carries properties naming its controls ("KndrCtl:" + name),
//   menu items ("KndrItem:" + name, "KndrMenu:" + caption without "&" marks) and the
//   items it added to its system menu ("KndrSysItem:" + name, "KndrSysMenu:" +
//   caption); the value is the control id, the menu's command id (WM_COMMAND) or the
//   system menu's (WM_SYSCOMMAND).
// - One hidden window of class kPortClass per tool process answers the registered
//   message kSyncMessage (wParam: a token) by storing the token in its property
//   kSyncProperty, together with the form in front (kFrontProperty) and the window
//   that takes typed keys (kFocusProperty). Posted after an action, the answer means
//   that the tool has finished the action or waits for the user in a modal window.
//   The registered message kFocusMessage (wParam: a control's window) gives that
//   control the focus as a click into it would, for controls that a click also
//   presses (a button). The registered message kCellMessage (wParam: a grid's
//   window, lParam: CellRequest) works a grid's cell editor as the user does.
//   The registered message kMeasureMessage (wParam: a control's window), sent, is
//   answered with the width in pixels of the control's caption in the control's own
//   font as the control shows it (its widest line, "&" marks as drawn): fonts are the
//   tool's own and cannot be measured from another process. The registered message
//   kDpiMessage (wParam: a window), sent, is answered with the DPI the tool draws that
//   window at: another process's view of it may be its own system DPI, read once as it
//   started (Wine), not the window's.
#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ui::win32 {

inline constexpr char16_t kPortClass[] = u"KndrUiPort";
inline constexpr char16_t kSyncMessage[] = u"KndrUiSync";
inline constexpr char16_t kFocusMessage[] = u"KndrUiFocus";
inline constexpr char16_t kCellMessage[] = u"KndrUiCell";
inline constexpr char16_t kMeasureMessage[] = u"KndrUiMeasure";
inline constexpr char16_t kDpiMessage[] = u"KndrUiDpi";
inline constexpr char16_t kSyncProperty[] = u"KndrSync";
inline constexpr char16_t kFrontProperty[] = u"KndrFront";
inline constexpr char16_t kFocusProperty[] = u"KndrFocus";

// The lParam of kCellMessage: open the editor on cell (col, row) — with kCellClear
// also empty it as the user would with Backspace — or, with kCellEnd, close it.
inline constexpr unsigned kCellEnd = 1u << 30;
inline constexpr unsigned kCellClear = 1u << 31;
[[nodiscard]] constexpr unsigned CellRequest(int col, int row, unsigned flags = 0) {
    return (static_cast<unsigned>(col) & 0x7FFFu) | ((static_cast<unsigned>(row) & 0x7FFFu) << 15) | flags;
}
[[nodiscard]] constexpr int CellRequestCol(unsigned request) { return static_cast<int>(request & 0x7FFFu); }
[[nodiscard]] constexpr int CellRequestRow(unsigned request) { return static_cast<int>((request >> 15) & 0x7FFFu); }

// A caption as a control of the system or of this layer shows it: "&&" is "&", a
// single "&" marks the next character and takes no room; one string per line.
[[nodiscard]] std::vector<std::u16string> ShownCaptionLines(std::u16string_view caption);

// Ids of named controls and menu items lie in [kFirstId, kLastId]; unnamed ones get
// ids from kFirstAnonymousId on. Both stay clear of the dialog ids (IDOK ... 0xFFFF).
inline constexpr int kFirstId = 0x1000;
inline constexpr int kLastId = 0xDFFF;
inline constexpr int kFirstAnonymousId = 0xE000;
inline constexpr int kLastAnonymousId = 0xFFF0;

// Commands of the system menu: the system keeps the four low bits of WM_SYSCOMMAND's
// wParam for itself and its own commands lie from 0xF000 on, so the items a form adds
// there take multiples of 16 below.
inline constexpr int kFirstSystemCommandId = 0x0010;
inline constexpr int kLastSystemCommandId = 0x0FF0;
inline constexpr int kSystemCommandStep = 0x10;
inline constexpr unsigned kSystemCommandMask = 0xFFF0u;

// The id a control or menu item named `name` gets unless another item of its form
// took it first (FNV-1a over the UTF-16 units, folded into the id range).
[[nodiscard]] int ControlId(std::u16string_view name);

[[nodiscard]] std::u16string ControlProperty(std::u16string_view name);
[[nodiscard]] std::u16string MenuItemProperty(std::u16string_view name);
// `caption` with or without its "&" marks.
[[nodiscard]] std::u16string MenuCaptionProperty(std::u16string_view caption);
[[nodiscard]] std::u16string SystemMenuItemProperty(std::u16string_view name);
[[nodiscard]] std::u16string SystemMenuCaptionProperty(std::u16string_view caption);

// The ids in use on one form. A name whose id is taken moves to the next free one, so
// ids stay the same from run to run as long as the form is built the same way.
class IdAllocator {
public:
    [[nodiscard]] int Take(std::u16string_view name);
    void Release(int id);

private:
    std::set<int> used_;
};

}  // namespace ui::win32
