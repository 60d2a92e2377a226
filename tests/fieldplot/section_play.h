// A headless run of Kandoria2025 from scenario lines, for the section window tests:
// the survey file is the small route below, opened before the lines run; what the
// host received, the messages, the errors and the dumped control states come back.
#pragma once
#include <string>
#include <vector>

#include "cadhost/core/drawing.h"
#include "platform/headless/transcript.h"

namespace fieldplot_test {

// A (0, 0, 10), B (30, 40, 12), C (60, 80, 9), No.12 (90, 80, 15) and p3 (0, 10, 11).
inline constexpr char kSectionRoute[] = "A,0,0,10\nB,30,40,12\nC,60,80,9\nNo.12,90,80,15\np3,0,10,11\n";

struct SectionPlay {
    platform::headless::Transcript transcript;
    cadhost::core::Settings cad;  // the host's current layer, linetype, lineweight … at the end
    std::string ini;      // the settings file afterwards
    std::string stopped;  // why the scenario could not go on ("" when it ran to its end)

    // Sends and waits in order: the sent text, or "<wait N>".
    [[nodiscard]] std::vector<std::u16string> Trace() const;
    [[nodiscard]] std::vector<std::u16string> Sends() const { return Texts("send"); }
    [[nodiscard]] std::vector<std::u16string> Texts(const std::string& kind) const { return transcript.Texts(kind); }
    // The JSON of the last state event of that control ("" when it was not dumped).
    [[nodiscard]] std::string State(const std::string& name) const;
    [[nodiscard]] bool Sent(const std::u16string& text) const;
    // The lines of the section list and the cells of the grid at their last dump, as JSON.
    [[nodiscard]] std::string Items() const { return Member("plListBox1", "items"); }
    [[nodiscard]] std::string Cells() const { return Member("StringGrid1", "cells"); }

private:
    [[nodiscard]] std::string Member(const std::string& control, const std::string& member) const;
};

// `lines` are scenario lines after "tool Kandoria2025" and the opening of the route
// (unless `openRoute` is false); `settings` the settings file at the start. A
// scenario that stops early fails the test unless `mayStop`.
[[nodiscard]] SectionPlay PlaySection(const std::string& lines, bool openRoute = true,
                                      const std::string& settings = {}, bool mayStop = false);
// The same with another survey file, `name` (its extension says its form) holding `bytes`.
[[nodiscard]] SectionPlay PlaySectionOn(const std::string& name, const std::string& bytes, const std::string& lines);

}  // namespace fieldplot_test
