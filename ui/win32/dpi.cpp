// The system's DPI functions, looked up at run time: a program that imported them
// would not start on the Windows versions that lack them.
#include "ui/win32/dpi.h"

namespace ui::win32 {

namespace {

// Finds the function by name in the already loaded user32 without importing it. The result is null
// when user32 is not loaded or does not export the name.
template <typename Function>
Function User32(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                             : nullptr;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using SetThreadDpiAwarenessContextFn = HANDLE(WINAPI*)(HANDLE);
using SetProcessDpiAwarenessContextFn = BOOL(WINAPI*)(HANDLE);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and its predecessor.
const auto kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
const auto kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));

}  // namespace

Dpi SystemDpi() {
    // Each lookup runs once, on the first call, and is kept in a function-local static.
    static const auto getDpiForSystem = User32<GetDpiForSystemFn>("GetDpiForSystem");
    if (getDpiForSystem != nullptr) {
        return Dpi(static_cast<int>(getDpiForSystem()));
    }
    // Without GetDpiForSystem, the vertical logical pixels per inch of the screen DC are used; if
    // no DC can be got, the design DPI of 96 is used.
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return Dpi(dpi);
}

Dpi WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32<GetDpiForWindowFn>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        // A result of 0, as for a window that is not valid, falls back to the system DPI.
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return Dpi(static_cast<int>(dpi));
        }
    }
    return SystemDpi();
}

void AdjustWindowRectAt(RECT& rect, DWORD style, bool menu, DWORD exStyle, Dpi dpi) {
    static const auto adjustForDpi = User32<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    // If the DPI-aware call is missing or fails, plain AdjustWindowRectEx is used, which frames at
    // the system's DPI.
    if (adjustForDpi != nullptr && adjustForDpi(&rect, style, menu ? TRUE : FALSE, exStyle,
                                                static_cast<UINT>(dpi.Value())) != FALSE) {
        return;
    }
    AdjustWindowRectEx(&rect, style, menu ? TRUE : FALSE, exStyle);
}

int SystemMetricAt(int index, Dpi dpi) {
    static const auto metricForDpi = User32<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    if (metricForDpi != nullptr) {
        return metricForDpi(index, static_cast<UINT>(dpi.Value()));
    }
    // Without GetSystemMetricsForDpi the metric is at the system's DPI, and dpi is ignored.
    return GetSystemMetrics(index);
}

void BecomePerMonitorAware() {
    static const auto setProcess = User32<SetProcessDpiAwarenessContextFn>("SetProcessDpiAwarenessContext");
    // Process-wide awareness is tried first, V2 before its predecessor. Only when the process call
    // is missing or both attempts fail is the calling thread alone switched.
    if (setProcess != nullptr && (setProcess(kPerMonitorAwareV2) != FALSE || setProcess(kPerMonitorAware) != FALSE)) {
        return;
    }
    static const auto setThread = User32<SetThreadDpiAwarenessContextFn>("SetThreadDpiAwarenessContext");
    // SetThreadDpiAwarenessContext returns null when it rejects the context, and the older
    // per-monitor context is then tried.
    if (setThread != nullptr && setThread(kPerMonitorAwareV2) == nullptr) {
        setThread(kPerMonitorAware);
    }
}

}  // namespace ui::win32
