// The answers a scenario queues for the tool's message boxes and file dialogs, and
// how they are given to the real dialogs: the box's button is clicked; a file
// dialog gets the file name typed, the filter chosen and its OK (or Cancel) clicked.
#pragma once
#include <deque>
#include <optional>
#include <string>

#include "platform/win32/win.h"

namespace e2e {

class DialogAnswers {
public:
    // "Yes", "No", "Cancel" or "OK".
    void QueueMessage(const std::u16string& answer) { messages_.push_back(answer); }
    // A Windows path, or nothing for cancel; filter is 1-based.
    void QueueFile(bool save, std::optional<std::u16string> path, int filter);

    // Answers one dialog of the tool. Throws DriveError when the queued answer is not
    // one of the box's buttons.
    void Answer(HWND dialog);

private:
    struct FileAnswer {
        std::optional<std::u16string> path;
        int filter = 1;
    };
    void AnswerMessageBox(HWND box);
    void AnswerFileDialog(HWND dialog, bool save);

    std::deque<std::u16string> messages_;
    std::deque<FileAnswer> opens_;
    std::deque<FileAnswer> saves_;
};

}  // namespace e2e
