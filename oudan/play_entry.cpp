/*
 * Returns the created form so the caller holds the shown main window.
 */
#include "oudan/play_entry.h"

#include "oudan/oudanbutu_plot.h"

namespace oudan {

TOudanbutuPlot& Start(ui::Application& app) {
    app.SetTitle(kApplicationTitle);
    TOudanbutuPlot& form = app.CreateForm<TOudanbutuPlot>(app);
    form.Show();
    return form;
}

}  // namespace oudan
