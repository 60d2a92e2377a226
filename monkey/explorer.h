// The random explorer's choice of the next action: from what the tool shows at this
// moment (the active form's visible, enabled controls and menu items, each acted on
// as its kind allows), answers queued for boxes, dialogs and picks, drawings typed at
// the host's command line, resizing and closing.
#pragma once
#include <cstdint>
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
    // started); nullopt when the session is over.
    [[nodiscard]] std::optional<scenario::Action> Next(ui::Application* app);

    [[nodiscard]] int Taken() const { return taken_; }

  private:
    [[nodiscard]] std::optional<scenario::Action> Opening();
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
};

// Builds an action with the arguments given, as the scenario reader would.
[[nodiscard]] scenario::Action MakeAction(std::string verb, std::vector<std::u16string> args);

}  // namespace monkey
