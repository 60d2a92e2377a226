// One headless session: the platform, the stand-in host, the tool's application
// and the scenario actions performed on them in order.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadhost/headless/headless_cad.h"
#include "platform/headless/services.h"
#include "play/registry.h"
#include "scenario/scenario.h"
#include "ui/application.h"
#include "ui/driver.h"

namespace play {

using scenario::Action;
using scenario::ScenarioError;

// A scenario that cannot go on; the message names the line.
class StopError : public ui::DriverError {
public:
    using ui::DriverError::DriverError;
};

// The next action to perform, nullopt when the session is over. A scenario file
// gives its actions in order; the random explorer chooses each one from what the
// tool shows at the moment it is asked (a modal window asks from inside the handler
// that opened it).
using ActionSource = std::function<std::optional<Action>()>;

class Session {
public:
    Session(std::filesystem::path root, std::filesystem::path scenarioDir, const ToolRegistry& tools);
    ~Session();

    // Performs every action; throws StopError naming the line of the first action
    // that cannot be performed.
    void Run(const std::vector<Action>& actions);
    // The same with the actions taken one by one from `source`.
    void Run(ActionSource source);

    platform::headless::HeadlessPlatform& Platform() { return platform_; }
    cadhost::headless::HeadlessCad& Cad() { return cad_; }
    [[nodiscard]] ui::Application* App() { return app_.get(); }
    [[nodiscard]] std::filesystem::path SettingsPath() const;

private:
    // Performs the next action; false when none is left.
    bool Step();
    void Perform(const Action& action);
    void Settings(const Action& action);
    void Tool(const Action& action);
    void CadAction(const Action& action);
    void HostAction(const Action& action);
    void ExcelAction(const Action& action);
    void Pick(const Action& action);
    void Select(const Action& action);
    void Answer(const Action& action);
    void Escape(const Action& action);
    void FormAction(const Action& action);
    [[nodiscard]] std::filesystem::path Resolve(const std::u16string& path) const;

    platform::headless::HeadlessPlatform platform_;
    cadhost::headless::HeadlessCad cad_;
    std::filesystem::path scenarioDir_;
    const ToolRegistry& tools_;
    std::unique_ptr<ui::Application> app_;
    ActionSource source_;
};

}  // namespace play
