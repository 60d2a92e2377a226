// Kandoria2025 as a whole: the main window with the windows its menus open.
#pragma once
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

// Makes the session the tool's windows share, then Start (the main window on it,
// shown) and the section and foundation windows attached to its menus, each handed
// the session and the main window as their parent.
TfrmMain& StartTool(ui::Application& app);

}  // namespace fieldplot
