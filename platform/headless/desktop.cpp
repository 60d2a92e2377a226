/*
 * Simulates desktop windows in memory: each window is a record in a map keyed by its handle,
 * top-level handles also sit in a newest-first z-order list, and messages reach the owning
 * program's callbacks by direct call. Reads go through CurrentText, so a text provider, when set,
 * overrides the stored text; WM_COPYDATA sends and WM_CLOSE posts are written to the transcript
 * before the handler runs.
 */
#include "platform/headless/desktop.h"

#include <algorithm>

namespace platform::headless {

WindowHandle HeadlessDesktop::CreateWindow(const WindowSpec& props) {
    // Handles start at 0x1000 and step by 4, so none is ever kNoWindow and each is unique; the
    // handle also serves as creation order.
    WindowHandle h = next_;
    next_ += 4;
    Window w;
    w.props = props;
    w.text = props.title;
    w.order = h;
    windows_[h] = std::move(w);
    // Child windows are kept out of zOrder_, so TopLevelWindows never lists them.
    if (props.parent == kNoWindow) {
        zOrder_.insert(zOrder_.begin(), h);
    }
    return h;
}

void HeadlessDesktop::DestroyWindow(WindowHandle window) {
    // Children are collected first because the recursive call erases from windows_, which would
    // invalidate the loop's iterators.
    std::vector<WindowHandle> children;
    for (auto& [h, w] : windows_) {
        if (w.props.parent == window) {
            children.push_back(h);
        }
    }
    for (WindowHandle c : children) {
        DestroyWindow(c);
    }
    windows_.erase(window);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
    if (foreground_ == window) {
        foreground_ = kNoWindow;
    }
}

HeadlessDesktop::Window* HeadlessDesktop::Find(WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

std::u16string HeadlessDesktop::CurrentText(Window& w) {
    return w.textProvider ? w.textProvider() : w.text;
}

void HeadlessDesktop::SetWindowText(WindowHandle window, const std::u16string& text) {
    if (Window* w = Find(window)) {
        w->text = text;
    }
}

// Once set, the provider hides any text later given by SetWindowText, since CurrentText prefers
// it.
void HeadlessDesktop::SetTextProvider(WindowHandle window, std::function<std::u16string()> provider) {
    if (Window* w = Find(window)) {
        w->textProvider = std::move(provider);
    }
}

void HeadlessDesktop::SetCopyDataHandler(WindowHandle window,
                                         std::function<void(std::uintptr_t, const std::u16string&)> handler) {
    if (Window* w = Find(window)) {
        w->onCopyData = std::move(handler);
    }
}

void HeadlessDesktop::SetPostHandler(WindowHandle window, std::function<void(PostedMessage)> handler) {
    if (Window* w = Find(window)) {
        w->onPost = std::move(handler);
    }
}

std::vector<WindowHandle> HeadlessDesktop::TopLevelWindows() {
    return zOrder_;
}

WindowHandle HeadlessDesktop::FirstChild(WindowHandle window) {
    WindowHandle best = kNoWindow;
    std::uint64_t bestOrder = 0;
    for (auto& [h, w] : windows_) {
        // Asking for children of kNoWindow gives none, so top-level windows are never reported as
        // children; the lowest order picks the oldest child.
        if (w.props.parent == window && window != kNoWindow && (best == kNoWindow || w.order < bestOrder)) {
            best = h;
            bestOrder = w.order;
        }
    }
    return best;
}

bool HeadlessDesktop::IsWindow(WindowHandle window) {
    return Find(window) != nullptr;
}

bool HeadlessDesktop::IsUnicodeWindow(WindowHandle window) {
    Window* w = Find(window);
    return w && w->props.unicode;
}

std::u16string HeadlessDesktop::WindowTitle(WindowHandle window, int maxChars) {
    Window* w = Find(window);
    if (!w) {
        return {};
    }
    std::u16string t = CurrentText(*w);
    // A negative maxChars is clamped to zero and returns an empty title.
    return t.substr(0, static_cast<size_t>(std::max(0, maxChars)));
}

std::u16string HeadlessDesktop::ClassName(WindowHandle window, int maxChars) {
    Window* w = Find(window);
    return w ? w->props.className.substr(0, static_cast<size_t>(std::max(0, maxChars))) : std::u16string();
}

std::uint32_t HeadlessDesktop::ProcessId(WindowHandle window) {
    Window* w = Find(window);
    return w ? w->props.processId : 0;
}

void HeadlessDesktop::SetForegroundWindow(WindowHandle window) {
    // Unknown handles leave the foreground unchanged.
    if (Find(window)) {
        foreground_ = window;
    }
}

bool HeadlessDesktop::SendCopyData(WindowHandle window, std::uintptr_t dwData, const std::u16string& data) {
    Window* w = Find(window);
    if (!w) {
        return false;
    }
    // The receiver sees the text up to its terminator, as a C string.
    std::u16string text = data.substr(0, data.find(u'\0'));
    // The transcript records the send even when the window has no handler, and the call still
    // returns true.
    transcript_.Send(text);
    if (w->onCopyData) {
        auto handler = w->onCopyData;  // the handler may destroy the window
        handler(dwData, text);
    }
    return true;
}

void HeadlessDesktop::PostMessage(WindowHandle window, PostedMessage message) {
    Window* w = Find(window);
    if (!w) {
        return;
    }
    if (message == PostedMessage::Close) {
        // Only Close is recorded; a Null post still reaches the handler but leaves no trace.
        // Windows without a transcript name appear as "window".
        transcript_.Post("WM_CLOSE", w->props.transcriptName.empty() ? "window" : w->props.transcriptName);
    }
    if (w->onPost) {
        auto handler = w->onPost;
        handler(message);
    }
}

long HeadlessDesktop::GetTextLength(WindowHandle window) {
    Window* w = Find(window);
    return w ? static_cast<long>(CurrentText(*w).size()) : 0;
}

std::u16string HeadlessDesktop::GetText(WindowHandle window, long capacity) {
    Window* w = Find(window);
    if (!w || capacity <= 0) {
        return {};
    }
    // The capacity counts the terminator: capacity 5 on "ABCDEFG" gives "ABCD", and capacity 1
    // gives an empty text.
    return CurrentText(*w).substr(0, static_cast<size_t>(capacity - 1));
}

std::u16string HeadlessDesktop::ClipboardText() {
    if (beforeClipboardRead_) {
        auto hook = beforeClipboardRead_;  // the hook may set another one
        hook();
    }
    return clipboard_;
}

void HeadlessDesktop::EmptyClipboard() {
    clipboard_.clear();
}

void HeadlessDesktop::SetClipboardText(const std::u16string& text) {
    clipboard_ = text;
}

}  // namespace platform::headless
