// How the crossing-objects tool starts: its title, its one window, shown.
#pragma once

namespace ui {
class Application;
}

namespace oudan {

class TOudanbutuPlot;

// Sets the application's title, creates TOudanbutuPlot as the main form (which
// loads its settings and looks for IJCAD) and shows it.
TOudanbutuPlot& Start(ui::Application& app);

}  // namespace oudan
