/*
 * Builds the session record. Each public method turns its arguments into JSON members, and Add
 * wraps them in one object with the event kind and appends it. Send, and Raw with kind "sheet",
 * also count toward OutputCount, which the virtual clock uses to time a scripted Esc. Texts and
 * Jsonl read the events back in order.
 */
#include "platform/headless/transcript.h"

#include "platform/text.h"

namespace platform::headless {

// members must already be JSON text that goes after "ev". The watcher runs after the append, so it
// finds the new event as the last entry of Events().
void Transcript::Add(const std::string& kind, const std::u16string& text, const std::string& members) {
    std::string json = "{\"ev\":\"" + kind + "\"";
    if (!members.empty()) {
        json += "," + members;
    }
    json += "}";
    events_.push_back({kind, text, std::move(json)});
    if (OnEvent) {
        OnEvent(events_.back());
    }
}

void Transcript::Send(const std::u16string& text) {
    // The send is counted before Add, so a watcher already sees the new count.
    ++sends_;
    Add("send", text, "\"text\":" + JsonQuote(text));
}

void Transcript::Post(const std::string& message, const std::string& to) {
    // message and to are placed between quotes as they stand, without JsonQuote.
    Add("post", u"", "\"msg\":\"" + message + "\",\"to\":\"" + to + "\"");
}

void Transcript::Wait(int milliseconds) {
    Add("wait", u"", "\"ms\":" + std::to_string(milliseconds));
}

void Transcript::WaitUntilReady(int milliseconds, bool ready) {
    Add("wait-ready", u"", "\"ms\":" + std::to_string(milliseconds) + ",\"ready\":" + (ready ? "true" : "false"));
}

void Transcript::Message(const std::u16string& caption, const std::u16string& text, const std::string& buttons,
                         const std::string& answer) {
    Add("message", text,
        "\"caption\":" + JsonQuote(caption) + ",\"text\":" + JsonQuote(text) + ",\"buttons\":\"" + buttons +
            "\",\"answer\":\"" + answer + "\"");
}

void Transcript::Error(const std::u16string& text) {
    Add("error", text, "\"text\":" + JsonQuote(text));
}

void Transcript::Dialog(const std::string& kind, const std::u16string& filter, const std::u16string& answer,
                        bool cancelled) {
    Add("dialog", answer,
        "\"kind\":\"" + kind + "\",\"filter\":" + JsonQuote(filter) +
            ",\"answer\":" + (cancelled ? std::string("null") : JsonQuote(answer)));
}

void Transcript::Shell(const std::string& verb, const std::u16string& path) {
    Add("shell", path, "\"verb\":\"" + verb + "\",\"path\":" + JsonQuote(path));
}

void Transcript::Raw(const std::string& kind, const std::u16string& text, const std::string& membersJson) {
    // Only raw events of kind "sheet" count as output.
    if (kind == "sheet") {
        ++sheetCalls_;
    }
    Add(kind, text, membersJson);
}

std::vector<std::u16string> Transcript::Texts(const std::string& kind) const {
    std::vector<std::u16string> out;
    for (const auto& e : events_) {
        if (e.kind == kind) {
            out.push_back(e.text);
        }
    }
    return out;
}

// Each event is one line ending in a newline. No events gives an empty string.
std::string Transcript::Jsonl() const {
    std::string out;
    for (const auto& e : events_) {
        out += e.json;
        out += '\n';
    }
    return out;
}

}  // namespace platform::headless
