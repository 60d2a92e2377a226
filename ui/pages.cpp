// The page control: pages, the active page, tabs and their drawing.
#include "ui/pages.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

namespace {

// Pixel paddings and border used by both TabRect and PageRect, so changing one moves the tabs and
// the page area together.
constexpr int kTabPaddingX = 6;
constexpr int kTabPaddingY = 4;
constexpr int kBorder = 2;

}  // namespace

TabSheet::TabSheet(PageControl& pages, std::u16string name) : Control(pages, std::move(name)) {
    SetTabStop(false);
    // SheetAdded sizes the sheet to the page area and shows it only if it is the active page.
    pages.SheetAdded(*this);
}

PageControl* TabSheet::Pages() const {
    // Null when the parent is not a PageControl, which makes PageIndex -1 and UserClick do
    // nothing.
    return dynamic_cast<PageControl*>(Parent());
}

int TabSheet::PageIndex() const {
    PageControl* pages = Pages();
    if (pages == nullptr) {
        return -1;
    }
    // Only TabSheet children are counted, so other controls inside the page control don't shift
    // page numbers.
    for (int i = 0; i < pages->PageCount(); ++i) {
        if (pages->Page(i) == this) {
            return i;
        }
    }
    return -1;
}

void TabSheet::AssignText(const std::u16string& text) {
    StoreText(text);
    if (PageControl* pages = Pages(); pages != nullptr) {
        pages->Refresh();
    }
}

// A click on the tab gives the page control the focus and selects the page.
void TabSheet::UserClick() {
    PageControl* pages = Pages();
    if (pages == nullptr) {
        return;
    }
    if (pages->CanFocus()) {
        // The focus goes to the page control, not the sheet, and only when it can take focus. The
        // page change below happens either way.
        pages->ParentForm()->FocusControl(pages, FocusReason::Mouse);
    }
    pages->SelectPage(PageIndex());
}

PageControl::PageControl(Control& parent, std::u16string name)
    : Control(parent, std::move(name)), canvas_(MetricsFor(parent)) {
    SetColor(clBtnFace);
    SetBounds(0, 0, 289, 193);
}

int PageControl::PageCount() const {
    int count = 0;
    for (Control* child : Controls()) {
        if (dynamic_cast<TabSheet*>(child) != nullptr) {
            ++count;
        }
    }
    return count;
}

TabSheet* PageControl::Page(int index) const {
    if (index < 0) {
        return nullptr;
    }
    for (Control* child : Controls()) {
        // index counts down only on sheets, and the post-decrement returns the sheet met when it
        // reaches zero. Example: Page(1) skips the first sheet and returns the second.
        if (auto* sheet = dynamic_cast<TabSheet*>(child); sheet != nullptr && index-- == 0) {
            return sheet;
        }
    }
    return nullptr;
}

void PageControl::SheetAdded(TabSheet& sheet) {
    // The first sheet added makes page 0 active. Later sheets have a higher index and start
    // hidden.
    if (active_ < 0) {
        active_ = 0;
    }
    sheet.SetVisible(sheet.PageIndex() == active_);
    Rect r = PageRect();
    sheet.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    Refresh();
}

// Only the active page is visible; a hidden page gives up the focus it held.
void PageControl::SetActivePageIndex(int index) {
    // -1 is accepted and hides every page. The active index itself is refused, so nothing is
    // refreshed.
    if (index < -1 || index >= PageCount() || index == active_) {
        return;
    }
    active_ = index;
    // Every page is set, not just the old and new ones, so only the active page stays visible.
    for (int i = 0; i < PageCount(); ++i) {
        Page(i)->SetVisible(i == active_);
    }
    Refresh();
}

void PageControl::SelectPage(int index) {
    if (index < 0 || index >= PageCount() || index == active_) {
        return;
    }
    // allow starts true and is passed by reference. A handler that sets it false cancels the
    // change, and OnChange does not fire.
    bool allow = true;
    if (OnChanging) {
        OnChanging(allow);
    }
    if (!allow) {
        return;
    }
    SetActivePageIndex(index);
    if (OnChange) {
        OnChange();
    }
}

void PageControl::SetOwnerDraw(bool ownerDraw) {
    ownerDraw_ = ownerDraw;
    Refresh();
}

// Tabs stand in one row along the top, each as wide as its caption plus padding.
Rect PageControl::TabRect(int index) const {
    const TextMetrics& metrics = MetricsFor(*this);
    // Example: 13 px text gives tabs 21 px high, spanning y 2 to 23.
    const int height = metrics.TextHeight(Font()) + 2 * kTabPaddingY;
    int left = kBorder;
    for (int i = 0; i < PageCount(); ++i) {
        // Example: captions 30 and 40 px wide give tab 0 from x 2 to 44 and tab 1 from 44 to 96.
        const int width = metrics.TextWidth(Font(), Page(i)->Caption()) + 2 * kTabPaddingX;
        if (i == index) {
            return {left, kBorder, left + width, kBorder + height};
        }
        left += width;
    }
    // An index that is no page gives an empty rect at the origin.
    return {};
}

Rect PageControl::PageRect() const {
    const int tabBottom = kBorder + MetricsFor(*this).TextHeight(Font()) + 2 * kTabPaddingY;
    // Example: a 289 by 193 control with 13 px text has tabBottom 23 and gives {4, 25, 285, 189}.
    // The max calls keep Right at least Left and Bottom at least Top on tiny controls.
    return {2 * kBorder, tabBottom + kBorder, std::max(Width() - 2 * kBorder, 2 * kBorder),
            std::max(Height() - 2 * kBorder, tabBottom + kBorder)};
}

void PageControl::PaintTabs() {
    canvas_.Clear();
    canvas_.Font() = Font();
    for (int i = 0; i < PageCount(); ++i) {
        const Rect r = TabRect(i);
        const bool active = i == active_;
        // The brush colour is reset for every tab, so a handler that changes it doesn't carry over
        // to the next tab.
        canvas_.Brush().Color = Color();
        // Owner drawing needs both the flag and a handler. Otherwise the tab gets the default
        // frame and caption.
        if (ownerDraw_ && OnDrawTab) {
            OnDrawTab(i, r, active);
        } else {
            canvas_.Rectangle(r);
            canvas_.TextOut(r.Left + kTabPaddingX, r.Top + kTabPaddingY, Page(i)->Caption());
        }
    }
}

void PageControl::Resized() {
    // Every sheet is refitted to the new page area.
    LayOutSheets();
}

void PageControl::LayOutSheets() {
    const Rect r = PageRect();
    for (int i = 0; i < PageCount(); ++i) {
        Page(i)->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
}

// Tabs changed (a page, a caption, the active page): the peer repaints them.
void PageControl::Refresh() {
    Notify(&ControlPeer::StateChanged);
    Notify(&ControlPeer::Invalidate);
}

}  // namespace ui
