#include "tests/e2e/tool_dialogs.h"

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "tests/e2e/tool_controls.h"
#include "tests/support/file_name_box.h"

namespace e2e {

namespace {

// The common file dialog's file name box (a combo box, or an edit in the old style)
// and its list of filters.
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;
constexpr int kFilterCombo = 0x470;

void Press(HWND dialog, int id) {
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

}  // namespace

void DialogAnswers::QueueFile(bool save, std::optional<std::u16string> path, int filter) {
    (save ? saves_ : opens_).push_back(FileAnswer{std::move(path), filter});
}

void DialogAnswers::Answer(HWND dialog) {
    const bool fileDialog = GetDlgItem(dialog, kFileNameCombo) != nullptr || GetDlgItem(dialog, kFileNameEdit) != nullptr;
    if (!fileDialog) {
        AnswerMessageBox(dialog);
        return;
    }
    // The open and the save dialog differ in the caption of their OK button.
    const std::u16string ok = TextOf(GetDlgItem(dialog, IDOK));
    const bool save = ok.find(u"保存") != std::u16string::npos || ok.find(u"Save") != std::u16string::npos;
    AnswerFileDialog(dialog, save);
}

// A box with OK alone that meets a queued Yes, No or Cancel is the application's
// error box, which takes no scripted answer: it is closed with OK and the answer
// waits for its box. Unqueued, a box gets OK, or Yes.
void DialogAnswers::AnswerMessageBox(HWND box) {
    const bool hasOk = GetDlgItem(box, IDOK) != nullptr;
    const bool okOnly = hasOk && GetDlgItem(box, IDYES) == nullptr && GetDlgItem(box, IDCANCEL) == nullptr;
    if (messages_.empty() || (okOnly && messages_.front() != u"OK")) {
        Press(box, hasOk ? IDOK : IDYES);
        return;
    }
    const std::u16string answer = messages_.front();
    messages_.pop_front();
    const int id = answer == u"Yes" ? IDYES : answer == u"No" ? IDNO : answer == u"Cancel" ? IDCANCEL : IDOK;
    if (GetDlgItem(box, id) == nullptr) {
        throw DriveError("the message box " + platform::ToUtf8(TextOf(GetDlgItem(box, 0xFFFF))) + " has no button " +
                         platform::ToUtf8(answer));
    }
    Press(box, id);
}

void DialogAnswers::AnswerFileDialog(HWND dialog, bool save) {
    std::deque<FileAnswer>& queue = save ? saves_ : opens_;
    if (queue.empty() || !queue.front().path) {
        if (!queue.empty()) {
            queue.pop_front();
        }
        Press(dialog, IDCANCEL);
        return;
    }
    const FileAnswer answer = queue.front();
    queue.pop_front();
    if (HWND filters = GetDlgItem(dialog, kFilterCombo); filters != nullptr) {
        SendMessageW(filters, CB_SETCURSEL, static_cast<WPARAM>(answer.filter - 1), 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFilterCombo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(filters));
    }
    if (!test_support::TypeFileName(dialog, *answer.path)) {
        throw DriveError("the file dialog did not take the name " + platform::ToUtf8(*answer.path));
    }
    Press(dialog, IDOK);
}

}  // namespace e2e
