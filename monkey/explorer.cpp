#include "monkey/explorer.h"

#include <vector>

#include "monkey/pool.h"
#include "monkey/weights.h"
#include "platform/text.h"
#include "ui/driver.h"
#include "ui/ui.h"

namespace monkey {

namespace {

using scenario::Action;

std::u16string Wide(const std::string& ascii) {
    return platform::FromUtf8(ascii);
}

std::u16string Num(long long v) {
    return Wide(std::to_string(v));
}

// A control the user can act on, with how the scenario names it.
struct Target {
    ui::Control* control;
    std::u16string key;
};

// The scenario addresses a control by name, else by caption; only a key that leads
// back to this very control is of use.
std::optional<std::u16string> KeyFor(ui::Form& form, ui::Control& control) {
    std::u16string key = control.Name().empty() ? control.Caption() : control.Name();
    if (key.empty() || key.find_first_of(u"\r\n") != std::u16string::npos) {
        return std::nullopt;
    }
    try {
        if (&ui::FindControl(form, key) == &control) {
            return key;
        }
    } catch (const ui::DriverError&) {
    }
    return std::nullopt;
}

bool Acts(const ui::Control& c) {
    if (dynamic_cast<const ui::Edit*>(&c) != nullptr) {
        return !dynamic_cast<const ui::Edit*>(&c)->ReadOnly();
    }
    if (dynamic_cast<const ui::ComboBox*>(&c) != nullptr || dynamic_cast<const ui::ScrollBar*>(&c) != nullptr ||
        dynamic_cast<const ui::Button*>(&c) != nullptr || dynamic_cast<const ui::SpeedButton*>(&c) != nullptr ||
        dynamic_cast<const ui::CheckBox*>(&c) != nullptr || dynamic_cast<const ui::RadioButton*>(&c) != nullptr) {
        return true;
    }
    if (const auto* grid = dynamic_cast<const ui::StringGrid*>(&c)) {
        return grid->Editing() || static_cast<bool>(grid->OnClick);
    }
    return static_cast<bool>(c.OnClick);
}

void Collect(ui::Form& form, ui::Control& parent, std::vector<Target>& out) {
    for (ui::Control* child : parent.Controls()) {
        if (auto* sheet = dynamic_cast<ui::TabSheet*>(child)) {
            // A page's tab is there to click while its page control shows.
            if (sheet->Pages() != nullptr && sheet->Pages()->Showing() && sheet->Pages()->EnabledWithParents() &&
                sheet->Enabled() && !sheet->Showing()) {
                if (auto key = KeyFor(form, *sheet)) {
                    out.push_back({sheet, *key});
                }
            }
        } else if (child->Showing() && child->EnabledWithParents() && Acts(*child)) {
            if (auto key = KeyFor(form, *child)) {
                out.push_back({child, *key});
            }
        }
        if (child->Showing() && child->EnabledWithParents()) {
            Collect(form, *child, out);
        }
    }
}

bool EndsProgram(const std::u16string& key) {
    for (const char16_t* word : {u"Quit", u"quit", u"Exit", u"終了"}) {
        if (key.find(word) != std::u16string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

Action MakeAction(std::string verb, std::vector<std::u16string> args) {
    Action a;
    a.verb = std::move(verb);
    a.args = std::move(args);
    return a;
}

Explorer::Explorer(std::string tool, std::uint64_t seed, int maxActions)
    : tool_(std::move(tool)), rng_(seed), maxActions_(maxActions) {}

// A grid may allow editing cell by cell, switching it as a cell is selected: a cell
// whose editor would not open is not chosen (a scenario that edits it stops, and the
// session with it). The grid's choice is asked here and its options put back.
bool Explorer::WouldEdit(ui::StringGrid& grid, int col, int row) {
    if (!grid.OnSelectCell) {
        return true;
    }
    const unsigned options = grid.Options();
    bool canSelect = true;
    grid.OnSelectCell(col, row, canSelect);
    const bool editing = canSelect && grid.Editing();
    grid.SetOptions(options);
    return editing;
}

int Explorer::Below(int n) {
    return n <= 1 ? 0 : static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_));
}

bool Explorer::Chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

std::u16string Explorer::TypedText(bool enter) {
    const auto& pool = enter ? TypedValues() : PastedValues();
    std::u16string text = pool[static_cast<size_t>(Below(static_cast<int>(pool.size())))];
    if (Chance(0.15)) {
        text += pool[static_cast<size_t>(Below(static_cast<int>(pool.size())))];
    }
    if (enter && Chance(0.4)) {
        text += u"\r";
    }
    return text;
}

std::u16string Explorer::Coordinate(int spread) {
    return Num(Below(2 * spread + 1) - spread);
}

std::optional<Action> Explorer::Next(ui::Application* app, long long outputs) {
    Learn(outputs);
    if (over_ || taken_ >= maxActions_) {
        over_ = true;
        return std::nullopt;
    }
    std::optional<Action> next;
    if (waiting_) {
        // Nothing changed since the Esc or No was queued for it: it still applies.
        next.swap(waiting_);
        lastKey_ = waitingKey_;
        lastOutputs_ = outputs;
    } else {
        next = Opening();
    }
    if (!next) {
        if (app == nullptr || app->Terminated() || app->OpenForms().empty()) {
            over_ = true;
            return std::nullopt;
        }
        // A choice may find nothing to act on (a form without usable controls): try again.
        for (int attempt = 0; attempt < 20 && !next; ++attempt) {
            next = Choose(*app);
        }
        if (!next) {
            over_ = true;
            return std::nullopt;
        }
        // A button or menu item may start a long drawing.
        if (next->verb == "click" || next->verb == "menu") {
            const std::string key =
                platform::ToUtf8(ui::ActiveForm(*app).Name()) + " " + next->verb + " " + platform::ToUtf8(next->args[0]);
            if (std::optional<Action> before = BeforeDrawing(key)) {
                waiting_ = std::move(next);
                waitingKey_ = key;
                next = std::move(before);
            } else {
                lastKey_ = key;
                lastOutputs_ = outputs;
            }
        }
    }
    ++taken_;
    next->line = taken_;
    return next;
}

// Every session first starts its tool and gives it what it works on: a survey file
// opened, a figure or a ground line drawn in the host.
std::optional<Action> Explorer::Opening() {
    const int step = opening_++;
    if (step == 0) {
        return MakeAction("tool", {Wide(tool_)});
    }
    if (tool_ == "Kandoria2025") {
        if (step == 1) {
            // The long route makes every plot a long one: now and then.
            static constexpr Weighted<const char16_t*> kFirstFile[] = {
                {60, u"monkey.sim"},
                {25, u"monkey.csv"},
                {15, u"monkey-long.sim"},
            };
            return MakeAction("answer", {u"open", ChoiceAt(kFirstFile, Below(TotalWeight(kFirstFile)))});
        }
        if (step == 2) {
            return MakeAction("menu", {u"開く(&O)"});
        }
    } else if (tool_ == "KndrSansya2025" || tool_ == "KndrOudan2025") {
        if (step == 1) {
            return Drawing();
        }
    }
    opening_ = 1000;
    return std::nullopt;
}

namespace {

enum class Move { Control, Menu, Answer, Drawing, Spreadsheet, HostOnOff, Resize, Close };

constexpr Weighted<Move> kMoves[] = {
    {620, Move::Control}, {140, Move::Menu}, {150, Move::Answer}, {30, Move::Drawing},
    {10, Move::Spreadsheet}, {6, Move::HostOnOff}, {29, Move::Resize}, {15, Move::Close},
};

}  // namespace

std::optional<Action> Explorer::Choose(ui::Application& app) {
    switch (ChoiceAt(kMoves, Below(TotalWeight(kMoves)))) {
        case Move::Control:
            return OnControl(app);
        case Move::Menu:
            return OnMenu(app);
        case Move::Answer:
            return AnswerSomething();
        case Move::Drawing:
            // Figures in the host matter to the tools that read them back.
            if (tool_ != "KndrSansya2025" && tool_ != "KndrOudan2025" && !Chance(0.1)) {
                return std::nullopt;
            }
            // Only a running host takes a drawing typed at its command line.
            if (!cadRunning_) {
                cadRunning_ = true;
                return MakeAction("cad", {u"on"});
            }
            return Drawing();
        case Move::Spreadsheet:
            return MakeAction("excel", {Chance(0.5) ? u"off" : u"on"});
        case Move::HostOnOff:
            cadRunning_ = Chance(0.5);
            return MakeAction("cad", {cadRunning_ ? u"on" : u"off"});
        case Move::Resize: {
            static const int sizes[] = {0, 1, 50, 120, 200, 320, 480, 640, 800, 1024, 1600, 4000, 30000};
            constexpr int n = static_cast<int>(std::size(sizes));
            return MakeAction("resize", {Num(sizes[Below(n)] + (Chance(0.5) ? Below(40) : 0)),
                                         Num(sizes[Below(n)] + (Chance(0.5) ? Below(40) : 0))});
        }
        case Move::Close:
            // Closing the main window ends the session: rarer than closing a sub-window.
            if (&ui::ActiveForm(app) != app.MainForm() || Chance(0.05)) {
                return MakeAction("close", {});
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Action> Explorer::OnControl(ui::Application& app) {
    ui::Form& form = ui::ActiveForm(app);
    std::vector<Target> targets;
    Collect(form, form, targets);
    if (targets.empty()) {
        return std::nullopt;
    }
    const Target& t = targets[static_cast<size_t>(Below(static_cast<int>(targets.size())))];
    // A button that ends the program ends the session, one that ends a window ends
    // the work in it: they are pressed only now and then, so that sessions go deep.
    if (EndsProgram(t.key) && !Chance(&form == app.MainForm() ? 0.02 : 0.2)) {
        return std::nullopt;
    }
    ui::Control& c = *t.control;
    if (dynamic_cast<ui::Edit*>(&c) != nullptr) {
        const int roll = Below(10);
        if (roll < 6) {
            return MakeAction("type", {t.key, TypedText(true)});
        }
        if (roll < 9) {
            return MakeAction("set", {t.key, TypedText(false)});
        }
        return MakeAction("focus", {t.key});
    }
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&c)) {
        const auto& items = combo->Items();
        if (!items.empty() && (combo->Style() == ui::csDropDownList || Chance(0.7))) {
            return MakeAction("combo", {t.key, items[static_cast<size_t>(Below(static_cast<int>(items.size())))]});
        }
        if (combo->Style() == ui::csDropDownList) {
            return std::nullopt;
        }
        return MakeAction("combo", {t.key, TypedText(true)});
    }
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(&c)) {
        const int span = bar->Max() - bar->Min();
        return MakeAction("set", {t.key, Num(static_cast<long long>(bar->Min()) + Below(span + 1))});
    }
    if (auto* grid = dynamic_cast<ui::StringGrid*>(&c); grid != nullptr && grid->Editing()) {
        const int cols = grid->ColCount() - grid->FixedCols();
        const int rows = grid->RowCount() - grid->FixedRows();
        if (cols <= 0 || rows <= 0) {
            return std::nullopt;
        }
        for (int tries = 0; tries < kCellTries; ++tries) {
            const int col = grid->FixedCols() + Below(cols);
            const int row = grid->FixedRows() + Below(rows);
            if (WouldEdit(*grid, col, row)) {
                return MakeAction("cell", {t.key, Num(col), Num(row), TypedText(true)});
            }
        }
        return std::nullopt;
    }
    return MakeAction("click", {t.key});
}

std::optional<Action> Explorer::OnMenu(ui::Application& app) {
    ui::Form& form = ui::ActiveForm(app);
    const std::vector<ui::MenuItem*> items = ui::MenuItemsOf(form);
    std::vector<ui::MenuItem*> usable;
    for (ui::MenuItem* item : items) {
        if (!item->IsSeparator() && (item->Items().empty() || item->OnClick) && item->VisibleWithParents() &&
            item->EnabledWithParents()) {
            usable.push_back(item);
        }
    }
    if (usable.empty()) {
        return std::nullopt;
    }
    ui::MenuItem* item = usable[static_cast<size_t>(Below(static_cast<int>(usable.size())))];
    if (&form == app.MainForm() && EndsProgram(item->Caption()) && !Chance(0.02)) {
        return std::nullopt;
    }
    // "menu CAPTION" chooses the first visible item of that caption: only this one will do.
    const std::u16string wanted = ui::StripAccelerator(item->Caption());
    for (ui::MenuItem* other : items) {
        if (!other->IsSeparator() && other->VisibleWithParents() &&
            (other->Caption() == item->Caption() || ui::StripAccelerator(other->Caption()) == wanted)) {
            if (other != item) {
                return std::nullopt;
            }
            break;
        }
    }
    return MakeAction("menu", {item->Caption()});
}

Action Explorer::AnswerSomething() {
    const int roll = Below(100);
    if (roll < 35) {
        static const char16_t* answers[] = {u"Yes", u"No", u"Cancel", u"OK"};
        return MakeAction("answer", {u"message", answers[Below(4)]});
    }
    if (roll < 48) {
        static const char16_t* files[] = {u"monkey.sim",  u"monkey.csv",  u"monkey-long.sim",
                                          u"broken.sim",  u"missing.sim", u"C:\\Users\\Public\\Documents\\m.sim",
                                          u"cancel"};
        std::u16string file = files[Below(static_cast<int>(std::size(files)))];
        if (file != u"cancel" && Chance(0.2)) {
            file += u" " + Num(1 + Below(3));
        }
        return MakeAction("answer", {u"open", file});
    }
    if (roll < 60) {
        static const char16_t* files[] = {u"C:\\Users\\Public\\Documents\\m.sim",
                                          u"C:\\Users\\Public\\Documents\\m.csv",
                                          u"C:\\Users\\Public\\Documents\\m.dat",
                                          u"C:\\Users\\Public\\Documents\\表.xlsx",
                                          u"C:\\Users\\Public\\Documents\\m.txt",
                                          u"monkey.sim",
                                          u"C:\\NoSuchFolder\\m.sim",
                                          u"cancel"};
        std::u16string file = files[Below(static_cast<int>(std::size(files)))];
        if (file != u"cancel" && Chance(0.3)) {
            file += u" " + Num(1 + Below(3));
        }
        return MakeAction("answer", {u"save", file});
    }
    if (roll < 88) {
        if (Chance(0.15)) {
            return MakeAction("pick", {u"cancel"});
        }
        const int spread = Chance(0.8) ? 50000 : 5000000;
        return MakeAction("pick", {Coordinate(spread) + u"," + Coordinate(spread)});
    }
    std::u16string numbers = Num(1 + Below(6));
    for (int extra = Below(3); extra > 0; --extra) {
        numbers += u" " + Num(1 + Below(8));
    }
    return MakeAction("select", {numbers});
}

// A figure at the host's command line: a closed or open polyline of a few corners
// (crossing itself now and then), a line, or a ground line for a cross-section.
Action Explorer::Drawing() {
    const int roll = Below(10);
    if (roll < 2) {
        return MakeAction("cad", {u"_LINE\r" + Coordinate(30000) + u"," + Coordinate(30000) + u"\r" +
                                  Coordinate(30000) + u"," + Coordinate(30000) + u"\r\r"});
    }
    const int corners = 2 + Below(7);
    std::u16string text = u"_PLINE\r";
    for (int k = 0; k < corners; ++k) {
        text += Coordinate(30000) + u"," + Coordinate(30000) + u"\r";
    }
    // "C" closes only a polyline of three corners or more; the host would still be
    // waiting inside the command otherwise, and every tool with it.
    text += roll < 7 && corners >= 3 ? u"C\r" : u"\r";
    return MakeAction("cad", {text});
}

}  // namespace monkey
