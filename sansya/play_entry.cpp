/*
 * Sets the title, then creates the form through the application, shows and returns it.
 */
#include "sansya/play_entry.h"

#include "sansya/frm_sansya.h"
#include "ui/application.h"

namespace sansya {

TfrmSansya& Start(ui::Application& app) {
    app.SetTitle(kApplicationTitle);
    TfrmSansya& form = app.CreateForm<TfrmSansya>(app);
    form.Show();
    return form;
}

}  // namespace sansya
