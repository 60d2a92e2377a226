// A headless session of Kandoria2025 for the window tests: the in-process platform,
// the stand-in host CAD, the application and the main window, shown.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cadhost/headless/headless_cad.h"
#include "fieldplot/main/kandoria2025.h"
#include "platform/headless/services.h"
#include "ui/application.h"
#include "ui/driver.h"

namespace fieldplot_test {

class MainSession {
  public:
    explicit MainSession(bool cadRunning = true, const std::string& settings = {});
    ~MainSession();

    std::filesystem::path root;
    platform::headless::HeadlessPlatform hp;
    cadhost::headless::HeadlessCad cad;
    platform::Services services;
    ui::Application app;
    // What the tool would make for its windows: here the main window's alone.
    std::shared_ptr<fieldplot::FieldSession> session = std::make_shared<fieldplot::FieldSession>();
    fieldplot::TfrmMain& form;

    // Writes a file below the session's folder; returns its path as the tool sees it.
    std::u16string WriteFile(const std::string& name, const std::string& bytes);
    [[nodiscard]] std::string ReadFile(const std::u16string& path) const;
    // "開く(&O)" with the dialog answered by `path`.
    void Open(const std::u16string& path);
    // Every send and wait since the transcript was last cleared: the sent text, or
    // "<wait N>".
    [[nodiscard]] std::vector<std::u16string> Trace() const;
    [[nodiscard]] std::vector<std::u16string> Messages() const { return hp.transcript.Texts("message"); }
    [[nodiscard]] std::vector<std::u16string> Errors() const { return hp.transcript.Texts("error"); }
    [[nodiscard]] const cadhost::core::Drawing& Drawing() const { return cad.Cad().GetDrawing(); }
    // The path of the settings file on the host.
    [[nodiscard]] std::filesystem::path SettingsPath() const;
};

// What an action of the main window sends first: the object snap setting and the
// capture of the host's layer and colour.
inline const std::vector<std::u16string> kCaptureSends{u"_OSNAPCOORD\r2\r", u"-LAYER\r\r", u"COPYHIST\r", u"-COLOR\r\r",
                                                       u"COPYHIST\r"};
// And last: that colour and layer put back, as the stand-in host reported them.
inline const std::vector<std::u16string> kRestoreSends{u"-COLOR\rByLayer\r", u"<wait 80>", u"-LAYER\rm\r0\r\n\r\r",
                                                       u"<wait 80>"};

// A unique folder for the running test.
[[nodiscard]] std::filesystem::path TestRoot();

}  // namespace fieldplot_test
