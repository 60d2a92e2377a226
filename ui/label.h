// Static text. A label never takes the focus but reacts to clicks; with AutoSize
// (the default) it is as large as its caption in its font.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class Label : public Control {
public:
    explicit Label(Control& parent, std::u16string name = {});

    [[nodiscard]] bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // With AutoSize, a right-justified label keeps its right edge when its text changes.
    [[nodiscard]] ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment alignment);
    [[nodiscard]] bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    [[nodiscard]] bool Windowed() const override { return false; }

protected:
    void AssignText(const std::u16string& text) override;
    void AdjustSize(int& width, int& height) const override;
    void FontChanged() override;

private:
    void Fit();
    bool autoSize_ = true;
    bool transparent_ = false;
    ui::Alignment alignment_ = taLeftJustify;
};

}  // namespace ui
