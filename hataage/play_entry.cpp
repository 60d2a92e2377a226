#include "hataage/play_entry.h"

#include "hataage/frm_hataage.h"
#include "hataage/frm_regist.h"
#include "ui/application.h"

namespace hataage {

// The palette is created first, so that it is the main form; the registered-words
// window needs it to put the words on the palette.
HataageForms Start(ui::Application& app) {
    app.SetTitle(kApplicationTitle);
    TfrmHataage& palette = app.CreateForm<TfrmHataage>(app);
    TfrmRegist& regist = app.CreateForm<TfrmRegist>(app, palette);
    palette.SetRegistForm(regist);
    palette.Show();
    return {palette, regist};
}

}  // namespace hataage
