#pragma once
#include "platform/dialogs.h"

namespace platform::win32 {

// System message boxes, centred on the screen (not on their owner), and the common
// open and save dialogs. Each is modal to the active window of the calling thread.
class Win32Dialogs : public Dialogs {
public:
    MessageAnswer MessageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void ErrorBox(const std::u16string& caption, const std::u16string& text) override;
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request) override;
};

}  // namespace platform::win32
