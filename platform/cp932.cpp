/*
 * Converts between UTF-16 and code page 932 bytes using a two-byte table indexed by lead-byte row
 * and trail-byte column, plus arithmetic for ASCII and half-width katakana. Decoding reads the
 * table directly; encoding uses a reverse table built once from it, sorted by code point and
 * searched by binary search.
 */
#include "platform/cp932.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

#include "platform/cp932_table.inc"

// Maps the two lead-byte ranges onto consecutive rows: 0x81 gives row 0, 0x9F row 30, 0xE0 row 31
// (0 + 31); any other byte gives -1.
int LeadRow(unsigned char lead) {
    if (lead >= 0x81 && lead <= 0x9F) {
        return lead - 0x81;
    }
    if (lead >= 0xE0 && lead <= 0xFC) {
        return lead - 0xE0 + (0xA0 - 0x81);
    }
    return -1;
}

// Inverse of LeadRow: rows below 31 come from the first range, so row 30 gives 0x9F and row 31
// gives 0xE0.
unsigned char RowLead(int row) {
    return static_cast<unsigned char>(row < 0xA0 - 0x81 ? 0x81 + row : 0xE0 + row - (0xA0 - 0x81));
}

// Unicode -> two bytes, sorted by code point; built once. Where several byte pairs
// give one character (NEC and IBM duplicates), the first in table order wins, which
// is the pair Windows writes.
const std::vector<std::pair<char16_t, unsigned short>>& ReverseTable() {
    static const auto table = [] {
        std::vector<std::pair<char16_t, unsigned short>> t;
        constexpr int rows = sizeof kCp932DoubleByte / sizeof kCp932DoubleByte[0];
        for (int r = 0; r < rows; ++r) {
            // The 189 columns cover trail bytes 0x40 through 0xFC; a zero entry marks a pair with
            // no character and is skipped.
            for (int c = 0; c < 189; ++c) {
                if (char16_t u = kCp932DoubleByte[r][c]) {
                    t.emplace_back(u, static_cast<unsigned short>((RowLead(r) << 8) | (0x40 + c)));
                }
            }
        }
        // The stable sort keeps table order among equal code points, so unique then keeps the
        // first pair for each.
        std::stable_sort(t.begin(), t.end(), [](auto& a, auto& b) { return a.first < b.first; });
        t.erase(std::unique(t.begin(), t.end(), [](auto& a, auto& b) { return a.first == b.first; }), t.end());
        return t;
    }();
    return table;
}

}  // namespace

std::u16string DecodeCp932(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
        } else if (b >= 0xA1 && b <= 0xDF) {
            out += static_cast<char16_t>(0xFF61 + (b - 0xA1));
        } else if (int row = LeadRow(b); row >= 0 && i + 1 < bytes.size()) {
            unsigned char t = static_cast<unsigned char>(bytes[i + 1]);
            char16_t u = (t >= 0x40 && t <= 0xFC) ? kCp932DoubleByte[row][t - 0x40] : 0;
            if (u != 0) {
                out += u;
                ++i;
            } else {
                out += u'\uFFFD';
            }
        } else {
            out += u'\uFFFD';
        }
    }
    return out;
}

std::string EncodeCp932(const std::u16string& text) {
    const auto& table = ReverseTable();
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t u : text) {
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0xFF61 && u <= 0xFF9F) {
            out += static_cast<char>(0xA1 + (u - 0xFF61));
        } else {
            auto it = std::lower_bound(table.begin(), table.end(), u,
                                       [](const auto& e, char16_t v) { return e.first < v; });
            if (it != table.end() && it->first == u) {
                out += static_cast<char>(it->second >> 8);
                out += static_cast<char>(it->second & 0xFF);
            } else {
                out += '?';
            }
        }
    }
    return out;
}

}  // namespace platform
