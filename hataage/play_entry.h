// How KndrHataage2025 starts: its title, the palette window (the main form) and
// the registered-words window, created hidden. The Win32 entry and the headless
// session runner both start the tool here.
#pragma once

namespace ui {
class Application;
}

namespace hataage {

class TfrmHataage;
class TfrmRegist;

struct HataageForms {
    TfrmHataage& frmHataage;
    TfrmRegist& frmRegist;
};

// Sets the application's title, creates both forms (each loads its settings; the
// palette looks for IJCAD) and shows the palette.
HataageForms Start(ui::Application& app);

}  // namespace hataage
