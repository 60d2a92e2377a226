/*
 * Drives the tool without a screen: it types command text into the headless CAD, works the tool's
 * controls through the ui driver, and reads back the platform transcript and the CAD's drawing.
 * Form() creates the application and form lazily, and most control actions call it first, so a
 * test can write settings or queue picks before the tool starts. Transcript reads filter events by
 * kind, and drawing reads filter entities by shape index and number.
 */
#include "sansya_fixture.h"

#include <variant>

#include "cadhost/core/entity.h"
#include "cadlink/cad_number.h"
#include "sansya/play_entry.h"
#include "tests/support/settings_file.h"
#include "ui/driver.h"

namespace sansya::testing {

SansyaTest::SansyaTest() = default;
SansyaTest::~SansyaTest() = default;

// The first call builds the application and keeps the form Start returns. Later calls return that
// same form, so the tool starts at most once per test.
TfrmSansya& SansyaTest::Form() {
    if (form_ == nullptr) {
        app = std::make_unique<ui::Application>(platform.services());
        form_ = &Start(*app);
    }
    return *form_;
}

void SansyaTest::WriteSettings(const std::u16string& iniText) {
    kndr_test::WriteSettingsFile(platform, iniText);
}

std::u16string SansyaTest::Setting(const std::u16string& section, const std::u16string& key) {
    return kndr_test::ReadSetting(platform, section, key);
}

// Each vertex goes in as x,y and a carriage return, as if typed at the prompt. A closed figure
// ends with C, and an open one ends with an empty entry.
int SansyaTest::DrawPolyline(const std::vector<std::pair<double, double>>& vertices, bool closed) {
    std::u16string text = u"_PLINE\r";
    for (auto [x, y] : vertices) {
        text += cadlink::CadNumber(x) + u"," + cadlink::CadNumber(y) + u"\r";
    }
    text += closed ? u"C\r" : u"\r";
    cad.Cad().Input(text);
    // The number is read after the input, so it is the new object's number when the command made
    // one.
    return LastNumber();
}

int SansyaTest::DrawLine(double x1, double y1, double x2, double y2) {
    cad.Cad().Input(u"_LINE\r" + cadlink::CadNumber(x1) + u"," + cadlink::CadNumber(y1) + u"\r" +
                    cadlink::CadNumber(x2) + u"," + cadlink::CadNumber(y2) + u"\r\r");
    return LastNumber();
}

int SansyaTest::DrawCircle(double x, double y, double r) {
    cad.Cad().Input(u"_CIRCLE\r" + cadlink::CadNumber(x) + u"," + cadlink::CadNumber(y) + u"\r" +
                    cadlink::CadNumber(r) + u"\r");
    return LastNumber();
}

// Returns 0 for an empty drawing.
int SansyaTest::LastNumber() const {
    const auto& all = cad.Cad().GetDrawing().Entities();
    return all.empty() ? 0 : all.back().number;
}

void SansyaTest::Click(const std::u16string& nameOrCaption) {
    Form();
    ui::Click(ui::FindControl(ui::ActiveForm(*app), nameOrCaption));
}

void SansyaTest::Type(const std::u16string& name, const std::u16string& text) {
    Form();
    ui::Type(dynamic_cast<ui::Control&>(ui::FindControl(ui::ActiveForm(*app), name)), text);
}

void SansyaTest::Set(const std::u16string& name, const std::u16string& text) {
    Form();
    ui::SetText(dynamic_cast<ui::Control&>(ui::FindControl(ui::ActiveForm(*app), name)), text);
}

// Unlike the other actions, this does not call Form() first, so app must already exist.
void SansyaTest::Key(char16_t key) {
    ui::Form& form = ui::ActiveForm(*app);
    app->Guard([&] { form.PressKey(key); });
}

void SansyaTest::Recognise() {
    Click(u"Button1");
    // Later reads then see only what follows the recognition.
    platform.transcript.Clear();
}

void SansyaTest::Measure(const std::vector<int>& objects) {
    Form();
    // The selection is queued before the click so that it is waiting when the button asks the CAD
    // for objects.
    cad.Picks().QueueSelection(objects);
    Click(u"butKeisan");
}

std::vector<std::u16string> SansyaTest::Sends() const {
    return platform.transcript.Texts("send");
}

std::vector<std::u16string> SansyaTest::SendsAndWaits() const {
    std::vector<std::u16string> out;
    for (const auto& e : platform.transcript.Events()) {
        if (e.kind == "send") {
            out.push_back(e.text);
        } else if (e.kind == "wait") {
            // Keeps the digits that follow "ms": in the event's JSON, so {"ms":80} gives <wait
            // 80>.
            std::string ms = e.json.substr(e.json.find("\"ms\":") + 5);
            ms = ms.substr(0, ms.find_first_not_of("0123456789"));
            out.push_back(u"<wait " + std::u16string(ms.begin(), ms.end()) + u">");
        }
    }
    return out;
}

std::vector<std::u16string> SansyaTest::Messages() const {
    return platform.transcript.Texts("message");
}

std::vector<std::u16string> SansyaTest::Errors() const {
    return platform.transcript.Texts("error");
}

std::vector<const cadhost::core::Entity*> SansyaTest::Entities(std::size_t shapeIndex, int fromNumber) const {
    std::vector<const cadhost::core::Entity*> out;
    for (const cadhost::core::Entity& e : cad.Cad().GetDrawing().Entities()) {
        if (e.shape.index() == shapeIndex && !e.erased && e.number >= fromNumber) {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<std::u16string> SansyaTest::TextsFrom(int fromNumber) const {
    std::vector<std::u16string> out;
    // Index 5 is read as TextShape, so std::get here relies on that being the variant's sixth
    // alternative.
    for (const cadhost::core::Entity* e : Entities(5, fromNumber)) {
        out.push_back(std::get<cadhost::core::TextShape>(e->shape).text);
    }
    return out;
}

std::u16string SansyaTest::FocusedName() {
    ui::Control* c = ui::ActiveForm(*app).ActiveControl();
    // An empty name means that no control has focus.
    return c == nullptr ? u"" : c->Name();
}

}  // namespace sansya::testing
