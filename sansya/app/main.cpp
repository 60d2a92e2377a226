// KndrSansya2025.exe: the triangle-method area tool as a Windows program.
#include "sansya/play_entry.h"
#include "ui/win32/tool_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ui::win32::RunTool(instance, [](ui::Application& app) { sansya::Start(app); });
}
