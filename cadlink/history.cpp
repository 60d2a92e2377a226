#include "cadlink/history.h"

#include "cadlink/cad_number.h"
#include "platform/conversion.h"
#include "platform/text.h"

namespace cadlink {

namespace {

constexpr std::u16string_view kNoPrompt = u"";

std::u16string_view PromptFor(std::u16string_view name, KnownSettings known) {
    if (name == u"-LWEIGHT") {
        return u"現在の線の太さ:";
    }
    if (name == u"-LINETYPE") {
        return u"現在の線種:";
    }
    if (name == u"-COLOR") {
        return u"オブジェクトの既定の色を入力";
    }
    if (name == u"-LAYER" && known == KnownSettings::All) {
        return u"現在の画層:";
    }
    return kNoPrompt;
}

}  // namespace

// The text after the last occurrence of the prompt, or the whole text when the
// prompt does not occur (an empty prompt never occurs). The clipboard is emptied:
// the user's clipboard contents are lost with every query, as they are whenever
// the CAD copies its history.
std::u16string ReadHistoryAfter(CadLink& cad, std::u16string_view prompt) {
    std::u16string text = TextAfterLast(cad.Desktop().ClipboardText(), prompt);
    cad.Desktop().EmptyClipboard();
    return text;
}

// ID prints "X = …  Y = …  Z = …" behind the prompt. Each value is read from just
// behind its marker up to, but not including, the character before the next
// marker (normally a blank). Without the markers the text read is no number, and
// the conversion error ends the action that wanted the point.
void PickPoint(CadLink& cad, double& x, double& y) {
    if (cad.FindCadWindow() == platform::kNoWindow) {
        return;
    }
    cad.SendCadCommand(u"ID\r");
    cad.ActivateCad();
    cad.FindCadTextWindow();
    if (!cad.WaitForCadIdle()) {
        return;
    }
    cad.SendCadCommand(u"COPYHIST\r");
    PointXY picked = ReadPickedPoint(ReadHistoryAfter(cad, u"点を指定:"));
    x = picked.x;
    y = picked.y;
}

// Every name goes through the full exchange (send, wait, copy, clear); only the
// names this copy knows are cut out of the answer.
std::u16string GetCurrentSetting(CadLink& cad, std::u16string_view name, KnownSettings known) {
    if (cad.FindCadWindow() == platform::kNoWindow) {
        return {};
    }
    cad.SendCadCommand(std::u16string(name) + u"\r\r");
    cad.ActivateCad();
    cad.FindCadTextWindow();
    if (!cad.WaitForCadIdle()) {
        return {};
    }
    cad.SendCadCommand(u"COPYHIST\r");
    std::u16string_view prompt = PromptFor(name, known);
    std::u16string t = ReadHistoryAfter(cad, prompt);
    return prompt.empty() ? std::u16string() : CutSetting(name, t);
}

std::u16string LineweightToCelweight(std::u16string_view lineweight) {
    std::u16string t = platform::Trim(lineweight);
    if (t == u"ByLayer") {
        return u"-1";
    }
    if (t == u"ByBlock") {
        return u"-2";
    }
    return CadNumber(platform::StrToFloat(t) * 100);
}

// LIST pauses after each screenful with its "press Enter" prompt; the loop answers
// it until the command line is idle, giving the processor away between polls as
// WaitForCadIdle does. The history is copied once more after the loop, so that a
// listing is on the clipboard even when the loop ended because the command line
// went away.
void CaptureList(CadLink& cad) {
    static constexpr std::u16string_view kContinuePrompt = u"続けるには［Enter］キーを押してください:   ";
    cad.FindCadTextWindow();
    cad.SendCadCommand(u"LIST\r");
    platform::Desktop& desktop = cad.Desktop();
    for (;;) {
        platform::WindowHandle line = cad.Windows().CommandLine;
        if (line == platform::kNoWindow || !desktop.IsWindow(line)) {
            break;
        }
        std::u16string text = cad.GetControlText(line);
        if (text == kIdlePrompt) {
            cad.SendCadCommand(u"COPYHIST\r");
            break;
        }
        if (text == kContinuePrompt) {
            cad.SendCadCommand(u"\r");
        }
        cad.Clock().Yield();
    }
    cad.SendCadCommand(u"COPYHIST\r");
}

}  // namespace cadlink
