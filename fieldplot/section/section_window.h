// The section window joins the main window: its four menu items open it modally
// for their kind, a fresh window each time; 修正 opens the correction grid over it.
#pragma once
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot::section {

void AttachSectionWindow(ui::Application& app, TfrmMain& main);

}  // namespace fieldplot::section
