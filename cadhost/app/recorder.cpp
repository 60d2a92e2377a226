/*
 * Writes one JSON object per line to the record file: one for each received send, posted close or
 * typed key. Finish exports the drawing as SVG and DXF beside the record file, with its extension
 * replaced. With an empty path, every call does nothing and Finish reports success.
 */
#include "cadhost/app/recorder.h"

#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"
#include "platform/text.h"

namespace cadhost::app {

namespace {

// Any earlier file is truncated. The result is true only if the stream is still good after the
// write, so a failed open also gives false.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

Recorder::Recorder(std::filesystem::path file) : file_(std::move(file)) {
    if (Active()) {
        out_.open(file_, std::ios::binary | std::ios::trunc);
    }
}

// Every line is flushed at once: a host that is killed still leaves what it got.
void Recorder::Line(const std::string& json) {
    if (Active()) {
        out_ << json << '\n';
        out_.flush();
    }
}

void Recorder::Send(const std::u16string& text) {
    Line("{\"ev\":\"send\",\"text\":" + platform::JsonQuote(text) + "}");
}

void Recorder::Post(const std::string& message, const std::string& to) {
    Line("{\"ev\":\"post\",\"msg\":\"" + message + "\",\"to\":\"" + to + "\"}");
}

void Recorder::Typed(char16_t key) {
    Line("{\"ev\":\"typed\",\"text\":" + platform::JsonQuote(std::u16string(1, key)) + "}");
}

std::filesystem::path Recorder::SvgPath() const {
    // The stored path is copied before its extension is changed, so run.jsonl gives run.svg and
    // file_ stays as it was.
    return std::filesystem::path(file_).replace_extension(".svg");
}

std::filesystem::path Recorder::DxfPath() const {
    return std::filesystem::path(file_).replace_extension(".dxf");
}

bool Recorder::Finish(const core::Drawing& drawing) {
    if (!Active()) {
        return true;
    }
    bool svg = WriteFile(SvgPath(), exporting::WriteSvg(drawing));
    bool dxf = WriteFile(DxfPath(), exporting::WriteDxf(drawing));
    // Both files are attempted even when the first fails.
    return svg && dxf;
}

}  // namespace cadhost::app
