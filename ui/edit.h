// Single-line edit boxes, and the editing rules they share with the combo box and
// the grid's cell editor.
#pragma once
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

// The text of a single-line editor with its caret and selection.
struct EditState {
    std::u16string text;
    int selStart = 0;   // caret position in UTF-16 units
    int selLength = 0;
};

// Applies one typed character: Backspace deletes the selection or the character
// before the caret; Enter and the other control characters are never inserted; a
// printable character replaces the selection or is inserted at the caret unless that
// would exceed maxLength (0: no limit) or, with digitsOnly, it is not a digit.
// Returns true when the text changed.
bool ApplyKey(EditState& state, char16_t key, int maxLength, bool digitsOnly);

class Edit : public Control {
public:
    explicit Edit(Control& parent, std::u16string name = {});

    [[nodiscard]] int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    [[nodiscard]] bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // Select the whole text when the focus comes by program or keyboard.
    [[nodiscard]] bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    // Only digits can be typed (the system's number style).
    [[nodiscard]] bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool numbersOnly);
    [[nodiscard]] ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment alignment);

    [[nodiscard]] int SelStart() const { return selStart_; }
    void SetSelStart(int start);  // also empties the selection
    [[nodiscard]] int SelLength() const { return selLength_; }
    void SetSelLength(int length);
    [[nodiscard]] std::u16string SelText() const;
    // Replaces the selection (fires OnChange when the text changes).
    void SetSelText(const std::u16string& text);
    void SelectAll();
    void Clear() { SetText(u""); }

    // The native edit changed its text (typed, pasted): take it over and fire OnChange.
    void ApplyText(const std::u16string& text, int selStart, int selLength);

    // Fires whenever the text changes, by the program or by the user.
    std::function<void()> OnChange;

protected:
    void AssignText(const std::u16string& text) override;
    void KeyChar(char16_t key) override;
    void SelectOnFocus(FocusReason reason) override;

private:
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool autoSelect_ = true;
    bool numbersOnly_ = false;
    ui::Alignment alignment_ = taLeftJustify;
};

}  // namespace ui
