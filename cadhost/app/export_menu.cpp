// File menu: the drawing as an SVG picture or a DXF file, to a file the user
// chooses. The file is written whole or not at all.
#include "cadhost/app/host.h"
#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"

namespace cadhost::app {

void ExportDrawing(Host& host, bool dxf) {
    platform::FileDialogRequest request;
    request.filter = dxf ? u"DXF ファイル (*.dxf)|*.dxf" : u"SVG ファイル (*.svg)|*.svg";
    request.defaultExt = dxf ? u"dxf" : u"svg";
    request.fileName = dxf ? u"Drawing1.dxf" : u"Drawing1.svg";
    request.title = dxf ? u"DXF 形式で書き出し" : u"SVG 形式で書き出し";
    request.overwritePrompt = true;
    auto& platform = host.Platform();
    auto chosen = platform.dialogs.SaveFile(request);
    if (!chosen) {
        return;
    }
    const core::Drawing& drawing = host.Cad().GetDrawing();
    std::string bytes = dxf ? exporting::WriteDxf(drawing) : exporting::WriteSvg(drawing);
    if (!platform.files.WriteAllAtomic(chosen->path, bytes)) {
        platform.dialogs.MessageBox(u"ファイルに書き込めませんでした。\n" + chosen->path, u"IJCAD",
                                    platform::MessageButtons::OK, platform::MessageIcon::Error);
    }
}

}  // namespace cadhost::app
