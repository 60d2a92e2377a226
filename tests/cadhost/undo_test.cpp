// U and UNDO: what one step is, what a group makes of many, what comes back (the
// objects, the settings, the layers, the linetypes, the view), the edges (U in an
// open group, End with no group, nothing left), and the exports afterwards.
#include <gtest/gtest.h>

#include "cadhost/core/text_util.h"
#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

// The live objects in creation order: a point by its x, a line as "line".
std::string Drawn(const core::Drawing& drawing) {
    std::string drawn;
    for (const auto& e : drawing.Entities()) {
        if (e.erased) {
            continue;
        }
        const auto* p = std::get_if<core::PointShape>(&e.shape);
        drawn += (drawn.empty() ? "" : " ") + (p ? U8(core::FormatTrimmed(p->at.x, 4)) : std::string("line"));
    }
    return drawn;
}

struct UndoCase {
    const char* name;
    std::u16string stream;
    const char* drawn;         // what is left
    const char16_t* layer;     // the current layer then
    std::size_t layers;        // how many layers there are
    const char16_t* linetype;  // the current linetype
    std::size_t linetypes;     // how many are loaded (3 built in)
    const char16_t* lastLine;  // the history's last line
};

constexpr char16_t kNothing[] = u"元に戻す操作はありません。";
constexpr char16_t kNoGroup[] = u"終了するグループがありません。グループは UNDO の 開始(BE) で始めます。";

// clang-format off
const UndoCase kCases[] = {
    {"U takes back the last command", u"_POINT\r1,1\r_POINT\r2,2\r_U\r", "1", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: POINT"},
    {"an alias is named by the command's name", u"l\r0,0\r1,1\r\r_U\r", "", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: LINE"},
    {"a group is one step", u"_UNDO\r_BEgin\r_POINT\r1,1\r-LAYER\rM\rA\r\r_POINT\r2,2\r_UNDO\r_End\r_U\r", "",
     u"0", 1, u"ByLayer", 3, u"元に戻しました: グループ (コマンド 3 個)"},
    {"a group takes its commands back as one", u"_POINT\r1,1\r_UNDO\rBE\r_POINT\r2,2\r_POINT\r3,3\r_UNDO\rE\r_U\r",
     "1", u"0", 1, u"ByLayer", 3, u"元に戻しました: グループ (コマンド 2 個)"},
    {"the current setting comes back, and the linetype it loaded goes",
     u"-LAYER\rM\rA\r\rCELTYPE\rDASHED\r_U\r", "", u"A", 2, u"ByLayer", 3, u"元に戻しました: CELTYPE"},
    {"a layer made goes with its step", u"-LAYER\rM\rA\r\rCELTYPE\rDASHED\r_U\r_U\r", "", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: LAYER"},
    {"a new layer alone is a step", u"_POINT\r1,1\r-LAYER\rN\rB\r\r_U\r", "1", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: LAYER"},
    {"a linetype loaded alone is a step", u"_POINT\r1,1\r-LINETYPE\rL\rHIDDEN\r\r_U\r", "1", u"0", 1, u"ByLayer",
     3, u"元に戻しました: LINETYPE"},
    {"queries are no step", u"_POINT\r1,1\r_ID\r5,5\rCOPYHIST\r-LAYER\r?\r\r\r_U\r", "", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: POINT"},
    {"a command that changes nothing is no step", u"_POINT\r1,1\rCELTYPE\rByLayer\r_U\r", "", u"0", 1, u"ByLayer",
     3, u"元に戻しました: POINT"},
    {"LINE's own U stays inside LINE", u"_LINE\r0,0\r1,1\r2,2\rU\r\r_U\r", "", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: LINE"},
    {"U with nothing to take back says so", u"_U\r", "", u"0", 1, u"ByLayer", 3, kNothing},
    {"UNDO takes a number of steps", u"_POINT\r1,1\r_POINT\r2,2\r_POINT\r3,3\r_UNDO\r2\r", "1", u"0", 1,
     u"ByLayer", 3, u"元に戻しました: POINT"},
    {"UNDO Enter takes one step", u"_POINT\r1,1\r_POINT\r2,2\r-UNDO\r\r", "1", u"0", 1, u"ByLayer", 3,
     u"元に戻しました: POINT"},
    {"UNDO of more steps than there are stops at the start", u"_POINT\r1,1\r_UNDO\r5\r", "", u"0", 1, u"ByLayer", 3,
     kNothing},
    {"End with no group open is reported", u"_POINT\r1,1\r_UNDO\r_End\r", "1", u"0", 1, u"ByLayer", 3, kNoGroup},
    {"U in an open group takes back the group so far and ends it",
     u"_POINT\r1,1\r_UNDO\rBE\r_POINT\r2,2\r_POINT\r3,3\r_U\r_POINT\r4,4\r_UNDO\rE\r", "1 4", u"0", 1,
     u"ByLayer", 3, kNoGroup},
    {"U in a group that changed nothing takes back the step before it", u"_POINT\r1,1\r_UNDO\rBE\r_U\r", "", u"0",
     1, u"ByLayer", 3, u"元に戻しました: POINT"},
    {"BEgin in an open group ends that group", u"_UNDO\rBE\r_POINT\r1,1\r_UNDO\rBE\r_POINT\r2,2\r_UNDO\rE\r_U\r",
     "1", u"0", 1, u"ByLayer", 3, u"元に戻しました: グループ (コマンド 1 個)"},
    {"a bad answer to UNDO is reported and the batch goes on", u"_UNDO\rX\r_POINT\r1,1\r", "1", u"0", 1,
     u"ByLayer", 3, u"点の位置を指定: 1,1"},
    {"a count that is not positive is reported", u"_POINT\r1,1\r_UNDO\r0\r", "1", u"0", 1, u"ByLayer", 3,
     u"値は正で 0 以外でなければなりません。"},
};
// clang-format on

TEST(UndoTest, Cases) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Host host;
        host.Send(c.stream);
        const core::Drawing& d = host.Drawing();
        EXPECT_EQ(Drawn(d), c.drawn);
        EXPECT_EQ(U8(d.Current().layer), U8(c.layer));
        EXPECT_EQ(d.Layers().size(), c.layers);
        EXPECT_EQ(U8(d.Current().linetype), U8(c.linetype));
        EXPECT_EQ(d.LoadedLinetypes().size(), c.linetypes);
        EXPECT_EQ(U8(host.cad.GetHistory().LastLine()), U8(c.lastLine));
        EXPECT_TRUE(host.cad.IsIdle());
    }
}

TEST(UndoTest, TheViewComesBack) {
    Host host;
    host.Send(u"_POINT\r1,1\r_ZOOM\rW\r0,0\r10,10\r");
    ASSERT_TRUE(host.Drawing().CurrentView().valid);
    host.Send(u"_U\r");
    EXPECT_FALSE(host.Drawing().CurrentView().valid);
    EXPECT_EQ(U8(host.cad.GetHistory().LastLine()), U8(u"元に戻しました: ZOOM"));
}

// The objects made after a U take the numbers of those taken back, and the exports
// show the drawing as if the steps taken back had never been made.
TEST(UndoTest, ExportsShowTheDrawingWithoutWhatWasTakenBack) {
    Host undone;
    undone.Send(u"_POINT\r1,1\r-LAYER\rM\r外形\r\r-COLOR\r1\r_LINE\r0,0\r5,5\r\r_PLINE\r0,0\r1,0\r1,1\r\r");
    undone.Send(u"_U\r_U\r_U\r_U\r-TEXT\r2,2\r2.5\r0\r残る文字\r");
    Host plain;
    plain.Send(u"_POINT\r1,1\r-TEXT\r2,2\r2.5\r0\r残る文字\r");
    EXPECT_EQ(exporting::WriteSvg(undone.Drawing()), exporting::WriteSvg(plain.Drawing()));
    EXPECT_EQ(exporting::WriteDxf(undone.Drawing()), exporting::WriteDxf(plain.Drawing()));
    EXPECT_EQ(undone.Drawing().Entities().back().number, 2);
}

// A step costs an object count and the small settings: the layer and linetype
// tables are shared between states while they do not change.
TEST(UndoTest, StatesShareTablesThatDidNotChange) {
    Host host;
    host.Send(u"-LAYER\rM\rA\r\r");
    const core::DrawingState before = host.Drawing().Capture();
    host.Send(u"_POINT\r1,1\r-COLOR\r1\r");
    const core::DrawingState after = host.Drawing().Capture();
    EXPECT_EQ(before.layers.get(), after.layers.get());
    EXPECT_EQ(before.linetypes.get(), after.linetypes.get());
    host.Send(u"-LAYER\rM\rB\r\r");
    EXPECT_NE(host.Drawing().Capture().layers.get(), after.layers.get());
}

// Only the newest steps are kept: at most so many, and at most so many table rows
// between them (a table shared with the step before counts once).
TEST(UndoTest, OnlyTheNewestStepsAreKept) {
    core::Limits fewSteps;
    fewSteps.maxUndoSteps = 3;
    Host points(fewSteps);
    points.Send(u"_POINT\r1,1\r_POINT\r2,2\r_POINT\r3,3\r_POINT\r4,4\r_POINT\r5,5\r");
    EXPECT_EQ(points.cad.Undo().Steps(), 3u);
    points.Send(u"_U\r_U\r_U\r_U\r");
    EXPECT_EQ(Drawn(points.Drawing()), "1 2");
    EXPECT_EQ(U8(points.cad.GetHistory().LastLine()), U8(kNothing));

    // Each step holds the layer table before it, one row longer each time (and the
    // three linetypes once): 4, 2, 3, … 8 rows, of which 20 are kept.
    core::Limits fewRows;
    fewRows.maxUndoTableRows = 20;
    Host layers(fewRows);
    for (int i = 1; i <= 8; ++i) {
        layers.Send(u"-LAYER\rN\rL" + core::Ascii(std::to_string(i)) + u"\r\r");
    }
    EXPECT_EQ(layers.cad.Undo().Steps(), 2u);
    layers.Send(u"_U\r_U\r_U\r");
    EXPECT_EQ(layers.Drawing().Layers().size(), 7u);
    EXPECT_EQ(U8(layers.cad.GetHistory().LastLine()), U8(kNothing));
}

// A drawing action of thousands of commands in one group goes back in one U.
TEST(UndoTest, AGroupOfThousandsOfCommandsIsOneStep) {
    Host host;
    std::u16string stream = u"_UNDO\r_BEgin\r";
    for (int i = 0; i < 6000; ++i) {
        stream += u"_POINT\r" + core::Ascii(std::to_string(i)) + u",0\r";
    }
    host.Send(stream + u"_UNDO\r_End\r");
    ASSERT_EQ(host.Drawing().LiveCount(), 6000u);
    EXPECT_EQ(host.cad.Undo().Steps(), 1u);
    host.Send(u"_U\r");
    EXPECT_EQ(host.Drawing().LiveCount(), 0u);
    EXPECT_EQ(U8(host.cad.GetHistory().LastLine()), U8(u"元に戻しました: グループ (コマンド 6000 個)"));
}

}  // namespace
}  // namespace cadhost::test
