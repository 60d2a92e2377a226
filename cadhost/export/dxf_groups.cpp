/*
 * Builds DXF text in one string as pairs of lines, a group code and then its value, with numbers
 * formatted by std::to_chars so the C locale never changes them. Handles come from a counter that
 * starts at 0x20 and goes up by one with each NewHandle. The header's handle seed is reserved as
 * eight placeholder digits, which PatchHandseed overwrites once the last handle has been taken.
 */
#include "cadhost/export/dxf_groups.h"

#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace cadhost::exporting {

void DxfGroups::Code(int code) {
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, code);
    size_t n = static_cast<size_t>(end - buffer);
    out_.append(n < 3 ? 3 - n : 0, ' ');  // right-aligned in three columns, as CADs write it
    out_.append(buffer, n);
    out_ += '\n';
}

void DxfGroups::Text(int code, std::string_view text) {
    Code(code);
    out_.append(text);
    out_ += '\n';
}

void DxfGroups::Text(int code, std::u16string_view text) {
    Code(code);
    // A caret starts a control character in DXF texts; a literal one is "^ ".
    for (char c : platform::ToUtf8(text)) {
        if (c == '^') {
            out_ += "^ ";
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            out_ += c;
        }
    }
    out_ += '\n';
}

void DxfGroups::Int(int code, long long value) {
    Code(code);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, static_cast<size_t>(end - buffer));
    out_ += '\n';
}

void DxfGroups::Real(int code, double value) {
    Code(code);
    if (!std::isfinite(value) || value == 0) {
        value = 0;  // no "-0"
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    out_.append(text);
    // The shortest round-trip output can look like an integer: 2 prints as "2" and becomes "2.0",
    // while "1e+20" already reads as a real.
    if (text.find_first_of(".e") == std::string_view::npos) {
        out_ += ".0";
    }
    out_ += '\n';
}

void DxfGroups::Handle(int code, std::uint32_t handle) {
    Code(code);
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, handle, 16);
    for (char* p = buffer; p != end; ++p) {
        out_ += static_cast<char>(*p >= 'a' && *p <= 'f' ? *p - 'a' + 'A' : *p);
    }
    out_ += '\n';
}

void DxfGroups::HandseedPlaceholder() {
    Code(5);
    handseedAt_ = out_.size();
    out_ += "00000000\n";
}

void DxfGroups::PatchHandseed() {
    if (handseedAt_ == std::string::npos) {
        return;
    }
    static const char* kHex = "0123456789ABCDEF";
    for (int i = 0; i < 8; ++i) {
        // Writes next_ as eight upper-case hex digits, most significant first: 0x2A gives
        // "0000002A".
        out_[handseedAt_ + static_cast<std::size_t>(i)] = kHex[(next_ >> (28 - 4 * i)) & 0xF];
    }
}

void DxfGroups::Point(int code, double x, double y, double z) {
    Real(code, x);
    Real(code + 10, y);
    Real(code + 20, z);
}

}  // namespace cadhost::exporting
