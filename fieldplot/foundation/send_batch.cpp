#include "fieldplot/foundation/send_batch.h"

#include "cadlink/cad_number.h"
#include "cadlink/command_text.h"

namespace fieldplot {

namespace {

constexpr size_t kBatchChars = 255;

}  // namespace

// A single piece longer than the limit goes alone: an empty text is never sent.
// The pieces of one batch end their last command; where a cut falls among them is
// not known, so every send but the last may leave a command open. Paced to the CAD,
// the batch goes whole: a cut among the commands would arrive while the CAD is still
// executing the ones before it.
void SendBatch(cadlink::CadLink& cad, const CommandPieces& pieces, int pauseMs) {
    if (cad.Options().paceToCad) {
        std::u16string whole;
        for (const std::u16string& piece : pieces) {
            whole += piece;
        }
        if (!whole.empty()) {
            PausedSend(cad, whole, pauseMs);
        }
        return;
    }
    std::u16string text;
    for (const std::u16string& piece : pieces) {
        if (!text.empty() && text.size() + piece.size() > kBatchChars) {
            PausedSend(cad, text, pauseMs, cadlink::CommandState::Open);
            text.clear();
        }
        text += piece;
    }
    if (!text.empty()) {
        PausedSend(cad, text, pauseMs);
    }
}

void PausedSend(cadlink::CadLink& cad, const std::u16string& command, int pauseMs, cadlink::CommandState leaves) {
    if (pauseMs > 0) {
        cad.Clock().Sleep(pauseMs);
    }
    cad.SendCadCommand(command, leaves);
}

void AppendCircle(CommandPieces& pieces, double x, double y, double diameter) {
    pieces.insert(pieces.end(), {u"_CIRCLE\r", cadlink::PointText(x, y), u"D\r", cadlink::CadNumber(diameter) + u"\r"});
}

void AppendRectangle(CommandPieces& pieces, double x1, double y1, double x2, double y2) {
    pieces.insert(pieces.end(), {u"_RECTANG\r", cadlink::PointText(x1, y1), cadlink::PointText(x2, y2)});
}

// The empty answer after the second point ends the line command.
void AppendLine(CommandPieces& pieces, double x1, double y1, double x2, double y2) {
    pieces.insert(pieces.end(), {u"_Line\r", cadlink::PointText(x1, y1), cadlink::PointText(x2, y2), u"\r"});
}

}  // namespace fieldplot
