#include "fieldplot/main/kandoria2025.h"

namespace fieldplot {

TfrmMain& Start(ui::Application& app) {
    app.SetTitle(kApplicationTitle);
    TfrmMain& main = app.CreateForm<TfrmMain>(app);
    app.SetMainForm(main);
    main.Show();
    return main;
}

}  // namespace fieldplot
