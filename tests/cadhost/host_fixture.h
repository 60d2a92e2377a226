// A host core with scripted picks and a clipboard, as the tests drive it.
#pragma once
#include <string>
#include <string_view>

#include "cadhost/core/interpreter.h"
#include "cadhost/core/pick_source.h"

namespace cadhost::test {

struct Host {
    core::ScriptedPicks picks;
    core::Interpreter cad{picks};
    std::u16string clipboard;
    int textWindowShown = 0;

    explicit Host(core::Limits limits = {}) : cad(picks, limits) {
        cad.onCopyHistory = [this](const std::u16string& h) { clipboard = h; };
        cad.onShowTextWindow = [this] { ++textWindowShown; };
    }
    void Send(std::u16string_view text) { cad.Input(text); }
    [[nodiscard]] std::u16string History() const { return cad.GetHistory().Text(); }
    [[nodiscard]] const core::Drawing& Drawing() const { return cad.GetDrawing(); }
    [[nodiscard]] const core::Entity& Last() const { return Drawing().Entities().back(); }
    // The history as COPYHIST puts it on the clipboard.
    std::u16string CopyHist() {
        Send(u"COPYHIST\r");
        return clipboard;
    }
};

// Readable failure output for UTF-16 texts.
std::string U8(std::u16string_view text);

}  // namespace cadhost::test
