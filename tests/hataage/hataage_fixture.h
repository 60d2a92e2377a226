// The flag-label tool headless against the stand-in host CAD: the tool starts as
// kndr-play starts it, the user's actions go through the ui driver, and tests read
// what the user and the CAD saw (transcript, controls, the CAD's drawing).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cadhost/headless/headless_cad.h"
#include "hataage/frm_hataage.h"
#include "hataage/frm_regist.h"
#include "platform/headless/services.h"
#include "tests/support/temp_folder.h"
#include "ui/application.h"
#include "ui/driver.h"

namespace hataage::testing {

class HataageTest : public ::testing::Test {
  protected:
    HataageTest();
    ~HataageTest() override;

    // The tool, started on first use (so that a test can prepare the settings file
    // or stop the CAD before).
    TfrmHataage& Palette();
    TfrmRegist& Regist();
    // Ends the running tool as the user does (close box) and starts it again on the
    // same settings file; the transcript is cleared.
    void Restart();
    // Writes the settings file in the system code page, as the profile functions do.
    void WriteSettings(const std::u16string& iniText);
    [[nodiscard]] std::u16string Setting(const std::u16string& section, const std::u16string& key);

    // --- the user, on the form in front
    void Click(const std::u16string& nameOrCaption);
    void Type(const std::u16string& name, const std::u16string& text);
    void Key(char16_t key);  // into the focused control of the form in front
    void Pick(double x, double y) { cad.Picks().QueuePoint(x, y); }
    // Height, angle and offset typed into empty edits, one pick, "プロット".
    void Plot(const std::u16string& height,
              const std::u16string& angle,
              const std::u16string& offset,
              double x,
              double y);

    // --- what was seen
    [[nodiscard]] std::vector<std::u16string> Sends() const;
    [[nodiscard]] std::vector<std::u16string> Messages() const;
    [[nodiscard]] std::vector<std::u16string> Errors() const;
    [[nodiscard]] std::vector<const cadhost::core::TextShape*> Texts() const;
    [[nodiscard]] std::u16string FocusedName();

    kndr_test::TempFolder root{"kndr-hataage-"};
    platform::headless::HeadlessPlatform platform{root.Path()};
    cadhost::headless::HeadlessCad cad{platform.desktop};
    std::unique_ptr<ui::Application> app;

  private:
    TfrmHataage* palette_ = nullptr;
    TfrmRegist* regist_ = nullptr;
};

}  // namespace hataage::testing
