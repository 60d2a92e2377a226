// A tool's program as the driver sees it from outside: its port window (see
// ui/win32/remote.h), the sync that tells when an action is done, the form in
// front, the window that takes typed keys, and the dialogs it shows.
#pragma once
#include <string>
#include <vector>

#include "tests/e2e/tool_process.h"

namespace e2e {

class RemoteTool {
public:
    explicit RemoteTool(ChildProcess& process);

    // Waits for the tool's port window; false when none appears in time.
    bool Connect(DWORD milliseconds);
    // Posts a sync and waits for its answer: the tool has done what was posted before
    // or waits for the user in a modal window. False when the tool ended or did not
    // answer in time.
    bool Sync(DWORD milliseconds);
    [[nodiscard]] HWND Front() const { return front_; }
    [[nodiscard]] HWND Focus() const { return focus_; }
    // Gives a control the focus as a click into it would, without pressing it.
    void FocusControl(HWND control);
    // Works a grid's cell editor (ui::win32::CellRequest).
    void Cell(HWND grid, unsigned request);
    // The tool's visible dialogs (message boxes, file dialogs).
    [[nodiscard]] std::vector<HWND> Dialogs() const;
    [[nodiscard]] bool Running() const { return process_.Running(); }
    [[nodiscard]] DWORD ProcessId() const { return process_.Id(); }
    // The window that answers the tool's remote messages (ui/win32/remote.h).
    [[nodiscard]] HWND Port() const { return port_; }

private:
    ChildProcess& process_;
    HWND port_ = nullptr;
    UINT syncMessage_;
    UINT focusMessage_;
    UINT cellMessage_;
    WPARAM token_ = 0;
    HWND front_ = nullptr;
    HWND focus_ = nullptr;
};

}  // namespace e2e
