// A CAD that takes time: inputs arriving at given moments, the drawing and the
// command line as they stand when the CAD is looked at, and what a CAD given the
// time makes of it in the end.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "cadhost/core/text_util.h"
#include "cadhost/core/timed_input.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using core::TimedInput;
using core::TimingOptions;

// The live objects of the drawing in creation order: a point by its x, other
// objects by their kind ("1 pline 3").
std::string PointsDrawn(const core::Drawing& drawing) {
    std::string drawn;
    for (const auto& e : drawing.Entities()) {
        if (e.erased) {
            continue;
        }
        const auto* p = std::get_if<core::PointShape>(&e.shape);
        drawn += (drawn.empty() ? "" : " ") + (p ? U8(core::FormatTrimmed(p->at.x, 4)) : std::string("pline"));
    }
    return drawn;
}

struct Arrival {
    long long at;
    std::u16string text;
};

struct TimingCase {
    const char* name;
    TimingOptions options;
    std::vector<Arrival> arrivals;
    long long lookAt;          // when the CAD is looked at after the last arrival
    const char* drawnThen;     // points drawn by then
    const char16_t* lineThen;  // its command line then
    const char* drawnAtEnd;    // once everything queued has run
    std::size_t dropped;
};

constexpr char16_t kIdle[] = u"コマンド: ";
constexpr char16_t kPointPrompt[] = u"点の位置を指定: ";
constexpr TimingOptions kInstant{};
constexpr TimingOptions kBusy100{100, false};
constexpr TimingOptions kDrop100{100, true};

// clang-format off
const TimingCase kCases[] = {
    {"no busy time: all at once", kInstant, {{0, u"_POINT\r1,1\r_POINT\r2,2\r"}}, 0, "1 2", kIdle, "1 2", 0},
    {"the second command of one input waits", kBusy100, {{0, u"_POINT\r1,1\r_POINT\r2,2\r"}}, 99, "1",
     kPointPrompt, "1 2", 0},
    {"it runs once the busy time has passed", kBusy100, {{0, u"_POINT\r1,1\r_POINT\r2,2\r"}}, 100, "1 2",
     kPointPrompt, "1 2", 0},
    {"idle again after the last busy time", kBusy100, {{0, u"_POINT\r1,1\r_POINT\r2,2\r"}}, 200, "1 2", kIdle,
     "1 2", 0},
    {"queued inputs keep their order", kBusy100,
     {{0, u"_POINT\r1,1\r"}, {10, u"_POINT\r2,2\r"}, {20, u"_POINT\r3,3\r"}}, 150, "1 2", kPointPrompt, "1 2 3",
     0},
    {"busy time runs from the command's start, however late it is looked at", kBusy100,
     {{0, u"_POINT\r1,1\r"}, {10, u"_POINT\r2,2\r"}, {20, u"_POINT\r3,3\r"}}, 200, "1 2 3", kPointPrompt,
     "1 2 3", 0},
    {"answers that end no command cost nothing", kBusy100,
     {{0, u"_PLINE\r0,0\r"}, {10, u"5,0\r"}, {20, u"5,5\r"}, {30, u"\r_POINT\r1,1\r"}}, 30, "pline",
     u"次の点を指定 または [円弧(A)/閉じる(C)/半幅(H)/長さ(L)/元に戻す(U)/幅(W)]: ", "pline 1", 0},
    {"an open command shows its own prompt", kBusy100, {{0, u"_POINT\r1,1\r_LINE\r0,0\r"}}, 100, "1",
     u"次の点を指定 または [元に戻す(U)]: ", "1", 0},
    {"input arriving while busy is dropped whole", kDrop100,
     {{0, u"_POINT\r1,1\r"}, {50, u"_POINT\r2,2\r_POINT\r3,3\r"}, {100, u"_POINT\r4,4\r"}}, 100, "1 4",
     kPointPrompt, "1 4", 1},
    {"the rest of an input taken is kept", kDrop100, {{0, u"_POINT\r1,1\r_POINT\r2,2\r"}, {150, u"_POINT\r3,3\r"}},
     150, "1 2", kPointPrompt, "1 2", 1},
    {"without dropping, the same input waits", kBusy100,
     {{0, u"_POINT\r1,1\r"}, {50, u"_POINT\r2,2\r_POINT\r3,3\r"}, {100, u"_POINT\r4,4\r"}}, 100, "1 2",
     kPointPrompt, "1 2 3 4", 0},
    {"an Escape that cancels a command ends it", kBusy100, {{0, u"_LINE\r0,0\r\x1b_POINT\r1,1\r"}}, 50, "",
     u"次の点を指定 または [元に戻す(U)]: ", "1", 0},
};
// clang-format on

TEST(TimedInputTest, Cases) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Host host;
        TimedInput timed(host.cad, c.options);
        std::size_t taken = 0;
        for (const auto& a : c.arrivals) {
            taken += timed.Arrive(a.text, a.at) ? 1 : 0;
        }
        timed.CatchUp(c.lookAt);
        EXPECT_EQ(PointsDrawn(host.Drawing()), c.drawnThen);
        EXPECT_EQ(U8(timed.CommandLineText()), U8(c.lineThen));
        EXPECT_EQ(timed.Busy(), std::u16string_view(c.lineThen) != kIdle && host.cad.IsIdle());
        timed.RunQueued();
        EXPECT_EQ(PointsDrawn(host.Drawing()), c.drawnAtEnd);
        EXPECT_EQ(timed.Dropped(), c.dropped);
        EXPECT_EQ(taken + timed.Dropped(), c.arrivals.size());
        EXPECT_EQ(timed.Queued(), 0u);
    }
}

// A picked point that ends ID ends a command as an Enter does.
TEST(TimedInputTest, APickThatEndsACommandStartsTheBusyTime) {
    Host host;
    host.picks.QueuePoint(5, 5);
    TimedInput timed(host.cad, kBusy100);
    timed.Arrive(u"_ID\r", 0);
    timed.Arrive(u"_POINT\r1,1\r", 10);
    EXPECT_EQ(timed.FreeAt(), 100);
    EXPECT_EQ(PointsDrawn(host.Drawing()), "");
    EXPECT_EQ(U8(timed.CommandLineText()), U8(u"点を指定: "));
    timed.CatchUp(100);
    EXPECT_EQ(PointsDrawn(host.Drawing()), "1");
    EXPECT_EQ(timed.FreeAt(), 200);
}

// With no busy time, the host does exactly what direct input does, wherever the
// stream is cut into inputs.
TEST(TimedInputTest, NoBusyTimeIsDirectInput) {
    const std::u16string stream =
        u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r100,-250\r100\r\rNo.1\r_PLine\r0,0\r10,0\r10,10\r\r"
        u"_CIRCLE\r5,5\rD\r4\r_arc\r0,0\r5,5\r10,0\r_LINE\r0,0\r3,3\r\x1b_ID\r_POINT\r1,1\r";
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        Host direct;
        direct.picks.QueuePoint(7, 7);
        direct.Send(stream.substr(0, cut));
        direct.Send(stream.substr(cut));
        Host timedHost;
        timedHost.picks.QueuePoint(7, 7);
        TimedInput timed(timedHost.cad);
        timed.Arrive(stream.substr(0, cut), 0);
        timed.Arrive(stream.substr(cut), 0);
        ASSERT_EQ(timedHost.History(), direct.History()) << "cut at " << cut;
        ASSERT_EQ(timedHost.Drawing().Entities().size(), direct.Drawing().Entities().size()) << "cut at " << cut;
        EXPECT_FALSE(timed.Busy());
        EXPECT_EQ(timed.CommandLineText(), direct.cad.CommandLineText());
    }
}

TEST(TimedInputTest, BusyTimeIsKeptWithinItsBounds) {
    Host host;
    TimedInput timed(host.cad, {-5, false});
    EXPECT_EQ(timed.Options().busyMs, 0);
    timed.SetOptions({core::kMaxBusyMs + 1, true});
    EXPECT_EQ(timed.Options().busyMs, core::kMaxBusyMs);
    EXPECT_TRUE(timed.Options().dropWhileBusy);
}

}  // namespace
}  // namespace cadhost::test
