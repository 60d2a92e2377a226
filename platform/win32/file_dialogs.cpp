// The common open and save dialogs with the options the tools ask for.
#include "platform/win32/win.h"

#include <commdlg.h>

#include <vector>

#include "platform/win32/dialogs.h"
#include "platform/win32/file_filter.h"
#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

// Long enough for any path the shell allows (the \\?\ limit).
constexpr std::size_t kPathCapacity = 32768;

enum class Kind { Open, Save };

std::optional<FileDialogResult> Run(Kind kind, const FileDialogRequest& request) {
    std::u16string filters = DialogFilterList(request.filter);
    // The buffer starts out holding the suggested file name and gets back the chosen one; the copy
    // stops one unit short of its end, so a zero always ends the text.
    std::vector<wchar_t> path(kPathCapacity, L'\0');
    request.fileName.copy(reinterpret_cast<char16_t*>(path.data()), kPathCapacity - 1);
    // The default extension is given without its dot.
    std::u16string extension = request.defaultExt;
    // For example ".csv" becomes "csv", while "csv" stays as it is.
    if (!extension.empty() && extension.front() == u'.') {
        extension.erase(0, 1);
    }

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = GetActiveWindow();
    // ofn points into `filters`, so `filters` has to outlive the dialog call; an empty request
    // filter shows no filter list at all.
    ofn.lpstrFilter = request.filter.empty() ? nullptr : Wide(filters);
    // Filter indexes count from 1, so zero or a negative index asks for the first pair.
    ofn.nFilterIndex = static_cast<DWORD>(request.filterIndex > 0 ? request.filterIndex : 1);
    ofn.lpstrFile = path.data();
    ofn.nMaxFile = static_cast<DWORD>(path.size());
    ofn.lpstrInitialDir = WideOrNull(request.initialDir);
    ofn.lpstrTitle = WideOrNull(request.title);
    ofn.lpstrDefExt = WideOrNull(extension);
    // OFN_NOCHANGEDIR leaves the process working directory where it was after the user browses to
    // other folders.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (request.overwritePrompt) {
        ofn.Flags |= OFN_OVERWRITEPROMPT;
    }
    // A file that must exist also needs its folder to exist.
    if (request.fileMustExist) {
        ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    }
    if (request.pathMustExist) {
        ofn.Flags |= OFN_PATHMUSTEXIST;
    }
    BOOL chosen = kind == Kind::Open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    if (!chosen) {
        return std::nullopt;
    }
    // nFilterIndex now holds the pair the user left selected.
    return FileDialogResult{FromWide(path.data()), static_cast<int>(ofn.nFilterIndex)};
}

}  // namespace

std::optional<FileDialogResult> Win32Dialogs::OpenFile(const FileDialogRequest& request) {
    return Run(Kind::Open, request);
}

std::optional<FileDialogResult> Win32Dialogs::SaveFile(const FileDialogRequest& request) {
    return Run(Kind::Save, request);
}

}  // namespace platform::win32
