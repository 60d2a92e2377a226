// The menu item "設定(&S)..." that opens the settings window (settings_form.h): in a
// menu of the tool's own, and in the system menu (the title bar's menu) of each
// tool's main window, which every tool has, with or without a menu bar.
#pragma once

#include "ui/form.h"
#include "ui/menu.h"

namespace forms {

inline constexpr char16_t kSettingsMenuCaption[] = u"設定(&S)...";

// Gives `item` the caption and the click that opens the settings window.
void MakeSettingsItem(ui::MenuItem& item, ui::Application& app);

// The form's system menu with the settings item; a member of the form.
class SettingsSystemMenu {
  public:
    explicit SettingsSystemMenu(ui::Form& form);

    ui::SystemMenu Menu;
    ui::MenuItem Settings{Menu, u"SystemSettings"};
};

}  // namespace forms
