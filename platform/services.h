// The platform services a tool uses, handed to it at start.
#pragma once
#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/shell.h"

namespace platform {

struct Services {
    Desktop& desktop;
    Clock& clock;
    Dialogs& dialogs;
    Shell& shell;
    Profile& profile;
    FileSystem& files;
    CodePage& codePage;
    Automation& automation;
};

}  // namespace platform
