#include "monkey/settled.h"

#include "monkey/watch.h"
#include "monkey/watched_session.h"
#include "platform/text.h"
#include "play/host_settings.h"
#include "play/session.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/label.h"

namespace monkey {

namespace fs = std::filesystem;
using platform::ToUtf8;

namespace {

// What the user sees of a control: the state event's members up to "checked"; the
// focus, colours and bounds are no part of what an action leaves. A list's items, a
// grid's cells and a picture button's picture are its text.
std::string Seen(const ui::Control& control) {
    std::string state = ui::StateMembersJson(control);
    const size_t focused = state.find(",\"focused\":");
    const size_t bounds = state.find("\"bounds\":[", focused);
    if (focused != std::string::npos && bounds != std::string::npos) {
        state.erase(focused, state.find(']', bounds) + 1 - focused);
    }
    if (dynamic_cast<const ui::Label*>(&control) != nullptr) {
        const size_t text = state.find(",\"text\":");
        const size_t visible = state.find(",\"visible\":", text);
        if (text != std::string::npos && visible != std::string::npos) {
            state.erase(text, visible - text);
        }
    }
    return state;
}

void Describe(const ui::Control& control, const std::string& path, Settled& out) {
    out.controls.emplace_back(path, Seen(control));
    const auto& children = control.Controls();
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string name = ToUtf8(children[i]->Name());
        Describe(*children[i], path + "." + (name.empty() ? "#" + std::to_string(i + 1) : name), out);
    }
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A path as a state text holds it: JSON-quoted, without the quotes.
std::string Quoted(const fs::path& path) {
    const std::string quoted = platform::JsonQuote(platform::FromUtf8(path.string()));
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

Settled Settle(play::Session& session, const std::u16string& skipWindow) {
    Settled s;
    s.host = play::HostSettings(session);
    if (ui::Application* app = session.App()) {
        for (const ui::Form* form : app->OpenForms()) {
            if (skipWindow.empty() || form->Name() != skipWindow) {
                const std::string name = ToUtf8(form->Name());
                Describe(*form, name.empty() ? "(window)" : name, s);
            }
        }
    }
    return s;
}

std::optional<Difference> FirstDifference(const Settled& mine, const Settled& theirs) {
    auto differs = [](const SettledItems& a, const SettledItems& b) -> std::optional<Difference> {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i].first != b[i].first) {
                return Difference{"windows", a[i].first, b[i].first};
            }
            if (a[i].second != b[i].second) {
                return Difference{a[i].first, a[i].second, b[i].second};
            }
        }
        if (a.size() != b.size()) {
            return Difference{"windows", a.size() > b.size() ? a[b.size()].first : "(none)",
                              b.size() > a.size() ? b[a.size()].first : "(none)"};
        }
        return std::nullopt;
    };
    if (auto d = differs(mine.host, theirs.host)) {
        return d;
    }
    return differs(mine.controls, theirs.controls);
}

std::optional<Settled> SettleAfter(const fs::path& dir,
                                   const fs::path& sameAs,
                                   const play::ToolRegistry& tools,
                                   const std::vector<scenario::Action>& actions,
                                   const std::u16string& skipWindow) {
    PrepareSessionFolder(dir);
    std::optional<Settled> settled;
    try {
        play::Session session(dir / "root", dir, tools);
        // An action the Esc cut short may not end when played whole: the replay gives
        // up where the session itself would have been found endless.
        long long events = 0;
        session.Platform().transcript.OnEvent = [&events](const platform::headless::TranscriptEvent& e) {
            if ((e.kind == "send" || e.kind == "wait" || e.kind == "wait-ready" || e.kind == "post") && ++events > kEventsPerAction) {
                throw play::StopError("the replay does not end");
            }
        };
        size_t next = 0;
        session.Run([&]() -> std::optional<scenario::Action> {
            events = 0;
            if (next < actions.size()) {
                return actions[next++];
            }
            settled = Settle(session, skipWindow);
            // Taken where the session would ask for the next action: nothing after it
            // (closing what is still open) belongs to the comparison.
            throw play::StopError("replayed");
        });
    } catch (const std::exception&) {
    }
    if (settled) {
        const std::string from = Quoted(dir);
        const std::string to = Quoted(sameAs);
        for (auto* items : {&settled->host, &settled->controls}) {
            for (auto& [item, value] : *items) {
                Replace(value, from, to);
            }
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return settled;
}

}  // namespace monkey
