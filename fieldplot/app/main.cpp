// Kandoria2025.exe: the field-plot tool as a Windows program.
#include "fieldplot/main/kandoria2025.h"
#include "ui/win32/tool_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ui::win32::RunTool(instance, [](ui::Application& app) { fieldplot::Start(app); });
}
