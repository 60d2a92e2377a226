// How KndrSansya2025 starts: its title and its one window. The Win32 entry and the
// headless session runner both start the tool here.
#pragma once

namespace ui {
class Application;
}

namespace sansya {

class TfrmSansya;

// Sets the application's title ("RAdere2022"), creates TfrmSansya (which loads its
// settings; the CAD is looked for only at recognition) and shows it.
TfrmSansya& Start(ui::Application& app);

}  // namespace sansya
