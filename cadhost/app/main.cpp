// kndr-cadhost: the stand-in host CAD as a Windows program (see host.h for its
// windows and options.h for its command line).
#include "cadhost/app/host.h"
#include "platform/win32/wide.h"

#include <shellapi.h>

namespace {

// The program's own path (argv[0]) is left out, so only the options are parsed.
std::vector<std::u16string> Arguments() {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::u16string> args;
    // A null argv, when CommandLineToArgvW fails, yields no arguments.
    for (int i = 1; argv && i < count; ++i) {
        args.push_back(platform::win32::FromWide(argv[i]));
    }
    LocalFree(argv);
    return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    cadhost::app::HostOptions options;
    try {
        options = cadhost::app::ParseHostOptions(Arguments());
    } catch (const cadhost::app::OptionsError& e) {
        MessageBoxW(nullptr, platform::win32::Wide(e.Message()), L"IJCAD", MB_OK | MB_ICONERROR);
        // Exit code 2 means bad options, and 1 means the host failed to start.
        return 2;
    }
    cadhost::app::Host host(instance, options);
    if (!host.Start(show)) {
        return 1;
    }
    MSG msg;
    // The loop ends on WM_QUIT, for which GetMessageW returns 0, and also on an error, for which
    // it returns -1.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The code passed to PostQuitMessage, which is 0 from Host::Quit.
    return static_cast<int>(msg.wParam);
}
