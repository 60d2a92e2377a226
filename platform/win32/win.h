// <windows.h> for the platform's own files, without the macros that would rename
// the members of the portable service interfaces (Desktop::PostMessage,
// Dialogs::MessageBox, Clock::Yield) in the files that define them.
#pragma once
#include <windows.h>

#undef PostMessage
#undef MessageBox
#undef Yield
#undef CreateWindow
