// The "state" transcript event: what the user sees of one control or form.
#include <string>
#include <vector>

#include "platform/text.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/pages.h"
#include "ui/scrollbar.h"

namespace ui {

namespace {

// Returns the JSON literals for a bool.
const char* Bool(bool value) {
    return value ? "true" : "false";
}

// The text a control shows: its text or caption; a list box its selected item, a
// scroll bar its position, a page control the caption of its active page.
std::u16string ShownText(const Control& c) {
    if (const auto* list = dynamic_cast<const ListBox*>(&c)) {
        return list->SelectedText();
    }
    if (const auto* bar = dynamic_cast<const ScrollBar*>(&c)) {
        // A position has only digits and a minus sign, so widening each char is exact: -5 gives
        // u"-5".
        const std::string position = std::to_string(bar->Position());
        return std::u16string(position.begin(), position.end());
    }
    if (const auto* pages = dynamic_cast<const PageControl*>(&c)) {
        // A page control with no active page shows an empty text.
        return pages->ActivePage() != nullptr ? pages->ActivePage()->Caption() : std::u16string();
    }
    return c.Text();
}

bool CheckedState(const Control& c) {
    if (const auto* box = dynamic_cast<const CheckBox*>(&c)) {
        return box->Checked();
    }
    if (const auto* radio = dynamic_cast<const RadioButton*>(&c)) {
        return radio->Checked();
    }
    if (const auto* speed = dynamic_cast<const SpeedButton*>(&c)) {
        return speed->Down();
    }
    // Any other control reports false, so "checked" is always present.
    return false;
}

// The members come in a fixed order. Names and texts go through JsonQuote; colour names are put
// between quotes as they are. Bounds are left, top, width, height.
std::string Members(const std::u16string& name, const std::u16string& text, bool visible, bool enabled, bool checked,
                    bool focused, Color color, Color fontColor, const Rect& bounds) {
    return "\"name\":" + platform::JsonQuote(name) + ",\"text\":" + platform::JsonQuote(text) +
           ",\"visible\":" + Bool(visible) + ",\"enabled\":" + Bool(enabled) + ",\"checked\":" + Bool(checked) +
           ",\"focused\":" + Bool(focused) + ",\"color\":\"" + color.Name() + "\",\"font_color\":\"" +
           fontColor.Name() + "\",\"bounds\":[" + std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) +
           "," + std::to_string(bounds.Width()) + "," + std::to_string(bounds.Height()) + "]";
}

// {u"a", u"b"} gives ["a","b"], and an empty vector gives [].
std::string JsonList(const std::vector<std::u16string>& texts) {
    std::string json = "[";
    for (size_t i = 0; i < texts.size(); ++i) {
        json += (i > 0 ? "," : "") + platform::JsonQuote(texts[i]);
    }
    return json + "]";
}

}  // namespace

std::string StateMembersJson(const Component& target) {
    if (const auto* item = dynamic_cast<const MenuItem*>(&target)) {
        // A menu item has no bounds of its own, so it gets an empty Rect, the menu colours and
        // focused false.
        return Members(item->Name(), item->Caption(), item->Visible(), item->Enabled(), item->Checked(), false, clMenu,
                       clMenuText, Rect{});
    }
    // Throws std::bad_cast for a component that is neither a menu item nor a control.
    const auto& c = dynamic_cast<const Control&>(target);
    bool focused = c.Focused();
    if (const auto* form = dynamic_cast<const Form*>(&c)) {
        // A form counts as focused when it is visible and is the application's active form,
        // whatever Control::Focused says.
        focused = form->Visible() && form->App().ActiveForm() == form;
    }
    std::string members = Members(c.Name(), ShownText(c), c.Visible(), c.Enabled(), CheckedState(c), focused,
                                  c.Color(), c.Font().Color, c.BoundsRect());
    // A list shows its lines, a grid its cells row by row.
    if (const auto* list = dynamic_cast<const ListBox*>(&c)) {
        members += ",\"items\":" + JsonList(list->Items());
    }
    if (const auto* grid = dynamic_cast<const StringGrid*>(&c)) {
        members += ",\"cells\":[";
        // Fixed rows and columns are included, since both loops start at 0. Two rows of three
        // columns give [[a,b,c],[d,e,f]].
        for (int row = 0; row < grid->RowCount(); ++row) {
            std::vector<std::u16string> cells;
            for (int col = 0; col < grid->ColCount(); ++col) {
                cells.push_back(grid->Cells(col, row));
            }
            members += (row > 0 ? "," : "") + JsonList(cells);
        }
        members += "]";
    }
    // A picture button shows its picture, not a caption: the picture's name.
    if (const auto* speed = dynamic_cast<const SpeedButton*>(&c)) {
        members += ",\"glyph\":" + platform::JsonQuote(speed->Glyph());
    }
    return members;
}

std::string StateJson(const Component& target) {
    return "{\"ev\":\"state\"," + StateMembersJson(target) + "}";
}

}  // namespace ui
