// Kandoria2025 as a whole: the main window with the windows its menus open.
#pragma once
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

// Start (the main window, shown), then the section and foundation windows attached
// to its menus.
TfrmMain& StartTool(ui::Application& app);

}  // namespace fieldplot
