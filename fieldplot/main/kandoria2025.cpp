/*
 * Starts the application by setting its title, creating the main form on the given session, making
 * it the main form and showing it.
 */
#include "fieldplot/main/kandoria2025.h"

namespace fieldplot {

TfrmMain& Start(ui::Application& app, std::shared_ptr<FieldSession> session) {
    app.SetTitle(kApplicationTitle);
    TfrmMain& main = app.CreateForm<TfrmMain>(app, std::move(session));
    app.SetMainForm(main);
    main.Show();
    return main;
}

}  // namespace fieldplot
