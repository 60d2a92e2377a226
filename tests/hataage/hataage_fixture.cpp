/*
 * Runs the flag-label tool under test. Palette starts the application on first use and caches both
 * forms, and every user action calls Palette first, so the tool is always running before input
 * arrives. Actions go through the ui driver to the form in front. Sends, Messages and Errors read
 * the platform transcript by channel, and Texts reads the CAD's drawing. Restart closes the
 * palette, requires the application to end, then drops the cached forms, the application and the
 * transcript before starting again.
 */
#include "hataage_fixture.h"

#include <variant>

#include "hataage/play_entry.h"
#include "tests/support/settings_file.h"
#include "ui/driver.h"

namespace hataage::testing {

HataageTest::HataageTest() = default;

HataageTest::~HataageTest() = default;

TfrmHataage& HataageTest::Palette() {
    // The start waits for the first use, so a test can write the settings file or change the CAD
    // beforehand.
    if (palette_ == nullptr) {
        app = std::make_unique<ui::Application>(platform.services());
        HataageForms forms = Start(*app);
        palette_ = &forms.frmHataage;
        regist_ = &forms.frmRegist;
    }
    return *palette_;
}

TfrmRegist& HataageTest::Regist() {
    Palette();
    return *regist_;
}

void HataageTest::Restart() {
    ui::Close(Palette());
    // On failure the ASSERT returns from Restart at once, leaving the old application and forms in
    // place.
    ASSERT_TRUE(app->Terminated());
    palette_ = nullptr;
    regist_ = nullptr;
    app.reset();
    // Clearing the transcript means Sends and Messages after a restart show only the new run.
    platform.transcript.Clear();
    Palette();
}

void HataageTest::WriteSettings(const std::u16string& iniText) {
    kndr_test::WriteSettingsFile(platform, iniText);
}

std::u16string HataageTest::Setting(const std::u16string& section, const std::u16string& key) {
    return kndr_test::ReadSetting(platform, section, key);
}

void HataageTest::Click(const std::u16string& nameOrCaption) {
    Palette();
    ui::Click(ui::FindControl(ui::ActiveForm(*app), nameOrCaption));
}

void HataageTest::Type(const std::u16string& name, const std::u16string& text) {
    Palette();
    ui::Type(dynamic_cast<ui::Control&>(ui::FindControl(ui::ActiveForm(*app), name)), text);
}

void HataageTest::Key(char16_t key) {
    Palette();
    ui::Form& form = ui::ActiveForm(*app);
    app->Guard([&] { form.PressKey(key); });
}

void HataageTest::Plot(const std::u16string& height,
                       const std::u16string& angle,
                       const std::u16string& offset,
                       double x,
                       double y) {
    Type(u"txtMoji", height);
    Type(u"txtKakudo", angle);
    Type(u"txtRikaku", offset);
    Pick(x, y);
    Click(u"butPlot");
}

std::vector<std::u16string> HataageTest::Sends() const {
    return platform.transcript.Texts("send");
}

std::vector<std::u16string> HataageTest::Messages() const {
    return platform.transcript.Texts("message");
}

std::vector<std::u16string> HataageTest::Errors() const {
    return platform.transcript.Texts("error");
}

std::vector<const cadhost::core::TextShape*> HataageTest::Texts() const {
    std::vector<const cadhost::core::TextShape*> texts;
    for (const cadhost::core::Entity& e : cad.Cad().GetDrawing().Entities()) {
        // Erased entities are skipped, so only text still in the drawing is returned.
        if (const auto* text = std::get_if<cadhost::core::TextShape>(&e.shape); text != nullptr && !e.erased) {
            texts.push_back(text);
        }
    }
    return texts;
}

std::u16string HataageTest::FocusedName() {
    ui::Control* c = ui::ActiveForm(*app).ActiveControl();
    // With no focused control the name is empty, which tests compare against u"".
    return c == nullptr ? u"" : c->Name();
}

}  // namespace hataage::testing
