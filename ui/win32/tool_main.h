// The whole life of a tool's Win32 program: the real platform, the application
// with text measured in the real fonts, the tool's forms as windows, the message
// loop. A tool's wWinMain is one call:
//
//     int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
//         return ui::win32::RunTool(instance, [](ui::Application& app) { hataage::Start(app); });
//     }
#pragma once
#include <functional>

#include "ui/application.h"
#include "ui/win32/win.h"

namespace ui::win32 {

// `start` sets the title and creates and shows the forms (an exception from it goes
// to the default error box). Returns the program's exit code.
int RunTool(HINSTANCE instance, const std::function<void(Application&)>& start);

}  // namespace ui::win32
