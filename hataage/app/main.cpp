// KndrHataage2025.exe: the flag-label tool as a Windows program.
#include "hataage/play_entry.h"
#include "ui/win32/tool_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return ui::win32::RunTool(instance, [](ui::Application& app) { hataage::Start(app); });
}
