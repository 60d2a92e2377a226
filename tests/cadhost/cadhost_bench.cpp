// cadhost_bench: 100,000 drawing commands, sent one per message as the tools
// send them, interpreted and then exported to SVG and DXF. Prints the wall and
// processor times (the processor time is the steadier figure: the wall time on a
// shared build machine depends on whatever else runs). Exits 1 only when the
// commands did not all draw; the times are figures to read, never a verdict.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "cadhost/core/interpreter.h"
#include "cadhost/core/pick_source.h"
#include "cadhost/core/text_util.h"
#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Stamp {
    Clock::time_point wall;
    std::clock_t cpu;
};

Stamp Now() {
    return {Clock::now(), std::clock()};
}

double Wall(const Stamp& from, const Stamp& to) {
    return std::chrono::duration<double>(to.wall - from.wall).count();
}

double Cpu(const Stamp& from, const Stamp& to) {
    return static_cast<double>(to.cpu - from.cpu) / CLOCKS_PER_SEC;
}

std::u16string N(double v) {
    return cadhost::core::FormatTrimmed(v, 3);
}

// The command of number i: points, lines, polylines, rectangles, circles, arcs,
// texts and dimensions in turn, spread over a few kilometres in millimetres.
std::u16string CommandFor(int i) {
    double x = (i % 300) * 1000.0 + 0.125;
    double y = (i / 300) * 1000.0 - 0.5;
    switch (i % 8) {
        case 0:
            return u"_POINT\r" + N(x) + u"," + N(y) + u",0\r";
        case 1:
            return u"_LINE\r" + N(x) + u"," + N(y) + u"\r" + N(x + 800) + u"," + N(y + 300) + u"\r\r";
        case 2:
            return u"_PLine\r" + N(x) + u"," + N(y) + u"\r" + N(x + 400) + u"," + N(y) + u"\r" + N(x + 400) + u"," +
                   N(y + 400) + u"\r" + N(x) + u"," + N(y + 600) + u"\r\r";
        case 3:
            return u"_rectang\r" + N(x) + u"," + N(y) + u"\r" + N(x + 500) + u"," + N(y + 250) + u"\r";
        case 4:
            return u"_CIRCLE\r" + N(x) + u"," + N(y) + u"\rD\r" + N(300) + u"\r";
        case 5:
            return u"_arc\r" + N(x) + u"," + N(y) + u"\r" + N(x + 200) + u"," + N(y + 200) + u"\r" + N(x + 400) + u"," +
                   N(y) + u"\r";
        case 6:
            return u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r" + N(x + 100) + u"," + N(y - 250) + u"\r100\r\rNo." +
                   cadhost::core::Ascii(std::to_string(i)) + u"\r";
        default:
            return u"DIMLINEAR\r" + N(x) + u"," + N(y) + u"\r" + N(x + 700) + u"," + N(y) + u"\rH\r-300\r";
    }
}

}  // namespace

int main() {
    constexpr int kCommands = 100000;
    std::vector<std::u16string> sends;
    sends.reserve(kCommands);
    for (int i = 0; i < kCommands; ++i) {
        sends.push_back(CommandFor(i));
    }
    cadhost::core::ScriptedPicks picks;
    cadhost::core::Interpreter cad(picks);
    Stamp t0 = Now();
    for (const auto& s : sends) {
        cad.Input(s);
    }
    Stamp t1 = Now();
    std::string svg = cadhost::exporting::WriteSvg(cad.GetDrawing());
    Stamp t2 = Now();
    std::string dxf = cadhost::exporting::WriteDxf(cad.GetDrawing());
    Stamp t3 = Now();
    double total = Cpu(t0, t3);
    std::printf("cadhost_bench: %d commands -> %zu objects (wall / processor seconds)\n", kCommands,
                cad.GetDrawing().Entities().size());
    std::printf("  interpret %.3f / %.3f\n", Wall(t0, t1), Cpu(t0, t1));
    std::printf("  svg       %.3f / %.3f  (%zu bytes)\n", Wall(t1, t2), Cpu(t1, t2), svg.size());
    std::printf("  dxf       %.3f / %.3f  (%zu bytes)\n", Wall(t2, t3), Cpu(t2, t3), dxf.size());
    std::printf("  total     %.3f / %.3f\n", Wall(t0, t3), total);
    if (cad.GetDrawing().Entities().size() != static_cast<size_t>(kCommands) || !cad.IsIdle()) {
        std::printf("cadhost_bench: the commands did not all draw\n");
        return 1;
    }
#ifndef NDEBUG
    std::printf("  (not an optimised build)\n");
#endif
    return 0;
}
