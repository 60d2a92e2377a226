// Push buttons and picture (speed) buttons.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class Button : public Control {
public:
    explicit Button(Control& parent, std::u16string name = {});

    // Enter clicks the default button of the form unless the focus is on another button.
    [[nodiscard]] bool Default() const { return default_; }
    void SetDefault(bool value);
    // Escape clicks the cancel button.
    [[nodiscard]] bool Cancel() const { return cancel_; }
    void SetCancel(bool value);
    // A click sets the form's ModalResult to this value (which ends a modal form).
    [[nodiscard]] ui::ModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(ui::ModalResult result) { modalResult_ = result; }

    void Click() override;

protected:
    void KeyChar(char16_t key) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    ui::ModalResult modalResult_ = mrNone;
};

// A flat picture button that never takes the focus. Glyph names a picture resource
// of the program. With a GroupIndex, the buttons of one parent with the same index
// act as one group: at most one is down; a click puts it down (and up again when
// AllowAllUp lets the group be all up).
class SpeedButton : public Control {
public:
    explicit SpeedButton(Control& parent, std::u16string name = {});

    [[nodiscard]] const std::u16string& Glyph() const { return glyph_; }
    void SetGlyph(std::u16string resourceName);
    [[nodiscard]] bool Down() const { return down_; }
    void SetDown(bool down);
    [[nodiscard]] int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    [[nodiscard]] bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
    [[nodiscard]] bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    [[nodiscard]] bool Windowed() const override { return false; }

protected:
    void UserClick() override;

private:
    std::u16string glyph_;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool flat_ = false;
};

}  // namespace ui
