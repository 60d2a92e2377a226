// The placement of a flag label: the key rules of the three placement edits and
// the one "-TEXT" command that writes the text into the drawing.
#pragma once
#include <string>
#include <string_view>

#include "cadlink/drawable.h"

namespace hataage {

// What a key typed into a placement edit does.
enum class KeyAction {
    Pass,       // the edit takes the key
    Drop,       // the key is swallowed
    Clear,      // the key is swallowed and the edit emptied
    FocusNext,  // the key is swallowed and the focus moves on
};

// "文字高=": digits (none after a lone "0") and Backspace; Enter clears a lone "0",
// moves on from any other value and does nothing in an empty edit.
[[nodiscard]] KeyAction HeightKey(std::u16string_view text, char16_t key);
// "角度=", "離隔=": digits, Backspace, one ".", "-" into the empty edit; Enter moves
// on from a value other than a lone "0", else empties the edit.
[[nodiscard]] KeyAction NumberKey(std::u16string_view text, char16_t key);

// The numbers of the placement through the CAD link's check: the height and angle as
// typed, and the text's position for the picked point (before the pick: 0,0, which
// checks the offset alone). The position is named by "離隔", its only typed part.
[[nodiscard]] cadlink::DrawableCheck CheckPlacement(std::u16string_view height,
                                                    std::u16string_view angle,
                                                    double offset,
                                                    double pickX = 0,
                                                    double pickY = 0);

// The text of the command that places `text` left-justified 1500 drawing units right
// of the picked point and offset · 2000 units above it; height and angle go as typed.
[[nodiscard]] std::u16string PlacementCommand(std::u16string_view height,
                                              std::u16string_view angle,
                                              double pickX,
                                              double pickY,
                                              double offset,
                                              std::u16string_view text);

}  // namespace hataage
