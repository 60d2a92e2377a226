// <windows.h> for the Win32 control layer, without the macros that would rename
// members of the control model and the platform services (Canvas::TextOut,
// Application::MessageBox, Desktop::PostMessage, ...) in the files that use them.
#pragma once
#include "platform/win32/win.h"

#include <commctrl.h>

#undef TextOut
#undef DrawText
#undef GetMessage
