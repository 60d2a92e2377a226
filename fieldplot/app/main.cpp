// Kandoria2025.exe: the field-plot tool as a Windows program.
#include "fieldplot/kandoria2025_tool.h"
#include "ui/win32/tool_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ui::win32::RunTool(instance, [](ui::Application& app) { fieldplot::StartTool(app); });
}
