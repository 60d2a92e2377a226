#include "fieldplot/main/kandoria2025.h"

namespace fieldplot {

TfrmMain& CreateKandoria2025(ui::Application& app, cadlink::CadLink& cad) {
    app.SetTitle(kApplicationTitle);
    TfrmMain& main = app.CreateForm<TfrmMain>(app, cad);
    app.SetMainForm(main);
    return main;
}

}  // namespace fieldplot
