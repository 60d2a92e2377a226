#include "fieldplot/kandoria2025_tool.h"

#include "fieldplot/foundation/kiso_form.h"
#include "fieldplot/main/kandoria2025.h"
#include "fieldplot/section/section_window.h"

namespace fieldplot {

TfrmMain& StartTool(ui::Application& app) {
    TfrmMain& main = Start(app);
    section::AttachSectionWindow(app, main);
    AttachFoundationWindow(app, main);
    return main;
}

}  // namespace fieldplot
