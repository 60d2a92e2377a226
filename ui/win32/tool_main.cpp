#include "ui/win32/tool_main.h"

#include "platform/win32/services.h"
#include "ui/win32/gdi.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

// The order matters: the measuring fonts exist before the forms measure their
// labels, and the windows go before the forms they show.
int RunTool(HINSTANCE instance, const std::function<void(Application&)>& start) {
    platform::win32::Win32Platform platform;
    Gdi gdi;
    Application app(platform.services());
    app.SetMetrics(gdi.Metrics());
    NativeUi native(instance, app, gdi);
    app.Guard([&] { start(app); });
    native.Run();
    return 0;
}

}  // namespace ui::win32
