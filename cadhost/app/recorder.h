// The record of what the host received, in the transcript format of kndr-play, so
// that a run under Windows can be compared with the same run headless. Beside the
// sends and posts it records the keys the user typed into the host's own windows
// (`typed` lines, which a headless run never has): a test can tell that a key pressed
// while the host was in front never reached it.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "cadhost/core/drawing.h"

namespace cadhost::app {

class Recorder {
public:
    // An empty path records nothing.
    explicit Recorder(std::filesystem::path file);

    [[nodiscard]] bool Active() const { return !file_.empty(); }
    // False when the record file could not be created.
    [[nodiscard]] bool Ok() const { return !Active() || out_.good(); }

    // One WM_COPYDATA as the host received it (up to its terminator).
    void Send(const std::u16string& text);
    // A WM_CLOSE that another program posted to one of the host's windows.
    void Post(const std::string& message, const std::string& to);
    // A key the user typed into the command line or the drawing (Esc is U+001B).
    void Typed(char16_t key);
    // The drawing as SVG and DXF beside the record file. False when a file could
    // not be written.
    bool Finish(const core::Drawing& drawing);

    [[nodiscard]] std::filesystem::path SvgPath() const;
    [[nodiscard]] std::filesystem::path DxfPath() const;

private:
    void Line(const std::string& json);
    std::filesystem::path file_;
    std::ofstream out_;
};

}  // namespace cadhost::app
