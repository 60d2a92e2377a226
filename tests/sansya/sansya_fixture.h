// The triangle-area tool headless against the stand-in host CAD: the tool starts
// as kndr-play starts it, the user's actions go through the ui driver, and tests
// read what the user and the CAD saw (transcript, controls, the CAD's drawing).
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cadhost/headless/headless_cad.h"
#include "platform/headless/services.h"
#include "tests/support/temp_folder.h"
#include "sansya/frm_sansya.h"
#include "ui/application.h"

namespace sansya::testing {

class SansyaTest : public ::testing::Test {
  protected:
    SansyaTest();
    ~SansyaTest() override;

    // The tool, started on first use (so that a test can prepare the settings file
    // or stop the CAD before).
    TfrmSansya& Form();
    void WriteSettings(const std::u16string& iniText);
    [[nodiscard]] std::u16string Setting(const std::u16string& section, const std::u16string& key);

    // --- the CAD's user: draws (returns the new object's number)
    int DrawPolyline(const std::vector<std::pair<double, double>>& vertices, bool closed = true);
    int DrawLine(double x1, double y1, double x2, double y2);
    int DrawCircle(double x, double y, double r);

    // --- the tool's user
    void Click(const std::u16string& nameOrCaption);
    void Type(const std::u16string& name, const std::u16string& text);
    void Set(const std::u16string& name, const std::u16string& text);
    void Key(char16_t key);
    // "ZAvorav", with the transcript cleared afterwards.
    void Recognise();
    // Selects the objects and presses "底辺・高さ計算".
    void Measure(const std::vector<int>& objects);

    // --- what was seen
    [[nodiscard]] std::vector<std::u16string> Sends() const;
    [[nodiscard]] std::vector<std::u16string> SendsAndWaits() const;
    [[nodiscard]] std::vector<std::u16string> Messages() const;
    [[nodiscard]] std::vector<std::u16string> Errors() const;
    [[nodiscard]] std::vector<const cadhost::core::Entity*> Entities(std::size_t shapeIndex, int fromNumber = 1) const;
    [[nodiscard]] std::vector<std::u16string> TextsFrom(int fromNumber) const;
    [[nodiscard]] std::u16string FocusedName();
    [[nodiscard]] int LastNumber() const;

    kndr_test::TempFolder root{"kndr-sansya-"};
    platform::headless::HeadlessPlatform platform{root.Path()};
    cadhost::headless::HeadlessCad cad{platform.desktop};
    std::unique_ptr<ui::Application> app;

  private:
    TfrmSansya* form_ = nullptr;
};

}  // namespace sansya::testing
