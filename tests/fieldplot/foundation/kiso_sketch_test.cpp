// The sketches name every dimension the type's boxes ask for, and the box table
// gives each type its rows.
#include "fieldplot/foundation/kiso_sketch.h"

#include <gtest/gtest.h>

#include <set>

#include "fieldplot/foundation/kiso_boxes.h"

namespace {

// Keeps only the TextOut texts. Collecting them in a set drops duplicates and order, so a name
// drawn twice or in any place still counts once.
std::set<std::u16string> Names(const ui::Canvas& canvas) {
    std::set<std::u16string> out;
    for (const ui::CanvasOp& op : canvas.Ops()) {
        if (op.kind == ui::CanvasOpKind::TextOut) {
            out.insert(op.text);
        }
    }
    return out;
}

// One row of the table: a foundation type number and the dimension names its sketch must show.
struct SketchCase {
    int type;
    std::set<std::u16string> names;
};

class FoundationSketch : public ::testing::TestWithParam<SketchCase> {};

// Extra texts on the canvas do not fail the test; only a missing name does. GL is required for
// every type on top of the row's names.
TEST_P(FoundationSketch, EveryDimensionIsNamed) {
    ui::HeadlessTextMetrics metrics;
    ui::Canvas canvas(metrics);
    fieldplot::SketchFoundation(canvas, GetParam().type);
    const std::set<std::u16string> drawn = Names(canvas);
    for (const std::u16string& name : GetParam().names) {
        EXPECT_TRUE(drawn.count(name)) << "type " << GetParam().type << " misses a name";
    }
    EXPECT_TRUE(drawn.count(u"GL"));
}

// Types 1 and 2 share a name list, as do 3 and 4. Only type 6 asks for L3 and EPS.
INSTANTIATE_TEST_SUITE_P(
    Types,
    FoundationSketch,
    ::testing::Values(SketchCase{1, {u"R1", u"R2", u"L", u"H1", u"H2", u"H3", u"H4"}},
                      SketchCase{2, {u"R1", u"R2", u"L", u"H1", u"H2", u"H3", u"H4"}},
                      SketchCase{3, {u"R1", u"R2", u"L1", u"L2", u"H1", u"H2", u"H3", u"H4"}},
                      SketchCase{4, {u"R1", u"R2", u"L1", u"L2", u"H1", u"H2", u"H3", u"H4"}},
                      SketchCase{5, {u"R1", u"R2", u"L", u"H1", u"H2", u"H3", u"H4", u"H5"}},
                      SketchCase{6, {u"R1", u"R2", u"L1", u"L2", u"L3", u"EPS", u"H1", u"H2", u"H3", u"H4", u"H5",
                                     u"H6", u"H7"}},
                      SketchCase{7, {u"R1", u"R2", u"L1", u"L2", u"H1", u"H2", u"H3", u"H4", u"H5", u"H6"}}));

TEST(TowerSketch, NamesTheTowerDimensions) {
    ui::HeadlessTextMetrics metrics;
    ui::Canvas canvas(metrics);
    fieldplot::SketchTower(canvas);
    const std::set<std::u16string> drawn = Names(canvas);
    for (const char16_t* name : {u"L1（ベンド）", u"L2（根開き）", u"H"}) {
        EXPECT_TRUE(drawn.count(name));
    }
}

// The rows of each type, as their labels read.
TEST(KisoBoxes, LabelsPerType) {
    // Each label is followed by '|', so the string fixes the number of boxes too: type 1 gives the
    // five shared rows plus L and H1 to H4, ten boxes.
    auto labels = [](int type) {
        std::u16string all;
        for (int box = 1; box <= fieldplot::BoxCount(type); ++box) {
            all += fieldplot::BoxLabel(type, box) + u"|";
        }
        return all;
    };
    // The five rows every type starts with; a single L is written with a leading space.
    const std::u16string head = u"FL =|片継 =|ポスト継 =|R1 =|R2 =|";
    EXPECT_EQ(labels(1), head + u" L =|H1 =|H2 =|H3 =|H4 =|");
    EXPECT_EQ(labels(2), labels(1));
    EXPECT_EQ(labels(3), head + u"L1 =|L2 =|H1 =|H2 =|H3 =|H4 =|");
    EXPECT_EQ(labels(4), labels(3));
    EXPECT_EQ(labels(5), head + u" L =|H1 =|H2 =|H3 =|H4 =|H5 =|");
    EXPECT_EQ(labels(6), head + u"L1 =|L2 =|L3 =|H1 =|H2 =|H3 =|H4 =|H5 =|H6 =|H7 =|");
    EXPECT_EQ(labels(7), head + u"L1 =|L2 =|H1 =|H2 =|H3 =|H4 =|H5 =|H6 =|");
}

// For type 6 the boxes run FL, 片継, ポスト継, R1, R2 (1 to 5), L1 to L3 (6 to 8), H1 to H7 (9 to 15).
// So box 7 is L2, box 8 is L3 and box 15 is H7, written into Legs[2].
TEST(KisoBoxes, ValuesLandInTheirFields) {
    fieldplot::FoundationInput in;
    in.FoundationType = 6;
    fieldplot::BoxValue(in, 2, 1) = 1.5;
    fieldplot::BoxValue(in, 2, 7) = 0.7;
    fieldplot::BoxValue(in, 2, 8) = 0.8;
    fieldplot::BoxValue(in, 2, 15) = 7.5;
    EXPECT_EQ(in.FL, 1.5);
    EXPECT_EQ(in.Legs[2].L2, 0.7);
    EXPECT_EQ(in.Legs[2].L3, 0.8);
    EXPECT_EQ(in.Legs[2].H[7], 7.5);
    in.FoundationType = 1;
    // Type 1 has ten boxes, so box 11 is out of range.
    EXPECT_THROW((void)fieldplot::BoxValue(in, 1, 11), std::out_of_range);
}

}  // namespace
