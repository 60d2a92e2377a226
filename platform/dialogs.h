// Modal boxes and the common file dialogs.
#pragma once
#include <optional>
#include <string>

namespace platform {

enum class MessageButtons { OK, YesNo, YesNoCancel, OKCancel };
enum class MessageAnswer { OK, Yes, No, Cancel };
enum class MessageIcon { None, Information, Warning, Error, Question };

struct FileDialogRequest {
    // Filter in the form designer's notation: "SIMA(*.sim)|*.sim|CSV(*.csv)|*.csv".
    std::u16string filter;
    int filterIndex = 1;  // 1-based
    std::u16string defaultExt;
    std::u16string fileName;
    std::u16string initialDir;
    std::u16string title;
    bool overwritePrompt = false;
    bool fileMustExist = false;  // and its folder
    bool pathMustExist = false;  // the folder of the chosen name
};

struct FileDialogResult {
    std::u16string path;
    int filterIndex = 1;  // the filter the user left selected, 1-based
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal, centred on the screen.
    virtual MessageAnswer MessageBox(const std::u16string& text, const std::u16string& caption,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    // The application's default error box for an exception that escaped a handler.
    virtual void ErrorBox(const std::u16string& caption, const std::u16string& text) = 0;
    [[nodiscard]] virtual std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request) = 0;
    [[nodiscard]] virtual std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request) = 0;
};

[[nodiscard]] const char* ToString(MessageButtons buttons);
[[nodiscard]] const char* ToString(MessageAnswer answer);

}  // namespace platform
