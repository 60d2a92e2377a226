// ParentWindow: what a window opened from the main window's menus asks of the main
// window, and no more: to step aside while it is open and come back when it closes,
// where it stands, and (the foundation window) to drop its リセット button, which
// comes back with the main window, in the intersection mode.
#pragma once
#include "cadlink/settings_file.h"

namespace fieldplot {

class ParentWindow {
  public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Its place and size on the screen, as the settings keep them.
    [[nodiscard]] virtual cadlink::WindowPlacement Placement() const = 0;
    virtual void HideResetButton() = 0;

  protected:
    ~ParentWindow() = default;
};

}  // namespace fieldplot
