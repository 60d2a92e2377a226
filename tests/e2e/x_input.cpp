/*
 * Sends keys and clicks through xdotool, which Wine runs as a Linux program by way of /bin/sh.
 * Paths are converted between Wine's drives and Linux by kernel32 exports that exist only under
 * Wine. Each call builds a shell script that sends xdotool's output to one file and its exit
 * status to another, then polls for the status file. The key functions find the X window behind a
 * Wine window from a window property and pass its decimal id to xdotool.
 */
#include "tests/e2e/x_input.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "platform/win32/win.h"
#include "tests/e2e/tool_controls.h"

namespace e2e {

namespace {

namespace fs = std::filesystem;

// Long enough for xdotool on a machine busy with a build; it takes milliseconds.
constexpr ULONGLONG kXdotoolMs = 20000;

using UnixName = char* (*)(const wchar_t*);
using DosName = wchar_t* (*)(const char*);

// Wine's own conversions between its drives and the Linux file system.
template <typename F>
F WineFunction(const char* name) {
    // The functions are looked up at run time because they are not part of the Windows API; a
    // failed lookup means the process is not running under Wine.
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto* function =
        kernel != nullptr ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(kernel, name))) : nullptr;
    if (function == nullptr) {
        throw DriveError("keys from the X server need Wine (no " + std::string(name) + ")");
    }
    return function;
}

std::string UnixPath(const fs::path& path) {
    char* unix = WineFunction<UnixName>("wine_get_unix_file_name")(path.wstring().c_str());
    if (unix == nullptr) {
        throw DriveError("no Linux path for " + path.string());
    }
    std::string result(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

std::wstring DosPath(const char* unixPath) {
    wchar_t* dos = WineFunction<DosName>("wine_get_dos_file_name")(unixPath);
    if (dos == nullptr) {
        throw DriveError(std::string("no Windows path for ") + unixPath);
    }
    std::wstring result(dos);
    HeapFree(GetProcessHeap(), 0, dos);
    return result;
}

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string status;
    std::getline(in, status);
    return status;
}

// Wine starts a Linux program without a process handle to wait on: the shell writes
// xdotool's exit status into a file when it is done (renamed into place, so that a
// file that exists is complete).
std::string RunXdotool(const std::string& arguments) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // The process id in the name keeps two drivers running at once from sharing the status and
    // output files.
    const fs::path status = fs::path(folder) / ("kndr-xdotool-" + std::to_string(GetCurrentProcessId()) + ".status");
    // A status file left from an earlier call would otherwise be taken as the end of this one.
    fs::remove(status);
    const std::string statusUnix = UnixPath(status);
    const fs::path output = fs::path(status).replace_extension(".out");
    const std::string script = "xdotool " + arguments + " >'" + UnixPath(output) + "'; echo $? >'" + statusUnix +
                               ".part' && mv '" + statusUnix + ".part' '" + statusUnix + "'";
    const std::wstring shell = DosPath("/bin/sh");
    const std::u16string line = u"sh -c \"" + platform::FromUtf8(script) + u"\"";
    std::wstring commandLine(platform::win32::Wide(line));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(shell.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        throw DriveError("/bin/sh could not be started for xdotool");
    }
    for (HANDLE handle : {process.hProcess, process.hThread}) {
        if (handle != nullptr) {
            CloseHandle(handle);
        }
    }
    const ULONGLONG end = GetTickCount64() + kXdotoolMs;
    while (!fs::exists(status) && GetTickCount64() < end) {
        Sleep(5);
    }
    // Checked again after the loop, since the loop also ends when the time runs out.
    if (!fs::exists(status)) {
        throw DriveError("xdotool " + arguments + " did not end (is Debian's package xdotool installed?)");
    }
    // Both files are read before removal, so the next call starts without them. The status is
    // compared as text, so 127, the shell's status for a command it cannot find, gets its own
    // hint.
    const std::string code = FirstLine(status);
    const std::string printed = FirstLine(output);
    fs::remove(status);
    fs::remove(output);
    if (code != "0") {
        throw DriveError("xdotool " + arguments + " failed with status " + code +
                         (code == "127" ? " (Debian's package xdotool is not installed)" : ""));
    }
    return printed;
}

}  // namespace

namespace {

std::string XWindowOf(HWND window) {
    // The property holds the X window id as a pointer-sized integer; zero means the property is
    // not set.
    const auto xWindow = reinterpret_cast<std::uintptr_t>(GetPropW(window, L"__wine_x11_whole_window"));
    if (xWindow == 0) {
        throw DriveError("the window has no X window of its own");
    }
    return std::to_string(xWindow);
}

}  // namespace

void PressKeyOnXServer(HWND window, const std::string& key) {
    const std::string id = XWindowOf(window);
    // getwindowfocus prints the focused X window's id, and its first line is compared with the
    // same decimal id given to windowfocus.
    const std::string focused = RunXdotool("windowfocus --sync " + id + " key " + key + " getwindowfocus");
    if (focused != id) {
        throw DriveError("the X input focus was on X window " + focused + ", not on " + id + ", after the key");
    }
}

void PressKeysOnXServer(HWND window, const std::string& keys) {
    (void)RunXdotool("windowfocus --sync " + XWindowOf(window) + " key " + keys);
}

void ClickOnXServer(int x, int y) {
    (void)RunXdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

}  // namespace e2e
