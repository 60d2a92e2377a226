// The random explorer's choice of the next action: from what the tool shows at this
// moment (the active form's visible, enabled controls and menu items, each acted on
// as its kind allows), answers queued for boxes, dialogs and picks, drawings typed at
// the host's command line, resizing and closing. Before a click or menu item (which
// may start a long drawing) it now and then queues an Esc, to fall at the first, a
// middle or the last unit of the drawing, in its closing steps or after its end, or a
// No for the question before it.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "scenario/scenario.h"

namespace ui {
class Application;
class StringGrid;
}  // namespace ui

namespace monkey {

class Explorer {
  public:
    // `tool`: the program name; a session ends after `maxActions` actions.
    Explorer(std::string tool, std::uint64_t seed, int maxActions);

    // The next action for the application as it is now (nullptr before the tool
    // started); nullopt when the session is over. `outputs`: what went out of the
    // tool so far (sends and spreadsheet calls), by which the explorer learns how
    // much each of its actions sends.
    [[nodiscard]] std::optional<scenario::Action> Next(ui::Application* app, long long outputs = 0);

    [[nodiscard]] int Taken() const { return taken_; }

  private:
    [[nodiscard]] std::optional<scenario::Action> Opening();
    // What the user does before an action that may start a long drawing: nothing, or
    // an Esc or a No queued for it (then the action itself waits its turn).
    [[nodiscard]] std::optional<scenario::Action> BeforeDrawing(const std::string& key);
    // The sends after which the Esc falls, from what the action sent the last time.
    [[nodiscard]] long long EscapeCount(const std::string& key);
    void Learn(long long outputs);
    [[nodiscard]] std::optional<scenario::Action> Choose(ui::Application& app);
    [[nodiscard]] std::optional<scenario::Action> OnControl(ui::Application& app);
    [[nodiscard]] std::optional<scenario::Action> OnMenu(ui::Application& app);
    [[nodiscard]] scenario::Action AnswerSomething();
    [[nodiscard]] scenario::Action Drawing();
    // A value of the pool, now and then two: typed key by key (`enter`: it may end
    // with the Enter key) or put in at once.
    [[nodiscard]] std::u16string TypedText(bool enter);
    [[nodiscard]] std::u16string Coordinate(int spread);
    int Below(int n);
    [[nodiscard]] static bool WouldEdit(ui::StringGrid& grid, int col, int row);
    static constexpr int kCellTries = 8;
    bool Chance(double p);

    std::string tool_;
    std::mt19937_64 rng_;
    int maxActions_;
    int taken_ = 0;
    int opening_ = 0;
    bool over_ = false;
    bool cadRunning_ = true;  // the host, as the explorer's own "cad off" / "cad on" left it

    std::optional<scenario::Action> waiting_;  // the action an Esc or a No was queued for
    std::string waitingKey_;
    std::string lastKey_;  // the last click or menu item taken, and the outputs then
    long long lastOutputs_ = 0;
    std::map<std::string, long long> sent_;  // what each of them sent the last time
};

// Builds an action with the arguments given, as the scenario reader would.
[[nodiscard]] scenario::Action MakeAction(std::string verb, std::vector<std::u16string> args);

}  // namespace monkey
