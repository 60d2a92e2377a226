// The headless platform: every service in-process, waits on a virtual clock,
// boxes and dialogs answered from scripted queues, everything the user or the
// host CAD would see recorded in one transcript.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/headless/desktop.h"
#include "platform/headless/transcript.h"
#include "platform/services.h"

namespace platform::headless {

// Windows paths of the tools ("C:\Users\Public\...") mapped below a root folder;
// other paths are taken as they stand.
class PathMap {
public:
    explicit PathMap(std::filesystem::path root) : root_(std::move(root)) {}
    [[nodiscard]] std::filesystem::path ToHost(const std::u16string& path) const;
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(Transcript& t) : transcript_(t) {}
    void Sleep(int milliseconds) override;
    // The processor given away while waiting: the time runs on to the next moment
    // another program of the session acts by itself (see SetNextEvent), if any.
    void Yield() override;
    bool WaitUntil(const std::function<bool()>& ready, int limitMs) override;
    // When another program of the session next changes by itself (the stand-in CAD
    // free again after a command's busy time); nullopt when nothing is due.
    void SetNextEvent(std::function<std::optional<long long>()> next) { nextEvent_ = std::move(next); }
    // A fixed start (kStart) plus the time slept, so that a run writes the same
    // files every day.
    [[nodiscard]] LocalDateTime LocalNow() const override;
    static constexpr LocalDateTime kStart{2025, 4, 1, 9, 0, 0};
    [[nodiscard]] long long Now() const { return now_; }
    [[nodiscard]] long long Yields() const { return yields_; }
    [[nodiscard]] long long Milliseconds() const override { return now_; }
    // The user presses Esc once `sends` more commands have gone out to the host (or
    // calls to the spreadsheet program, for an action that fills a workbook).
    void EscapeAfterSends(long long sends) { escapeAtSend_ = transcript_.OutputCount() + sends; }
    [[nodiscard]] bool TakeEscape() override;
    void HoldEscape() override;
    void ReleaseEscape() override;
    [[nodiscard]] bool EscapeHeld() const { return holds_ > 0; }

private:
    Transcript& transcript_;
    long long now_ = 0;
    long long yields_ = 0;
    std::optional<long long> escapeAtSend_;
    int holds_ = 0;
    std::function<std::optional<long long>()> nextEvent_;
    // An Esc already pressed when the key is taken or given back belongs to no action.
    void DropPressedEscape();
};

struct ScriptedFileAnswer {
    std::optional<std::u16string> path;  // nullopt: cancelled
    std::u16string shownAs;              // how the transcript names the path
    int filterIndex = 1;
};

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(Transcript& t) : transcript_(t) {}
    void QueueMessageAnswer(MessageAnswer answer) { messageAnswers_.push_back(answer); }
    void QueueOpenAnswer(ScriptedFileAnswer a) { openAnswers_.push_back(std::move(a)); }
    void QueueSaveAnswer(ScriptedFileAnswer a) { saveAnswers_.push_back(std::move(a)); }

    MessageAnswer MessageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons,
                             MessageIcon icon) override;
    void ErrorBox(const std::u16string& caption, const std::u16string& text) override;
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request) override;

private:
    std::optional<FileDialogResult> Answer(const char* kind, std::deque<ScriptedFileAnswer>& queue,
                                           const FileDialogRequest& request);
    Transcript& transcript_;
    std::deque<MessageAnswer> messageAnswers_;
    std::deque<ScriptedFileAnswer> openAnswers_;
    std::deque<ScriptedFileAnswer> saveAnswers_;
};

class RecordingShell : public Shell {
public:
    explicit RecordingShell(Transcript& t) : transcript_(t) {}
    bool Open(const std::u16string& path) override;

private:
    Transcript& transcript_;
};

// A profile file on disk with the system's rules: section and key names match
// without regard to case, values are trimmed, a file with a UTF-16 byte-order mark
// stays UTF-16, any other file is in the system code page (also when new).
class IniProfile : public Profile {
public:
    explicit IniProfile(const PathMap& paths) : paths_(paths) {}
    std::u16string ReadString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                              const std::u16string& fallback) override;
    bool WriteString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                     const std::u16string& value) override;

private:
    const PathMap& paths_;
};

class LocalFiles : public FileSystem {
public:
    LocalFiles(const PathMap& paths, std::u16string workingDirectory)
        : paths_(paths), workingDirectory_(std::move(workingDirectory)) {}
    std::optional<std::string> ReadAll(const std::u16string& path, std::size_t maxBytes) override;
    bool WriteAllAtomic(const std::u16string& path, const std::string& bytes) override;
    bool Exists(const std::u16string& path) override;
    std::u16string WorkingDirectory() override { return workingDirectory_; }

private:
    const PathMap& paths_;
    std::u16string workingDirectory_;
};

class Cp932CodePage : public CodePage {
public:
    std::u16string Decode(const std::string& bytes) override;
    std::string Encode(const std::u16string& text) override;
};

// A spreadsheet program that records every automation call as a "sheet" event.
// With `installed` false, creation fails as on a machine without the program.
class RecordingAutomation : public Automation {
public:
    explicit RecordingAutomation(Transcript& t) : transcript_(t) {}
    void SetInstalled(bool installed) { installed_ = installed; }
    std::shared_ptr<AutomationObject> CreateObject(const std::u16string& progId) override;

private:
    Transcript& transcript_;
    bool installed_ = true;
};

// Everything together, owning the transcript.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(std::filesystem::path root, std::u16string workingDirectory = u"C:\\Kandoria");

    Transcript transcript;
    PathMap paths;
    HeadlessDesktop desktop{transcript};
    VirtualClock clock{transcript};
    ScriptedDialogs dialogs{transcript};
    RecordingShell shell{transcript};
    IniProfile profile{paths};
    LocalFiles files;
    Cp932CodePage codePage;
    RecordingAutomation automation{transcript};

    [[nodiscard]] Services services();
};

}  // namespace platform::headless
