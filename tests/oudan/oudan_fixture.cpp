/*
 * Gives OudanTest its behaviour: the ui::Application and the tool are created only on the first
 * Form() call, so settings must be written before any control is touched. Clicks and typing find
 * controls by name on that form. Picks are queued on the headless CAD before プロット is clicked, so
 * each pick is waiting when the plot asks for it. The readers filter the platform transcript by
 * record kind.
 */
#include "oudan_fixture.h"

#include <fstream>

#include "oudan/play_entry.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace oudan::testing {

namespace fs = std::filesystem;

OudanTest::OudanTest() = default;

OudanTest::~OudanTest() = default;

// Every helper that touches a control goes through here, so the first such call starts the tool
// with the settings file as it stands then.
TOudanbutuPlot& OudanTest::Form() {
    if (form_ == nullptr) {
        app = std::make_unique<ui::Application>(platform.services());
        form_ = &Start(*app);
    }
    return *form_;
}

fs::path OudanTest::SettingsPath() const {
    // A Windows path mapped onto the host through the headless platform's path table, so it lands
    // inside the test's temporary root.
    return platform.paths.ToHost(u"C:\\Users\\Public\\Documents\\Kandoria2025.ini");
}

void OudanTest::WriteSettings(const std::string& iniText) {
    // The parent folders are created first because std::ofstream does not create missing
    // directories.
    fs::create_directories(SettingsPath().parent_path());
    std::ofstream(SettingsPath(), std::ios::binary) << iniText;
}

void OudanTest::Click(const std::u16string& name) {
    ui::Click(ui::FindControl(Form(), name));
}

void OudanTest::Type(const std::u16string& name, const std::u16string& text) {
    ui::Type(dynamic_cast<ui::Control&>(ui::FindControl(Form(), name)), text);
}

// Steps run in the order a user would take them, and the pick is queued before butPlot is clicked
// so the plot finds it.
void OudanTest::PlotWires(const PlotInput& in, double x, double y) {
    Type(u"ScaleH", in.scale);
    Type(u"Takasa", in.height);
    if (in.pattern != 0) {
        // The button name is built from the number, e.g. pattern 16 clicks "SBDen16".
        Click(u"SBDen" + platform::FromUtf8(std::to_string(in.pattern)));
    }
    Click(in.pole ? u"rdoHasira1" : u"rdoHasira2");
    Pick(x, y);
    Click(u"butPlot");
}

void OudanTest::PlotHouse(const PlotInput& in, double x1, double y1, double x2, double y2) {
    // The house option is chosen first so that the house buttons and the antenna box apply.
    Click(u"rdoHous");
    Type(u"ScaleH", in.scale);
    Type(u"Takasa", in.height);
    if (in.pattern != 0) {
        Click(u"SBHouse" + platform::FromUtf8(std::to_string(in.pattern)));
    }
    if (in.antenna) {
        Click(u"rdoAnteOK");
        Type(u"Antena", in.antennaHeight);
    }
    Pick(x1, y1);
    Pick(x2, y2);
    Click(u"butPlot");
}

std::vector<std::u16string> OudanTest::Sends() const {
    return platform.transcript.Texts("send");
}

// Each "COPYHIST\r" empties the list, so only the sends after the last one remain: [A, COPYHIST,
// B, C] gives [B, C], and with no COPYHIST every send is kept.
std::vector<std::u16string> OudanTest::DrawingSends() const {
    std::vector<std::u16string> all = Sends();
    std::vector<std::u16string> out;
    for (const std::u16string& text : all) {
        if (text == u"COPYHIST\r") {
            out.clear();
        } else {
            out.push_back(text);
        }
    }
    return out;
}

std::vector<std::u16string> OudanTest::Messages() const {
    return platform.transcript.Texts("message");
}

std::vector<std::u16string> OudanTest::Errors() const {
    return platform.transcript.Texts("error");
}

const OudanTest::EntityList& OudanTest::Entities() const {
    return cad.Cad().GetDrawing().Entities();
}

std::u16string OudanTest::FocusedName() {
    // An empty name means no control has the focus.
    ui::Control* c = Form().ActiveControl();
    return c == nullptr ? u"" : c->Name();
}

}  // namespace oudan::testing
