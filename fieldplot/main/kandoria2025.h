// How Kandoria2025 starts: what the Win32 entry and the headless session runner call.
#pragma once
#include <memory>

#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

// Sets the application title, creates the main window on `session` (the
// application's main form; its creation loads the "frmMain" settings and looks for
// the CAD, saying so when none runs) and shows it.
TfrmMain& Start(ui::Application& app, std::shared_ptr<FieldSession> session);

}  // namespace fieldplot
