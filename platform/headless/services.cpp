/*
 * Implements the in-process services of the headless platform. Windows drive paths go through
 * PathMap into a folder under the root, and both the file service and the profile use it. The
 * virtual clock moves a millisecond counter instead of waiting. It jumps to the next moment the
 * host reports through SetNextEvent, and it arms a scripted Esc against the transcript's output
 * count. Dialogs take their answers from queues. The clock, dialogs, shell and recording
 * spreadsheet objects all write their events into the one transcript that HeadlessPlatform owns.
 */
#include "platform/headless/services.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/cp932.h"
#include "platform/text.h"

namespace platform::headless {

namespace fs = std::filesystem;

fs::path PathMap::ToHost(const std::u16string& path) const {
    std::string p = ToUtf8(path);
    // Only a letter followed by ':' counts as a drive. Any other path is returned unchanged,
    // backslashes included.
    bool drive = p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':';
    if (!drive) {
        return fs::path(p);
    }
    for (char& c : p) {
        if (c == '\\') {
            c = '/';
        }
    }
    // Leading slashes are stripped because appending an absolute path with operator/ would replace
    // root_. Example: "c:\Data\a.ini" under root R becomes R/C/Data/a.ini.
    std::string rest = p.substr(2);
    while (!rest.empty() && rest.front() == '/') {
        rest.erase(rest.begin());
    }
    return root_ / std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])))) / rest;
}

// The wait is recorded with its requested length, then the clock moves by that amount.
void VirtualClock::Sleep(int milliseconds) {
    transcript_.Wait(milliseconds);
    now_ += milliseconds;
}

// Virtual time goes on to the next moment the host changes by itself (or to the
// limit, when nothing is due), as a poll of the command line would see it.
bool VirtualClock::WaitUntil(const std::function<bool()>& ready, int limitMs) {
    // A negative limit counts as zero. The host is then asked once and the clock does not move.
    const long long start = now_;
    const long long limit = start + (limitMs > 0 ? limitMs : 0);
    bool answered = ready();
    while (!answered && now_ < limit) {
        // The clock jumps to the next event only if it lies strictly between now and the limit;
        // otherwise it goes straight to the limit, so the loop always ends. Example: with limit
        // 1000 and the host free at 300, now becomes 300 and the wait is recorded as 300 ms,
        // ready.
        std::optional<long long> at = nextEvent_ ? nextEvent_() : std::nullopt;
        now_ = at && *at > now_ && *at < limit ? *at : limit;
        answered = ready();
    }
    // A host ready at once kept nobody waiting.
    if (now_ > start || !answered) {
        transcript_.WaitUntilReady(static_cast<int>(now_ - start), answered);
    }
    return answered;
}

// Unlike WaitUntil, this has no limit and records nothing. The clock only moves forward, to a
// later event.
void VirtualClock::Yield() {
    ++yields_;
    if (nextEvent_) {
        if (std::optional<long long> at = nextEvent_(); at && *at > now_) {
            now_ = *at;
        }
    }
}

// The Esc is handed out once, only while some action holds the key and the output count has
// reached the armed mark. Otherwise it stays armed.
bool VirtualClock::TakeEscape() {
    if (holds_ == 0 || !escapeAtSend_ || transcript_.OutputCount() < *escapeAtSend_) {
        return false;
    }
    escapeAtSend_.reset();
    return true;
}

void VirtualClock::DropPressedEscape() {
    // An Esc armed for a later output is kept; only one that is already due is dropped.
    if (escapeAtSend_ && transcript_.OutputCount() >= *escapeAtSend_) {
        escapeAtSend_.reset();
    }
}

void VirtualClock::HoldEscape() {
    // Holds nest, and only the first hold drops a due Esc.
    if (holds_++ == 0) {
        DropPressedEscape();
    }
}

void VirtualClock::ReleaseEscape() {
    // A release without a hold is ignored, so holds_ never goes below zero.
    if (holds_ > 0 && --holds_ == 0) {
        DropPressedEscape();
    }
}

LocalDateTime VirtualClock::LocalNow() const {
    using namespace std::chrono;
    // Milliseconds below a whole second are dropped, so now_ of 90,500 gives the start plus 1 min
    // 30 s. The calendar types carry the overflow into minutes, hours, days and months.
    const sys_days startDay{year{kStart.year} / kStart.month / kStart.day};
    const auto moment = startDay + hours{kStart.hour} + minutes{kStart.minute} + seconds{kStart.second} +
                        floor<seconds>(milliseconds{now_});
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

namespace {

// YesNoCancel accepts every answer other than OK.
bool Allowed(MessageButtons buttons, MessageAnswer answer) {
    switch (buttons) {
        case MessageButtons::OK: return answer == MessageAnswer::OK;
        case MessageButtons::OKCancel: return answer == MessageAnswer::OK || answer == MessageAnswer::Cancel;
        case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
        case MessageButtons::YesNoCancel: return answer != MessageAnswer::OK;
    }
    // A buttons value outside the listed cases allows no answer.
    return false;
}

// Yes for boxes that offer it, otherwise OK.
MessageAnswer DefaultAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::OK;
}

}  // namespace

MessageAnswer ScriptedDialogs::MessageBox(const std::u16string& text, const std::u16string& caption,
                                          MessageButtons buttons, MessageIcon) {
    // Without a queued answer, the box takes its default.
    MessageAnswer answer = DefaultAnswer(buttons);
    if (!messageAnswers_.empty()) {
        // A queued answer the box does not offer is spent on it all the same (as a
        // user pressing Esc or Enter would), so later answers stay in step.
        if (Allowed(buttons, messageAnswers_.front())) {
            answer = messageAnswers_.front();
        }
        messageAnswers_.pop_front();
    }
    transcript_.Message(caption, text, ToString(buttons), ToString(answer));
    return answer;
}

// Only the text is recorded; the caption is not.
void ScriptedDialogs::ErrorBox(const std::u16string&, const std::u16string& text) {
    transcript_.Error(text);
}

std::optional<FileDialogResult> ScriptedDialogs::Answer(const char* kind, std::deque<ScriptedFileAnswer>& queue,
                                                        const FileDialogRequest& request) {
    // An empty queue and a queued entry without a path both count as a cancel. The entry is used
    // up either way, so the next dialog gets the next answer.
    if (queue.empty() || !queue.front().path) {
        if (!queue.empty()) {
            queue.pop_front();
        }
        transcript_.Dialog(kind, request.filter, u"", true);
        return std::nullopt;
    }
    ScriptedFileAnswer a = std::move(queue.front());
    queue.pop_front();
    // shownAs lets the transcript name the path differently from the path returned to the tool.
    transcript_.Dialog(kind, request.filter, a.shownAs.empty() ? *a.path : a.shownAs, false);
    return FileDialogResult{*a.path, a.filterIndex};
}

std::optional<FileDialogResult> ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
    return Answer("open", openAnswers_, request);
}

std::optional<FileDialogResult> ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
    return Answer("save", saveAnswers_, request);
}

bool RecordingShell::Open(const std::u16string& path) {
    transcript_.Shell("open", path);
    // Always reports success.
    return true;
}

std::optional<std::string> LocalFiles::ReadAll(const std::u16string& path, std::size_t maxBytes) {
    fs::path p = paths_.ToHost(path);
    std::error_code ec;
    // A missing file fails here through the error code. A file of exactly maxBytes is accepted.
    auto size = fs::file_size(p, ec);
    if (ec || size > maxBytes) {
        return std::nullopt;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool LocalFiles::WriteAllAtomic(const std::u16string& path, const std::string& bytes) {
    fs::path p = paths_.ToHost(path);
    fs::path tmp = p;
    // The bytes go into a sibling temporary file that is renamed over the target, so the target is
    // replaced only after every byte has been written.
    tmp += ".kndr-tmp";
    {
        // The inner block ends the stream's life before the rename, so the temporary file is no
        // longer open when it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // A failed write or flush leaves no temporary file behind.
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    // On failure the target stays as it was and the temporary file is removed.
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool LocalFiles::Exists(const std::u16string& path) {
    std::error_code ec;
    // Any error while checking counts as the path not existing.
    return fs::exists(paths_.ToHost(path), ec);
}

std::u16string Cp932CodePage::Decode(const std::string& bytes) {
    return DecodeCp932(bytes);
}

std::string Cp932CodePage::Encode(const std::u16string& text) {
    return EncodeCp932(text);
}

namespace {

// Doubles use 17 significant digits, enough to read back the same value, and the classic locale so
// the decimal point is '.'. Any other alternative becomes null.
std::string VariantJson(const Variant& v) {
    if (std::holds_alternative<bool>(v)) {
        return std::get<bool>(v) ? "true" : "false";
    }
    if (std::holds_alternative<std::int32_t>(v)) {
        return std::to_string(std::get<std::int32_t>(v));
    }
    if (std::holds_alternative<double>(v)) {
        std::ostringstream ss;
        ss.imbue(std::locale::classic());
        ss.precision(17);
        ss << std::get<double>(v);
        return ss.str();
    }
    if (std::holds_alternative<std::u16string>(v)) {
        return JsonQuote(std::get<std::u16string>(v));
    }
    return "null";
}

// Example: the arguments 1, "a" and true give [1,"a",true].
std::string ArgsJson(const std::vector<Variant>& args) {
    std::string out = "[";
    for (size_t i = 0; i < args.size(); ++i) {
        out += (i ? "," : "") + VariantJson(args[i]);
    }
    return out + "]";
}

class RecordingObject : public AutomationObject, public std::enable_shared_from_this<RecordingObject> {
public:
    RecordingObject(Transcript& t, std::u16string path) : transcript_(t), path_(std::move(path)) {}

    Variant Get(const std::u16string& name, const std::vector<Variant>& args) override {
        Record("get", name, args, nullptr);
        // Each property read or call returns a fresh recorder whose path extends this one, so a
        // chain is recorded as a dotted path such as Application.Workbooks.Add.
        return std::make_shared<RecordingObject>(transcript_, path_ + u"." + name);
    }
    void Put(const std::u16string& name, const std::vector<Variant>& args, const Variant& value) override {
        Record("put", name, args, &value);
    }
    Variant Call(const std::u16string& name, const std::vector<Variant>& args) override {
        Record("call", name, args, nullptr);
        return std::make_shared<RecordingObject>(transcript_, path_ + u"." + name);
    }

private:
    // Example: Put("Visible", {}, true) on path Application records
    // "op":"put","path":"Application.Visible","value":true. Args appear only when there are some.
    void Record(const char* op, const std::u16string& name, const std::vector<Variant>& args, const Variant* value) {
        std::string m = std::string("\"op\":\"") + op + "\",\"path\":" + JsonQuote(path_ + u"." + name);
        if (!args.empty()) {
            m += ",\"args\":" + ArgsJson(args);
        }
        if (value) {
            m += ",\"value\":" + VariantJson(*value);
        }
        transcript_.Raw("sheet", path_ + u"." + name, m);
    }
    Transcript& transcript_;
    std::u16string path_;
};

}  // namespace

std::shared_ptr<AutomationObject> RecordingAutomation::CreateObject(const std::u16string& progId) {
    // Nothing is recorded when creation fails.
    if (!installed_) {
        throw AutomationError(u"無効なクラス文字列です");
    }
    transcript_.Raw("sheet", progId, "\"op\":\"create\",\"progid\":" + JsonQuote(progId));
    // Every created object starts at the path Application, whatever progId was given.
    return std::make_shared<RecordingObject>(transcript_, u"Application");
}

HeadlessPlatform::HeadlessPlatform(fs::path root, std::u16string workingDirectory)
    : paths(std::move(root)), files(paths, std::move(workingDirectory)) {}

Services HeadlessPlatform::services() {
    // The Services hold references into this object, so they must not outlive it.
    return Services{desktop, clock, dialogs, shell, profile, files, codePage, automation};
}

}  // namespace platform::headless
