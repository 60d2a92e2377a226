#include "tests/e2e/tool_controls.h"

#include <vector>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "tests/e2e/tool_remote.h"
#include "ui/form.h"
#include "ui/win32/remote.h"

namespace e2e {

namespace {

using platform::win32::Wide;

std::string Quoted(std::u16string_view text) {
    return "'" + platform::ToUtf8(text) + "'";
}

bool IsClass(HWND window, const char16_t* name) {
    return lstrcmpiW(Wide(ClassOf(window)), reinterpret_cast<const wchar_t*>(name)) == 0;
}

// The text of an edit or a list is what the user typed or chose, not a caption.
bool HasCaption(HWND window) {
    return !IsClass(window, u"Edit") && !IsClass(window, u"ComboBox") && !IsClass(window, u"ListBox");
}

struct CaptionSearch {
    std::u16string caption;
    HWND found = nullptr;
};

// A page's tab shows while its page control shows, also when the page is not the
// active one.
bool IsPage(HWND window) {
    HWND parent = GetParent(window);
    return parent != nullptr && IsClass(parent, u"SysTabControl32");
}

bool CaptionShowing(HWND window) {
    return IsPage(window) ? IsWindowVisible(GetParent(window)) != FALSE : IsWindowVisible(window) != FALSE;
}

BOOL CALLBACK MatchCaption(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<CaptionSearch*>(data);
    if (CaptionShowing(window) && HasCaption(window) && TextOf(window) == search->caption) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

struct IdSearch {
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK MatchId(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<IdSearch*>(data);
    if (GetDlgCtrlID(window) == search->id) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int PropertyId(HWND form, const std::u16string& property) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(form, Wide(property))));
}

std::string Describe(HWND window) {
    return Quoted(TextOf(window)) + " (" + platform::ToUtf8(ClassOf(window)) + ")";
}

// A user reaches only what is on the screen and enabled, parents included (a page
// through its tab).
void RequireUsable(HWND window) {
    if (!CaptionShowing(window)) {
        throw DriveError("control " + Describe(window) + " is not visible");
    }
    for (HWND w = IsPage(window) ? GetParent(window) : window; w != nullptr; w = GetParent(w)) {
        if (!IsWindowEnabled(w)) {
            throw DriveError("control " + Describe(window) + " is disabled");
        }
        if ((GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) == 0) {
            break;
        }
    }
}

void PostClickAt(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
}

// As the system sends them when the user chooses the item.
void PostMenuCommand(HWND form, const Target& target) {
    if (target.systemMenu) {
        PostMessageW(form, WM_SYSCOMMAND, static_cast<WPARAM>(target.menuId), 0);
    } else {
        PostMessageW(form, WM_COMMAND, MAKEWPARAM(target.menuId, 0), 0);
    }
}

}  // namespace

std::u16string ClassOf(HWND window) {
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    return platform::win32::FromWide(name, static_cast<size_t>(length > 0 ? length : 0));
}

std::u16string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    const int got = GetWindowTextW(window, text.data(), length + 1);
    return platform::win32::FromWide(text.data(), static_cast<size_t>(got > 0 ? got : 0));
}

Target FindTarget(HWND form, std::u16string_view name) {
    if (form == nullptr) {
        throw DriveError("the tool has no open window");
    }
    if (int id = PropertyId(form, ui::win32::ControlProperty(name)); id != 0) {
        IdSearch search{id};
        EnumChildWindows(form, MatchId, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return {search.found, 0};
        }
    }
    if (int id = PropertyId(form, ui::win32::MenuItemProperty(name)); id != 0) {
        return {nullptr, id};
    }
    if (int id = PropertyId(form, ui::win32::SystemMenuItemProperty(name)); id != 0) {
        return {nullptr, id, true};
    }
    CaptionSearch search{std::u16string(name)};
    EnumChildWindows(form, MatchCaption, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
        return {search.found, 0};
    }
    throw DriveError("no control named or captioned " + Quoted(name) + " in window " + Quoted(TextOf(form)));
}

// Buttons take the system's click; the layer's own windows a press and release.
void Click(HWND form, const Target& target) {
    if (target.menuId != 0) {
        PostMenuCommand(form, target);
        return;
    }
    RequireUsable(target.window);
    if (IsClass(target.window, u"Button")) {
        PostMessageW(target.window, BM_CLICK, 0, 0);
        return;
    }
    RECT r{};
    GetClientRect(target.window, &r);
    PostClickAt(target.window, r.right / 2, r.bottom / 2);
}

// An edit is clicked at its right end, which puts the caret after the text; other
// controls would react to a click, so the tool is asked to focus them as a click would.
void FocusInto(RemoteTool& tool, HWND control) {
    RequireUsable(control);
    if (IsClass(control, u"Edit")) {
        RECT r{};
        GetClientRect(control, &r);
        PostClickAt(control, r.right > 2 ? r.right - 2 : 0, r.bottom / 2);
        return;
    }
    tool.FocusControl(control);
}

void TypeKey(HWND focus, char16_t key) {
    PostMessageW(focus, WM_CHAR, static_cast<WPARAM>(key), 1);
}

// Sent, not posted (the text travels with the message); a handler that opens a
// modal box would hold the call, so it gives up waiting soon and the sync follows.
void SetText(HWND control, const std::u16string& text) {
    RequireUsable(control);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    if (IsClass(control, u"ComboBox") && (style & 3) == CBS_DROPDOWNLIST) {
        if (!ChooseComboItem(control, text)) {
            throw DriveError("combo box has no item " + Quoted(text));
        }
        return;
    }
    if (IsClass(control, u"ScrollBar")) {
        int position = 0;
        try {
            position = std::stoi(platform::ToUtf8(text));
        } catch (const std::exception&) {
            throw DriveError("scroll bar takes a whole number, not " + Quoted(text));
        }
        const UINT msg = (style & SBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
        PostMessageW(GetParent(control), msg, MAKEWPARAM(SB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(control));
        return;
    }
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text)), SMTO_NORMAL, 500, &result);
}

// As the list does when the user picks an item: the selection, then the notice.
bool ChooseComboItem(HWND combo, const std::u16string& text) {
    const LRESULT index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(Wide(text)));
    if (index == CB_ERR) {
        return false;
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    return true;
}

void SelectAllText(HWND control) {
    if (IsClass(control, u"ComboBox")) {
        SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    } else {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

void ChooseMenu(HWND form, std::u16string_view caption) {
    if (const int id = PropertyId(form, ui::win32::MenuCaptionProperty(caption)); id != 0) {
        PostMenuCommand(form, {nullptr, id});
        return;
    }
    if (const int id = PropertyId(form, ui::win32::SystemMenuCaptionProperty(caption)); id != 0) {
        PostMenuCommand(form, {nullptr, id, true});
        return;
    }
    throw DriveError("no menu item " + Quoted(caption) + " in window " + Quoted(TextOf(form)));
}

void ResizeForm(HWND form, int width, int height) {
    const bool menu = GetMenu(form) != nullptr;
    RECT r{0, 0, width - ui::kFrameWidth, height - ui::kFrameHeight - (menu ? ui::kMenuBarHeight : 0)};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)), menu ? TRUE : FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)));
    SetWindowPos(form, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MaximizeForm(HWND form) {
    PostMessageW(form, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
}

void CloseForm(HWND form) {
    PostMessageW(form, WM_CLOSE, 0, 0);
}

}  // namespace e2e
