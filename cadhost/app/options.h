// The command line of the stand-in host program.
//
//   kndr-cadhost [--picks FILE] [--script FILE] [--record FILE] [--busy-ms N] [--drop-while-busy]
//
//   --picks FILE   answers ID and LIST from the `pick` and `select` lines of a
//                  scenario file, in order; once they are used up, a pick or a
//                  selection is cancelled (as headless). Without it the user
//                  picks and selects with the mouse.
//   --script FILE  types the `cad` lines of a scenario file at start, as a user
//                  preparing a drawing would (not recorded).
//   --record FILE  writes every received command as a transcript `send` line (and
//                  posted closes of the text window as `post` lines, keys the user
//                  typed into the host as `typed` lines) to FILE, and the final
//                  drawing on exit beside it (FILE with .svg and .dxf).
//   --busy-ms N    the CAD takes N milliseconds (0 … 600000) after each command it
//                  ends; what arrives meanwhile waits (cadhost/core/timed_input.h).
//   --drop-while-busy  what arrives while the CAD is busy is lost instead.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "cadhost/core/timed_input.h"

namespace cadhost::app {

struct HostOptions {
    std::u16string picksFile;
    std::u16string scriptFile;
    std::u16string recordFile;
    core::TimingOptions timing;
};

class OptionsError : public std::runtime_error {
public:
    explicit OptionsError(std::u16string message);
    [[nodiscard]] const std::u16string& Message() const { return message_; }

private:
    std::u16string message_;
};

// args without the program name. Throws OptionsError for an unknown option, a
// missing file name or a busy time that is not a whole number of milliseconds in range.
[[nodiscard]] HostOptions ParseHostOptions(const std::vector<std::u16string>& args);

[[nodiscard]] std::u16string HostUsage();

}  // namespace cadhost::app
