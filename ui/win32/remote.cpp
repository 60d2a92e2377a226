// Control ids and the property names of the remote view of a tool's windows.
#include "ui/win32/remote.h"

#include <cstdint>

#include "ui/menu.h"

namespace ui::win32 {

int ControlId(std::u16string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char16_t unit : name) {
        hash = (hash ^ static_cast<std::uint32_t>(unit)) * 16777619u;
    }
    // The hash is folded into the named range, whose span is 0xDFFF - 0x1000 + 1 = 0xD000 ids. A
    // remainder of 0 gives kFirstId (0x1000) and a remainder of 0xCFFF gives kLastId.
    return kFirstId + static_cast<int>(hash % static_cast<std::uint32_t>(kLastId - kFirstId + 1));
}

std::u16string ControlProperty(std::u16string_view name) {
    return u"KndrCtl:" + std::u16string(name);
}

std::u16string MenuItemProperty(std::u16string_view name) {
    return u"KndrItem:" + std::u16string(name);
}

std::u16string MenuCaptionProperty(std::u16string_view caption) {
    return u"KndrMenu:" + StripAccelerator(caption);
}

std::u16string SystemMenuItemProperty(std::u16string_view name) {
    return u"KndrSysItem:" + std::u16string(name);
}

std::u16string SystemMenuCaptionProperty(std::u16string_view caption) {
    return u"KndrSysMenu:" + StripAccelerator(caption);
}

// Unnamed items take the anonymous range in order; a named item probes upwards from
// its own id, wrapping within the named range.
int IdAllocator::Take(std::u16string_view name) {
    // Anonymous ids are scanned from kFirstAnonymousId to the first free one. When every id up to
    // kLastAnonymousId is in use, the loop stops at kLastAnonymousId and that id is inserted and
    // returned as it is.
    if (name.empty()) {
        int id = kFirstAnonymousId;
        while (used_.count(id) != 0 && id < kLastAnonymousId) {
            ++id;
        }
        used_.insert(id);
        return id;
    }
    const int span = kLastId - kFirstId + 1;
    int id = ControlId(name);
    // This is linear probing of at most span steps, wrapping from kLastId back to kFirstId. For
    // example, a name hashing to 0xDFFF that is taken tries 0x1000 next. When every named id is
    // taken, the last probed id is returned.
    for (int step = 0; step < span && used_.count(id) != 0; ++step) {
        id = id == kLastId ? kFirstId : id + 1;
    }
    used_.insert(id);
    return id;
}

void IdAllocator::Release(int id) {
    // Erasing an id that is not in use changes nothing, so a second Release of the same id is
    // harmless.
    used_.erase(id);
}

std::vector<std::u16string> ShownCaptionLines(std::u16string_view caption) {
    // The vector starts with one empty line, so an empty caption gives one empty string rather
    // than none.
    std::vector<std::u16string> lines(1);
    for (size_t i = 0; i < caption.size(); ++i) {
        const char16_t c = caption[i];
        // An "&" followed by any character contributes that character: "&&" yields "&" and "&F"
        // yields "F". An "&" at the very end is dropped, as is every "\r".
        if (c == u'&' && i + 1 < caption.size()) {
            ++i;
            lines.back() += caption[i];
        } else if (c == u'\n') {
            lines.emplace_back();
        } else if (c != u'\r' && c != u'&') {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace ui::win32
