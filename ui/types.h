// Small value types shared by the control model: points, rectangles and the
// enumerations of the form designer's vocabulary (mrCancel, csDropDown, ...).
#pragma once
#include <cstdint>

namespace ui {

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Right and Bottom are exclusive, as in the system's RECT.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    [[nodiscard]] int Width() const { return Right - Left; }
    [[nodiscard]] int Height() const { return Bottom - Top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum ModalResult : int { mrNone = 0, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo };

// What OnClose decides: caNone keeps the form open; caHide hides it; caFree hides it
// and tells the code that created it that it may be released.
enum CloseAction { caNone, caHide, caFree };

// The state the title bar's buttons give a form.
enum WindowState { wsNormal, wsMaximized, wsMinimized };

enum Alignment { taLeftJustify, taRightJustify, taCenter };

enum Cursor { crDefault, crArrow, crHandPoint, crHourGlass, crIBeam, crCross };

enum ComboStyle { csDropDown, csDropDownList };

enum ScrollBarKind { sbHorizontal, sbVertical };

enum ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// How a control got the focus: by the program (SetFocus), by the keyboard (Tab,
// SelectNext) or by a mouse click. An edit with AutoSelect selects its whole text
// for the first two; a click leaves the caret at the end with nothing selected.
enum class FocusReason { Program, Keyboard, Mouse };

// Characters of the keys the model treats specially.
inline constexpr char16_t kKeyBackspace = 8;
inline constexpr char16_t kKeyTab = 9;
inline constexpr char16_t kKeyEnter = 13;
inline constexpr char16_t kKeyEscape = 27;
inline constexpr char16_t kKeySpace = 32;

}  // namespace ui
