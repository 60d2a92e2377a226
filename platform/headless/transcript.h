// The record of a headless session: one JSON object per event, in order.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform::headless {

struct TranscriptEvent {
    std::string kind;      // "send", "post", "wait", "message", "error", "dialog", "shell", "sheet", "state"
    std::u16string text;   // the main text of the event (sent text, message text, path, ...)
    std::string json;      // the whole event as one JSON line
};

class Transcript {
public:
    void Send(const std::u16string& text);
    void Post(const std::string& message, const std::string& to);
    void Wait(int milliseconds);
    // A wait until the host was ready: how long it took, and whether it ended because
    // the host was ready (or because the limit came first).
    void WaitUntilReady(int milliseconds, bool ready);
    void Message(const std::u16string& caption, const std::u16string& text, const std::string& buttons,
                 const std::string& answer);
    void Error(const std::u16string& text);
    // answer: the path as the user gave it; nullptr-like (cancelled) when `cancelled`.
    void Dialog(const std::string& kind, const std::u16string& filter, const std::u16string& answer, bool cancelled);
    void Shell(const std::string& verb, const std::u16string& path);
    // A free-form event whose members (after "ev") are already JSON: `"op":"put",...`.
    void Raw(const std::string& kind, const std::u16string& text, const std::string& membersJson);

    [[nodiscard]] const std::vector<TranscriptEvent>& Events() const { return events_; }
    // Sends recorded so far (Clear does not forget them).
    [[nodiscard]] long long SendCount() const { return sends_; }
    // What went out of the tool so far: sends to the host and calls to the spreadsheet
    // program ("sheet" events).
    [[nodiscard]] long long OutputCount() const { return sends_ + sheetCalls_; }
    [[nodiscard]] std::vector<std::u16string> Texts(const std::string& kind) const;
    [[nodiscard]] std::string Jsonl() const;
    void Clear() { events_.clear(); }

    // Called with every event as it is recorded, while the tool is still inside the
    // handler that caused it: a watcher (the random explorer) sees an endless stream
    // of sends before the handler returns.
    std::function<void(const TranscriptEvent&)> OnEvent;

private:
    void Add(const std::string& kind, const std::u16string& text, const std::string& members);
    std::vector<TranscriptEvent> events_;
    long long sends_ = 0;
    long long sheetCalls_ = 0;
};

}  // namespace platform::headless
