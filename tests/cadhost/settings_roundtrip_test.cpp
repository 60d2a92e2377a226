// What the tools capture of the current layer, colour, linetype and lineweight
// restores the same setting when it is sent back. The capture is done here as
// the tools do it: "<name>\r\r", "COPYHIST\r", the text after the last prompt,
// cut by the rule of each setting; the restore with the tools' commands.
#include <gtest/gtest.h>

#include <charconv>

#include "cadhost/core/text_util.h"
#include "platform/conversion.h"
#include "platform/text.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using namespace core;

// Each pass cuts the text just after the first remaining occurrence of the prompt, so the loop
// ends holding what follows the last occurrence. If the prompt never occurs, the whole text comes
// back; for example, "A:x A:y" with prompt "A:" gives "y".
std::u16string AfterLast(const std::u16string& text, std::u16string_view prompt) {
    std::u16string t = text;
    for (size_t at; (at = t.find(prompt)) != std::u16string::npos;) {
        t = t.substr(at + prompt.size());
    }
    return t;
}

// Sends the command with two Enters, copies the whole history, and applies the rule for that
// setting to the text after its last prompt. Any name other than the three checked below falls
// through to the layer rule, and every rule returns an empty string when its pattern is not found.
std::u16string Capture(Host& host, const std::u16string& name) {
    host.Send(name + u"\r\r");
    EXPECT_TRUE(host.cad.IsIdle());
    std::u16string h = host.CopyHist();
    // A numeric weight ends at the 'm' of "mm", so "0.25 mm" yields "0.25 " with its space. A word
    // starting with 'B' is taken as seven characters, which is exactly the length of both
    // "ByLayer" and "ByBlock".
    if (name == u"-LWEIGHT") {
        std::u16string t = AfterLast(h, u"現在の線の太さ:");
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == u'm') {
                return t.substr(0, i);
            }
            if (t[i] == u'B') {
                return t.substr(i, 7);
            }
        }
        return {};
    }
    // Takes the text between the first two double quotes; if there is no opening quote, b stays
    // npos, so fewer than two quotes gives an empty result.
    if (name == u"-LINETYPE") {
        std::u16string t = AfterLast(h, u"現在の線種:");
        size_t a = t.find(u'"');
        size_t b = a == std::u16string::npos ? a : t.find(u'"', a + 1);
        return b == std::u16string::npos ? std::u16string() : t.substr(a + 1, b - a - 1);
    }
    // Returns what lies between the last '<' and the first '>', such as "ByLayer" from "<ByLayer>:
    // ". With no '<' before that '>', it returns everything up to the '>'.
    if (name == u"-COLOR") {
        std::u16string t = AfterLast(h, u"オブジェクトの既定の色を入力");
        size_t open = std::u16string::npos;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == u'<') {
                open = i;
            } else if (t[i] == u'>') {
                return open == std::u16string::npos ? t.substr(0, i) : t.substr(open + 1, i - open - 1);
            }
        }
        return {};
    }
    // The text is trimmed first and then cut before the options prompt, so the layer name is
    // whatever stands between the two prompts.
    std::u16string t = platform::Trim(AfterLast(h, u"現在の画層:"));
    size_t at = t.find(u"オプションを入力");
    return at == std::u16string::npos ? std::u16string() : t.substr(0, at);
}

// Turns the captured millimetre text into CELWEIGHT hundredths, so "0.25 " becomes 25 and is
// written as "25". to_chars writes the shortest form that reads back exactly, so a product
// carrying binary noise keeps its extra digits. ParseCelweight in values_test is shown rounding
// such text, for example "15.000000000000002" to 15.
std::u16string LineweightToCelweight(const std::u16string& captured) {
    if (captured == u"ByLayer") {
        return u"-1";
    }
    if (captured == u"ByBlock") {
        return u"-2";
    }
    double v = platform::StrToFloat(captured) * 100;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return platform::FromUtf8(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

// One parameter row, with each field written exactly as the set-up commands in the test take it;
// layer is the name given to -LAYER Make.
struct Setting {
    const char16_t* layer;
    const char16_t* color;     // as typed to -COLOR
    const char16_t* linetype;  // as typed to CELTYPE
    const char16_t* weight;    // as typed to CELWEIGHT
};

class RoundTripTest : public ::testing::TestWithParam<Setting> {};

TEST_P(RoundTripTest, CapturedSettingsRestoreTheSameState) {
    const Setting& s = GetParam();
    Host host;
    host.Send(u"-LAYER\rm\r" + std::u16string(s.layer) + u"\r\r");
    host.Send(u"-COLOR\r" + std::u16string(s.color) + u"\r");
    host.Send(u"CELTYPE\r" + std::u16string(s.linetype) + u"\r");
    host.Send(u"CELWEIGHT\r" + std::u16string(s.weight) + u"\r");
    // Held by value, so the comparison at the end sees the settings as they stood before the
    // overwrites, even if Current() returns a reference into the drawing.
    const Settings before = host.Drawing().Current();

    std::u16string layer = Capture(host, u"-LAYER");
    std::u16string color = Capture(host, u"-COLOR");
    std::u16string linetype = Capture(host, u"-LINETYPE");
    // The conversion is needed because -LWEIGHT shows millimetres while CELWEIGHT takes
    // hundredths.
    std::u16string weight = LineweightToCelweight(Capture(host, u"-LWEIGHT"));

    // The tools draw with other settings in between.
    host.Send(u"-layer\rm\rTemp\r\r-COLOR\rCyan\r");
    // CELTSCALE 200 is set here so that the restore's CELTSCALE 1 is checked by the final
    // expectation.
    host.Send(u"CELTYPE\rDASHED\rCELTSCALE\r200\rCELWEIGHT\r9\r");

    // MakeLayer, SetCurrentColor, SetCurrentLinetype (with scale 1), SetCurrentLineweight.
    host.Send(u"-LAYER\rm\r" + layer + u"\r\r");
    host.Send(u"-COLOR\r" + color + u"\r");
    host.Send(u"CELTYPE\r" + linetype + u"\r");
    host.Send(u"CELTSCALE\r1\r");
    host.Send(u"CELWEIGHT\r" + weight + u"\r");
    // Fails if any restore command is still waiting for an answer after its input.
    EXPECT_TRUE(host.cad.IsIdle());

    const Settings& after = host.Drawing().Current();
    // Each failure streams the captured text that was sent, so a bad cut shows up in the message.
    EXPECT_EQ(after.layer, before.layer) << U8(layer);
    EXPECT_EQ(after.color, before.color) << U8(color);
    EXPECT_EQ(after.linetype, before.linetype) << U8(linetype);
    EXPECT_EQ(after.lineweight, before.lineweight) << U8(weight);
    EXPECT_EQ(after.linetypeScale, 1);
}

// The rows cover ByLayer and ByBlock for every setting, Japanese and space-containing layer names,
// an index colour, a true colour, lower-case colour names, and a zero lineweight.
INSTANTIATE_TEST_SUITE_P(Settings,
                         RoundTripTest,
                         ::testing::Values(Setting{u"0", u"ByLayer", u"ByLayer", u"-1"},
                                           Setting{u"点名", u"Yellow", u"DASHED", u"25"},
                                           Setting{u"My Layer", u"ByBlock", u"ByBlock", u"-2"},
                                           Setting{u"三斜求積", u"141", u"CENTER2", u"30"},
                                           Setting{u"H", u"10,20,30", u"Continuous", u"9"},
                                           Setting{u"WAKU", u"white", u"HIDDENX2", u"0"},
                                           Setting{u"Table", u"red", u"DASHDOT", u"211"},
                                           Setting{u"断面", u"green", u"PHANTOM2", u"13"},
                                           Setting{u"2DPoint", u"magenta", u"DOT", u"35"}));

// CELWEIGHT -3 reads back through -LWEIGHT as a millimetre value that converts to "25", so a
// restore sends an explicit 25 rather than -3.
TEST(RoundTripTest, CapturedLineweightOfTheDefaultRestoresItsValue) {
    Host host;
    host.Send(u"CELWEIGHT\r-3\r");
    EXPECT_EQ(LineweightToCelweight(Capture(host, u"-LWEIGHT")), u"25");
}

}  // namespace
}  // namespace cadhost::test
