// KndrOudan2025.exe: the crossing-objects tool as a Windows program.
#include "oudan/play_entry.h"
#include "ui/win32/tool_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ui::win32::RunTool(instance, [](ui::Application& app) { oudan::Start(app); });
}
