// The crossing-objects tool headless against the stand-in host CAD: the tool starts
// as kndr-play starts it, the user's actions go through the ui driver, and tests
// read what the user and the CAD saw (transcript, controls, the CAD's drawing).
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cadhost/headless/headless_cad.h"
#include "oudan/oudanbutu_plot.h"
#include "platform/headless/services.h"
#include "tests/support/temp_folder.h"
#include "ui/application.h"

namespace oudan::testing {

// What a plot asks for, as the user enters it.
struct PlotInput {
    PlotInput(std::u16string scale,
              std::u16string height,
              int pattern,
              bool pole = true,
              bool antenna = false,
              std::u16string antennaHeight = {})
        : scale(std::move(scale)),
          height(std::move(height)),
          pattern(pattern),
          pole(pole),
          antenna(antenna),
          antennaHeight(std::move(antennaHeight)) {}

    std::u16string scale;
    std::u16string height;
    int pattern;   // the picture button to click; 0: none
    bool pole;     // 柱有り (wires)
    bool antenna;  // アンテナ有り (houses)
    std::u16string antennaHeight;
};

class OudanTest : public ::testing::Test {
protected:
    OudanTest();
    ~OudanTest() override;

    // The tool, started on first use (so that a test can prepare the settings file
    // or stop the CAD before).
    TOudanbutuPlot& Form();
    void WriteSettings(const std::string& iniText);
    [[nodiscard]] std::filesystem::path SettingsPath() const;

    // --- the user
    void Click(const std::u16string& name);
    void Type(const std::u16string& name, const std::u16string& text);
    void Pick(double x, double y) { cad.Picks().QueuePoint(x, y); }
    // 電線: scale, height, arrangement, pole option; one pick; プロット.
    void PlotWires(const PlotInput& in, double x, double y);
    // 家屋: the same with the shape and the antenna; two picks; プロット.
    void PlotHouse(const PlotInput& in, double x1, double y1, double x2, double y2);

    // --- what was seen
    [[nodiscard]] std::vector<std::u16string> Sends() const;
    // The sends after the last history capture: what the plot drew.
    [[nodiscard]] std::vector<std::u16string> DrawingSends() const;
    [[nodiscard]] std::vector<std::u16string> Messages() const;
    [[nodiscard]] std::vector<std::u16string> Errors() const;
    using EntityList = std::remove_cvref_t<decltype(std::declval<const cadhost::core::Drawing&>().Entities())>;
    [[nodiscard]] const EntityList& Entities() const;
    [[nodiscard]] std::u16string FocusedName();

    kndr_test::TempFolder root{"kndr-oudan-"};
    platform::headless::HeadlessPlatform platform{root.Path()};
    cadhost::headless::HeadlessCad cad{platform.desktop};
    std::unique_ptr<ui::Application> app;

private:
    TOudanbutuPlot* form_ = nullptr;
};

}  // namespace oudan::testing
