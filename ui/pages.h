// A page control with tab sheets. Only the active sheet is visible. The tabs may be
// drawn by the form (OwnerDraw with OnDrawTab on the control's canvas).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"

namespace ui {

class PageControl;

// A page; its caption is the tab's text. A click on it (on its tab) selects the page.
class TabSheet : public Control {
public:
    explicit TabSheet(PageControl& pages, std::u16string name = {});
    [[nodiscard]] PageControl* Pages() const;
    [[nodiscard]] int PageIndex() const;

protected:
    void AssignText(const std::u16string& text) override;
    [[nodiscard]] bool TakesFocusOnClick() const override { return false; }
    void UserClick() override;
};

class PageControl : public Control {
public:
    explicit PageControl(Control& parent, std::u16string name = {});

    [[nodiscard]] int PageCount() const;
    [[nodiscard]] TabSheet* Page(int index) const;
    // -1 when there are no pages.
    [[nodiscard]] int ActivePageIndex() const { return active_; }
    // As the program does it: no OnChanging or OnChange.
    void SetActivePageIndex(int index);
    [[nodiscard]] TabSheet* ActivePage() const { return Page(active_); }
    // The user selects a tab: OnChanging may refuse; OnChange after a change.
    void SelectPage(int index);

    [[nodiscard]] bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool ownerDraw);
    // Where the tab of a page is, in the control's coordinates.
    [[nodiscard]] Rect TabRect(int index) const;
    // The area the sheets fill, in the control's coordinates.
    [[nodiscard]] Rect PageRect() const;
    [[nodiscard]] ui::Canvas& Canvas() { return canvas_; }
    // Draws the tabs on the canvas (record started afresh): OnDrawTab for owner-drawn
    // tabs, else a frame and the caption.
    void PaintTabs();

    std::function<void(bool& allowChange)> OnChanging;
    std::function<void()> OnChange;
    std::function<void(int index, const Rect& rect, bool active)> OnDrawTab;

protected:
    void Resized() override;

private:
    friend class TabSheet;
    void SheetAdded(TabSheet& sheet);
    void LayOutSheets();
    void Refresh();
    int active_ = -1;
    bool ownerDraw_ = false;
    ui::Canvas canvas_;
};

}  // namespace ui
