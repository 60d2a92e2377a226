// The Win32 platform: every service of a tool backed by the real system.
#pragma once
#include "platform/services.h"
#include "platform/win32/automation.h"
#include "platform/win32/clock.h"
#include "platform/win32/codepage.h"
#include "platform/win32/desktop.h"
#include "platform/win32/dialogs.h"
#include "platform/win32/files.h"
#include "platform/win32/profile.h"
#include "platform/win32/shell.h"

namespace platform::win32 {

class Win32Platform {
public:
    Win32Desktop desktop;
    Win32Clock clock;
    Win32Dialogs dialogs;
    Win32Shell shell;
    Win32Profile profile;
    Win32Files files;
    Win32CodePage codePage;
    Win32Automation automation;

    [[nodiscard]] Services services() {
        return Services{desktop, clock, dialogs, shell, profile, files, codePage, automation};
    }
};

}  // namespace platform::win32
