/*
 * Turns a fuzzer's byte string into a session on the interpreter. Each byte chooses whether to
 * queue a pick, queue a cancel or selection, click, select or escape directly, or type a chunk.
 * Chunks are built from command words, printable characters and odd code units, and are delivered
 * in two Input calls split at a byte-chosen point. Small limits let the inputs reach the drawing,
 * history and listing caps. The host's invariants are checked after every step and abort the
 * process when broken. At the end a full LIST, COPYHIST, a listing of each entity and both exports
 * must complete.
 */
#include "tests/cadhost/fuzz_driver.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cadhost/core/interpreter.h"
#include "cadhost/core/listing.h"
#include "cadhost/core/pick_source.h"
#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"

namespace cadhost::test {

namespace {

// Pieces the tools and users type, so that random bytes reach deep into the commands.
constexpr std::array<const char16_t*, 64> kWords{
    u"_LINE\r",    u"_PLine\r",    u"_rectang\r",    u"_CIRCLE\r", u"_arc\r",    u"-TEXT\r",     u"DIMLINEAR\r",
    u"DIMPOST\r",  u"-LAYER\r",    u"_-layer\r",     u"-COLOR\r",  u"CELTYPE\r", u"CELTSCALE\r", u"CELWEIGHT\r",
    u"-LWEIGHT\r", u"-LINETYPE\r", u"_OSNAPCOORD\r", u"_Z\r",      u"_A\r",      u"QAFLAGS\r",   u"ID\r",
    u"LIST\r",     u"COPYHIST\r",  u"_POINT\r",      u"\r",        u"\r\r",      u"0,0\r",       u"10,5\r",
    u"-3.5,1e3\r", u"@5<45\r",     u"@1,1\r",        u"D\r",       u"T\r",       u"J\r",         u"BL\r",
    u"MC\r",       u"MR\r",        u"V\r",           u"H\r",       u"C\r",       u"U\r",         u"m\r",
    u"点名\r",     u"Φ<>\r",       u"DASHED\r",      u"Yellow\r",  u"25\r",      u"-1\r",        u"0.25\r",
    u"ALL\r",      u"L\r",         u"S\r",           u"N\r",       u"LW\r",      u"?\r",         u"*\r",
    u"W\r",        u"P\r",         u"2P\r",          u"3P\r",      u"1e308,1\r", u"nan\r",       u"\x1b",
    u"\r\n"};

// These include control characters, a NUL, the two unpaired surrogate halves and 0xFFFF, along
// with quoting and fullwidth characters.
constexpr std::array<char16_t, 12> kOddChars{u'\n',  u'\t', 0x1B, 0x00,  0xD800, 0xDC00,
                                             0xFFFF, u'"',  u'^', u'％', u'ア',  u'<'};

// A cursor over the fuzzer's bytes. Once the bytes run out, Byte returns 0, so reads past the end
// yield zeros.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // One byte picks the scale and two bytes give a signed 16-bit value in −32768..32767. For
    // example, two 0xFF bytes give −1, which becomes −1, −1/7, −1e9 or −1e14.
    double Number() {
        int kind = Byte() % 4;
        double v = static_cast<double>(static_cast<std::int16_t>(Byte() << 8 | Byte()));
        return kind == 0 ? v : kind == 1 ? v / 7.0 : kind == 2 ? v * 1e9 : v * 1e14;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Aborting lets the fuzzer record the input as a crash.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "host invariant broken: %s\n", what);
        std::abort();
    }
}

// Up to 47 pieces. Bytes below 96 pick a word (b % 64), bytes 96..223 give printable ASCII 0x20 +
// (b − 96) % 95 (b = 100 gives '$'), and the rest pick an odd character (b = 230 gives index 2,
// 0x1B).
std::u16string Chunk(Reader& r) {
    std::u16string text;
    int n = r.Byte() % 48;
    for (int i = 0; i < n && !r.Empty(); ++i) {
        std::uint8_t b = r.Byte();
        if (b < 96) {
            text += kWords[b % kWords.size()];
        } else if (b < 224) {
            text += static_cast<char16_t>(0x20 + (b - 96) % 95);
        } else {
            text += kOddChars[b % kOddChars.size()];
        }
    }
    return text;
}

// These hold after every step: the command line is never empty, idle means the idle prompt is
// showing, and history and drawing stay within their limits.
void CheckInvariants(const core::Interpreter& cad, const core::Limits& limits) {
    Check(!cad.CommandLineText().empty(), "empty command line");
    Check(cad.GetHistory().Text().size() <= limits.maxHistoryUnits, "history over its limit");
    Check(!cad.IsIdle() || cad.CommandLineText() == core::kIdlePrompt, "idle without the idle prompt");
    Check(cad.GetDrawing().Entities().size() <= limits.maxEntities, "drawing over its limit");
}

}  // namespace

void RunFuzzInput(const std::uint8_t* data, std::size_t size) {
    core::Limits limits;
    limits.maxEntities = 3000;
    limits.maxVertices = 20000;
    limits.maxLayers = 200;
    limits.maxHistoryUnits = 64 * 1024;
    limits.maxInputUnits = 300;
    limits.listPageLines = 7;
    core::ScriptedPicks picks;
    core::Interpreter cad(picks, limits);
    std::u16string clipboard;
    // Captures what COPYHIST hands over, for comparison with the history at the end.
    cad.onCopyHistory = [&](const std::u16string& h) { clipboard = h; };
    Reader r(data, size);
    while (!r.Empty()) {
        // Remainders 6, 7 and 8 queue or act directly. The other seven of the ten values type
        // text.
        switch (r.Byte() % 10) {
            case 6:
                picks.QueuePoint(r.Number(), r.Number());
                break;
            case 7:
                if (r.Byte() % 2) {
                    picks.QueueCancel();
                } else {
                    std::vector<int> numbers;
                    for (int n = r.Byte() % 5; n > 0; --n) {
                        // Up to four object numbers in −8..247, so zero and negative numbers reach
                        // the selection too.
                        numbers.push_back(static_cast<int>(r.Byte()) - 8);
                    }
                    picks.QueueSelection(numbers);
                }
                break;
            case 8: {
                int what = r.Byte() % 3;
                if (what == 0) {
                    cad.Click(r.Number(), r.Number());
                } else if (what == 1) {
                    cad.SelectObjects({static_cast<int>(r.Byte()), -1, 0});
                } else {
                    cad.Escape();
                }
                break;
            }
            default: {
                std::u16string text = Chunk(r);
                // The cut lies in 0..size, so either half may be empty. The invariants are also
                // checked between the two halves.
                std::size_t cut = text.empty() ? 0 : r.Byte() % (text.size() + 1);
                cad.Input(std::u16string_view(text).substr(0, cut));
                CheckInvariants(cad, limits);
                cad.Input(std::u16string_view(text).substr(cut));
                break;
            }
        }
        CheckInvariants(cad, limits);
    }
    // The listing and the history producers on whatever was drawn.
    cad.Escape();
    // Escape first so that LIST starts from idle. The page prompts are then answered with empty
    // input, capped at 100000 answers.
    cad.Input(u"LIST\rALL\r\r");
    for (int pages = 0; !cad.IsIdle() && pages < 100000; ++pages) {
        cad.Input(u"\r");
    }
    Check(cad.IsIdle(), "LIST does not end");
    cad.Input(u"COPYHIST\r");
    Check(clipboard == cad.GetHistory().Text(), "COPYHIST copies something else");
    for (const auto& e : cad.GetDrawing().Entities()) {
        Check(!core::ListEntity(e).empty(), "empty listing");
    }
    std::string svg = exporting::WriteSvg(cad.GetDrawing());
    Check(svg.find("</svg>") != std::string::npos, "unfinished SVG");
    std::string dxf = exporting::WriteDxf(cad.GetDrawing());
    // The size test keeps compare within the string when checking the closing EOF record.
    Check(dxf.size() > 8 && dxf.compare(dxf.size() - 8, 8, "  0\nEOF\n") == 0, "unfinished DXF");
}

}  // namespace cadhost::test
