/*
 * Starts the tool on one shared session: the main window is started first, because the section and
 * foundation openers attached afterwards are each handed that session and the main window.
 */
#include "fieldplot/kandoria2025_tool.h"

#include <memory>

#include "fieldplot/foundation/kiso_form.h"
#include "fieldplot/main/kandoria2025.h"
#include "fieldplot/section/section_window.h"

namespace fieldplot {

TfrmMain& StartTool(ui::Application& app) {
    auto session = std::make_shared<FieldSession>();
    TfrmMain& main = Start(app, session);
    main.AttachSectionWindow(section::SectionWindowOpener(app, session, main));
    main.AttachFoundationWindow(FoundationWindowOpener(app, session, main));
    return main;
}

}  // namespace fieldplot
