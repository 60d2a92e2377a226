// The stand-in host CAD as a Win32 program: the command interpreter of the core
// behind the windows the tools look for.
//
//   main window   "IJCAD 2025 - [Drawing1.dwg]", class "Afx:…:8:…": takes the
//                 commands (WM_COPYDATA, dwData 1), shows the drawing and a
//                 command line
//   text window   "IJCAD テキスト ウィンドウ", class "Afx:…:b:…", owned by the main
//                 window, hidden until LIST (or the menu) shows it; its first
//                 child's first child is the command-line control
//
// Every change of the interpreter's state is mirrored into the windows by
// Refresh: the command-line controls show exactly the interpreter's command line
// at once (the tools read it to see whether the CAD is idle), and the view follows
// a zoom at once; the history and the picture follow a moment later, once for a burst of commands, because repainting
// them after every one of thousands of commands would make the host the slowest
// part of a plot.
//
// Typed input (WM_COPYDATA, lines typed into the host) goes through the CAD's pace
// (core/timed_input.h) in real time: with --busy-ms it waits in a queue while the
// CAD is busy after a command, a timer takes it up when the busy time has passed,
// and a program that reads the command line sees it brought up to that moment.
// Nothing runs between those events: a busy host does not keep a core busy.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "cadhost/app/options.h"
#include "cadhost/app/recorder.h"
#include "cadhost/app/view.h"
#include "cadhost/core/interpreter.h"
#include "cadhost/core/pick_source.h"
#include "cadhost/core/timed_input.h"
#include "platform/win32/services.h"
#include "platform/win32/win.h"

namespace cadhost::app {

class Host {
public:
    Host(HINSTANCE instance, const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Loads the files of the options and makes the windows. False (after telling
    // the user) when that fails.
    bool Start(int show);

    // --- input
    // A WM_COPYDATA that reached the main window.
    void CopyData(ULONG_PTR dwData, const std::u16string& text);
    // A key typed into a command line or the drawing: kept until Enter, then entered.
    void Type(char16_t key);
    // A click in the drawing: a point for a command that takes one, else the object
    // under the cursor for a selection.
    void ClickAt(core::Vec2 point, double tolerance);
    // The right button: Enter, as it ends a selection.
    void Enter();
    void ShowTextWindow();
    // WM_CLOSE at the text window; `byUser` when its close box or menu sent it.
    void TextWindowClosing(bool byUser);
    void Quit();
    // The main window's refresh timer: the history and the drawing catch up.
    void ShowPendingChanges();
    // The CAD's pace brought up to now (its busy timer, or a program reading the
    // command line); cheap when the CAD is not busy.
    void CatchUp();

    // --- state for the windows
    [[nodiscard]] const core::Interpreter& Cad() const { return *cad_; }
    [[nodiscard]] const std::set<int>& Selection() const { return selection_; }
    [[nodiscard]] std::u16string CommandLineText() const;
    [[nodiscard]] HINSTANCE Instance() const { return instance_; }
    [[nodiscard]] HFONT TextFont() const { return textFont_; }
    platform::win32::Win32Platform& Platform() { return platform_; }
    ViewTransform& View() { return view_; }
    // Fits the view to the drawing's own view (a zoom command) or, when none was
    // set, to its extents; `force` also after the user zoomed by hand.
    void FitView(bool force);
    void UserMovedView() { userView_ = true; }

    // The windows, once made.
    HWND main = nullptr;
    HWND drawingView = nullptr;
    HWND historyPane = nullptr;
    HWND commandPane = nullptr;
    HWND textWindow = nullptr;
    HWND textFrame = nullptr;
    HWND textCommandLine = nullptr;
    HWND textHistory = nullptr;

private:
    void Refresh();
    // The busy timer set for the moment the CAD is free again, or killed.
    void ScheduleBusyTimer();
    // The history and the picture at the next tick of the refresh timer.
    void ShowChangesSoon();
    void Fail(const std::u16string& message);

    HINSTANCE instance_;
    HostOptions options_;
    platform::win32::Win32Platform platform_;
    core::ScriptedPicks scripted_;
    core::InteractivePicks interactive_;
    std::unique_ptr<core::Interpreter> cad_;
    std::unique_ptr<core::TimedInput> timed_;
    bool catchingUp_ = false;
    Recorder recorder_;
    ViewTransform view_;
    bool userView_ = false;
    core::Box fittedTo_ = core::Box::None();
    std::set<int> selection_;
    std::u16string typed_;
    std::u16string shownCommandLine_;
    std::u16string shownHistory_;
    bool changesPending_ = false;
    HFONT textFont_ = nullptr;
};

// The main window's timer that brings the history and the drawing up to date.
inline constexpr UINT_PTR kRefreshTimer = 1;
// A plot's commands come in bursts a few milliseconds apart: the drawing is
// repainted at most this often while they last.
inline constexpr UINT kRefreshMilliseconds = 150;
// The main window's timer that ends the CAD's busy time (--busy-ms).
inline constexpr UINT_PTR kBusyTimer = 2;

// Window classes and procedures (one file each).
bool RegisterMainWindow(HINSTANCE instance);
HWND CreateMainWindow(Host& host);
bool RegisterTextWindow(HINSTANCE instance);
HWND CreateTextWindow(Host& host);
bool RegisterDrawingView(HINSTANCE instance);
HWND CreateDrawingView(Host& host, HWND parent);
// Makes an edit control pass its keys to the host instead of editing itself.
void ForwardKeysToHost(HWND edit, Host& host);
// Puts the caret behind the text and scrolls so that as much of it as fits shows
// (after a resize, an edit that was scrolled while it had no width shows nothing).
void ShowCaretAtEnd(HWND edit);
// File menu: the drawing as SVG or DXF through a save dialog.
void ExportDrawing(Host& host, bool dxf);
// The host of a window made by CreateMainWindow, CreateTextWindow or CreateDrawingView.
Host* HostOf(HWND window);
// What one of those windows does with a message.
using HostHandler = LRESULT (*)(Host& host, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The body of their window procedures: ties the window to the host passed to
// CreateWindowEx (WM_NCCREATE), hands every later message to `handle`, and shows
// an exception that escapes it in a box instead of letting it unwind through the
// system's dispatch.
LRESULT HostWindowProc(HostHandler handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the message of an exception that escaped a window procedure.
void ReportError(HWND owner, const std::exception& error);

}  // namespace cadhost::app
