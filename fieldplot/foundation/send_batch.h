// How the foundation drawings send what they build: command pieces gathered into
// texts of at most about 255 characters, each sent after a pause that lets the
// host CAD keep up.
//
//   SendBatch      pieces → as few sends as the length allows
//   PausedSend     one command by itself after the pause
//   CirclePieces   "_CIRCLE", centre, "D", diameter
//   RectanglePieces "_RECTANG", two corners
#pragma once
#include <string>
#include <vector>

#include "cadlink/connection.h"

namespace fieldplot {

inline constexpr int kFoundationPauseMs = 80;
// A send that follows the one before it at once.
inline constexpr int kNoPause = 0;

using CommandPieces = std::vector<std::u16string>;

// A piece that would take the text beyond 255 characters starts the next send; a
// command may thus be split between two sends, which the CAD reads as one input.
// The pieces end with a whole command: a long action may stop after the batch.
void SendBatch(cadlink::CadLink& cad, const CommandPieces& pieces, int pauseMs = kFoundationPauseMs);
void PausedSend(cadlink::CadLink& cad,
                const std::u16string& command,
                int pauseMs = kFoundationPauseMs,
                cadlink::CommandState leaves = cadlink::CommandState::Ended);

void AppendCircle(CommandPieces& pieces, double x, double y, double diameter);
void AppendRectangle(CommandPieces& pieces, double x1, double y1, double x2, double y2);
void AppendLine(CommandPieces& pieces, double x1, double y1, double x2, double y2);

}  // namespace fieldplot
