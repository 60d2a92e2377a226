// Starting Kandoria2025 on an application: what the Win32 entry and the headless
// session runner call.
#pragma once
#include "cadlink/connection.h"
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

// The application title of the tool, also the caption of its message boxes.
inline constexpr char16_t kApplicationTitle[] = u"Kandoria2025";

// Sets the application title and creates the tool's windows, the main window first
// (it becomes the application's main form; its creation loads the "frmMain" settings
// and looks for the CAD). The window is not shown yet: Application::Run shows it.
// `cad` is the link the caller made for this application and must outlive it.
TfrmMain& CreateKandoria2025(ui::Application& app, cadlink::CadLink& cad);

}  // namespace fieldplot
