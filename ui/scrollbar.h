// A scroll bar used as a number spinner: Position within Min ... Max.
#pragma once
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class ScrollBar : public Control {
public:
    explicit ScrollBar(Control& parent, std::u16string name = {});

    [[nodiscard]] ScrollBarKind Kind() const { return kind_; }
    void SetKind(ScrollBarKind kind);
    [[nodiscard]] int Min() const { return min_; }
    [[nodiscard]] int Max() const { return max_; }
    [[nodiscard]] int Position() const { return position_; }
    // Each setter keeps Position within Min ... Max; OnChange fires whenever the
    // position actually changes, by the program or by the user.
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);
    void SetParams(int position, int min, int max);
    [[nodiscard]] int SmallChange() const { return smallChange_; }
    void SetSmallChange(int change) { smallChange_ = change; }

    // The user presses an arrow: a vertical bar's lower arrow (a horizontal bar's
    // right arrow) adds SmallChange, the other subtracts it.
    void ArrowClick(bool increase);

    std::function<void()> OnChange;

private:
    ScrollBarKind kind_ = sbHorizontal;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int smallChange_ = 1;
};

}  // namespace ui
