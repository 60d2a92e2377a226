// The commands the host knows, one factory each; MakeCommand maps names to them.
#pragma once
#include <memory>

#include "cadhost/core/command.h"

namespace cadhost::core {

// Drawing (cmd_draw.cpp, cmd_curves.cpp, cmd_text.cpp, cmd_dimension.cpp)
std::unique_ptr<Command> MakePointCommand();
std::unique_ptr<Command> MakeLineCommand();
std::unique_ptr<Command> MakePolylineCommand();
std::unique_ptr<Command> MakeRectangleCommand();
std::unique_ptr<Command> MakeCircleCommand();
std::unique_ptr<Command> MakeArcCommand();
std::unique_ptr<Command> MakeTextCommand();
std::unique_ptr<Command> MakeDimLinearCommand();

// Settings (cmd_layer.cpp, cmd_settings.cpp, cmd_variables.cpp)
std::unique_ptr<Command> MakeLayerCommand();
std::unique_ptr<Command> MakeColorCommand();
std::unique_ptr<Command> MakeLinetypeCommand();
std::unique_ptr<Command> MakeLineweightCommand();
// A system variable by its upper-case name, or nullptr when there is none.
std::unique_ptr<Command> MakeVariableCommand(std::u16string_view name);

// Queries and view (cmd_query.cpp, cmd_list.cpp, cmd_zoom.cpp)
std::unique_ptr<Command> MakeIdCommand();
std::unique_ptr<Command> MakeListCommand();
std::unique_ptr<Command> MakeCopyHistCommand();
std::unique_ptr<Command> MakeZoomCommand();

// Undo (cmd_undo.cpp)
std::unique_ptr<Command> MakeUndoCommand();  // UNDO: BEgin, End, a number of steps
std::unique_ptr<Command> MakeUCommand();     // U: one step back

}  // namespace cadhost::core
