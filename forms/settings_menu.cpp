/*
 * Gives a menu item the settings caption and a click that opens the modal settings window, and
 * adds one such item to a form's system menu.
 */
#include "forms/settings_menu.h"

#include "forms/settings_form.h"

namespace forms {

void MakeSettingsItem(ui::MenuItem& item, ui::Application& app) {
    item.SetCaption(kSettingsMenuCaption);
    // The result is dropped because OK has already stored the choices; `app` is captured by
    // reference, so it must outlive the item.
    item.OnClick = [&app] { (void)ShowSettingsWindow(app); };
}

SettingsSystemMenu::SettingsSystemMenu(ui::Form& form) : Menu(form, u"SystemMenu1") {
    MakeSettingsItem(Settings, form.App());
}

}  // namespace forms
