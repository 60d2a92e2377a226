// Labels: the caption sizes the label (AutoSize), a click fires OnClick.
#include "ui/label.h"

#include "ui/menu.h"

namespace ui {

Label::Label(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetTabStop(false);
    Fit();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Fit();
}

void Label::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    Notify(&ControlPeer::AppearanceChanged);
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Notify(&ControlPeer::AppearanceChanged);
}

void Label::AssignText(const std::u16string& text) {
    StoreText(text);
    Fit();
}

void Label::FontChanged() {
    Fit();
}

// The caption as shown ("&x" marks an accelerator); an empty caption still measures
// one blank, so an empty label keeps a height and a small width.
void Label::AdjustSize(int& width, int& height) const {
    if (!autoSize_) {
        return;
    }
    std::u16string shown = StripAccelerator(Caption());
    if (shown.empty()) {
        shown = u" ";
    }
    const TextMetrics& metrics = MetricsFor(*this);
    width = metrics.TextWidth(Font(), shown);
    height = metrics.TextHeight(Font());
}

// A right-justified label grows and shrinks to the left.
void Label::Fit() {
    int width = Width();
    int height = Height();
    AdjustSize(width, height);
    int left = Left();
    if (autoSize_ && alignment_ == taRightJustify) {
        left += Width() - width;
    }
    SetBounds(left, Top(), width, height);
}

}  // namespace ui
