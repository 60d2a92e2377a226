// The section views beyond the table of types: which legs a section draws, the
// long pile with its break, a scale at which the fixed lengths do not follow, and
// what the stand-in host draws from the sends.
#include <gtest/gtest.h>

#include <variant>

#include "fieldplot/foundation/section_views.h"
#include "platform/text.h"
#include "section_run.h"

namespace {

using foundation_test::RunFixture;
using foundation_test::SectionSends;
using foundation_test::SectionTower;
using foundation_test::Trace;
namespace core = cadhost::core;

struct PairCase {
    int choice;
    int viewKind;
    std::u16string leftAnchorLine;
    std::u16string rightAnchorLine;
};

class SectionLegPairs : public ::testing::TestWithParam<PairCase> {};

// Legs a … d stand K = 0, 1, 2, 3 m lower: each anchor line shows its leg by its
// depth (3000 + 1000 K) and its distance from the centre (4350 + 100 K, √2 times
// that in the diagonal section).
TEST_P(SectionLegPairs, LeftAndRightLegOfTheChoice) {
    fieldplot::FoundationInput in = SectionTower(1, GetParam().viewKind, GetParam().choice);
    for (int leg = 1; leg <= 4; ++leg) {
        in.Legs[static_cast<size_t>(leg)].Katatsugi = leg - 1;
    }
    RunFixture f;
    f.Plot(in, 0, 0, fieldplot::FoundationSections());
    const Trace sends = SectionSends(f.Trace());
    ASSERT_GE(sends.size(), 4u);
    EXPECT_TRUE(sends[1].starts_with(GetParam().leftAnchorLine)) << platform::ToUtf8(sends[1]);
    EXPECT_TRUE(sends[3].starts_with(GetParam().rightAnchorLine)) << platform::ToUtf8(sends[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Choices,
    SectionLegPairs,
    ::testing::Values(
        // "c脚 - a脚": c (K 2) left, a (K 0) right
        PairCase{1, 2, u"_Line\r-5331.58513014657,-5000\r-7537.7582874486,-5000\r\r",
                 u"_Line\r5048.74241767195,-3000\r7254.91557497398,-3000\r\r"},
        // "b脚 - d脚": b (K 1), d (K 3)
        PairCase{2, 2, u"_Line\r-5190.16377390926,-4000\r-7396.33693121129,-4000\r\r",
                 u"_Line\r5473.00648638388,-6000\r7679.17964368591,-6000\r\r"},
        PairCase{3, 3, u"_Line\r-3770,-5000\r-5330,-5000\r\r", u"_Line\r3870,-6000\r5430,-6000\r\r"},  // c - d
        PairCase{4, 3, u"_Line\r-3670,-4000\r-5230,-4000\r\r", u"_Line\r3570,-3000\r5130,-3000\r\r"},  // b - a
        PairCase{5, 3, u"_Line\r-3670,-4000\r-5230,-4000\r\r", u"_Line\r3770,-5000\r5330,-5000\r\r"},  // b - c
        PairCase{6, 3, u"_Line\r-3570,-3000\r-5130,-3000\r\r", u"_Line\r3870,-6000\r5430,-6000\r\r"}));  // a - d

fieldplot::FoundationInput PileOf(double metres, double scale) {
    fieldplot::FoundationInput in = SectionTower(7, 3, 3);
    in.Scale = scale;
    for (auto& leg : in.Legs) {
        leg.H[6] = metres;
    }
    return in;
}

// 25 m at full size is longer than the 18000 drawn: upper part to the upper break
// line 8710 below the footing, lower part from 580 further down to 18000 below it,
// six arcs; the long outline batch breaks inside an arc, which the CAD reads on.
// The length dimension spans 18000 and says 25000.
TEST(SectionPile, LongPileIsBrokenAndShowsItsFullLength) {
    RunFixture f;
    f.Plot(PileOf(25, 1), 0, 0, fieldplot::FoundationSections());
    EXPECT_EQ(SectionSends(f.Trace()),
              (Trace{
                  u"<wait 80>",
                  u"_Line\r-3570,-3000\r-5130,-3000\r\r_Line\r-4350,-3000\r-3800,2500\r\r",
                  u"<wait 80>",
                  u"_Line\r3570,-3000\r5130,-3000\r\r_Line\r4350,-3000\r3800,2500\r\r",
                  u"<wait 80>",
                  u"_PLine\r-3850,-3500\r-2850,-3500\r-2850,-2000\r-3750,-2000\r-3500,500\r-4500,500\r-4750,-2000\r-5850,-2000\r-5850,-3500\r-4850,-3500\r\r_PLine\r-4850,-12210\r-4850,-3400\r-3850,-3400\r-3850,-12210\r\r_PLine\r-4850,-12790\r-4850,-21500\r-3850,-21500\r-3850,-12790\r\r_arc\r",
                  u"<wait 80>",
                  u"-4850,-12210\r-4475,-12360\r-4350,-12210\r_arc\r-4350,-12210\r-3975,-12060\r-3850,-12210\r_arc\r-3850,-12210\r-3975,-12360\r-4350,-12210\r_arc\r-4850,-12790\r-4475,-12940\r-4350,-12790\r_arc\r-4350,-12790\r-3975,-12640\r-3850,-12790\r_arc\r-4850,-12790\r-4475,-12640\r",
                  u"<wait 80>",
                  u"-4350,-12790\r",
                  u"<wait 80>",
                  u"_Rectang\r-5950,-3500\r-4850,-3600\r_Rectang\r-3850,-3500\r-2750,-3600\r_Rectang\r-5950,-3600\r-4850,-3800\r_Rectang\r-3850,-3600\r-2750,-3800\r",
                  u"<wait 80>",
                  u"_PLine\r3850,-3500\r2850,-3500\r2850,-2000\r3750,-2000\r3500,500\r4500,500\r4750,-2000\r5850,-2000\r5850,-3500\r4850,-3500\r\r_PLine\r4850,-12210\r4850,-3400\r3850,-3400\r3850,-12210\r\r_PLine\r4850,-12790\r4850,-21500\r3850,-21500\r3850,-12790\r\r_arc\r4850,-12210\r4475,-12360\r",
                  u"<wait 80>",
                  u"4350,-12210\r_arc\r4350,-12210\r3975,-12060\r3850,-12210\r_arc\r3850,-12210\r3975,-12360\r4350,-12210\r_arc\r4850,-12790\r4475,-12940\r4350,-12790\r_arc\r4350,-12790\r3975,-12640\r3850,-12790\r_arc\r4850,-12790\r4475,-12640\r4350,-12790\r",
                  u"<wait 80>",
                  u"_Rectang\r5950,-3500\r4850,-3600\r_Rectang\r3850,-3500\r2750,-3600\r_Rectang\r5950,-3600\r4850,-3800\r_Rectang\r3850,-3600\r2750,-3800\r",
                  u"DIMLINEAR\r-5850,-3500\r-4850,-21500\rV\rT\r25000\r-3000\r",
                  u"DIMLINEAR\r5850,-3500\r4850,-21500\rV\rT\r25000\r3000\r",
                  u"<wait 80>",
                  u"DIMPOST\rΦ<>\r",
                  u"<wait 80>",
                  u"DIMLINEAR\r-4850,-21500\r-3850,-21500\rH\r2000\r",
                  u"<wait 80>",
                  u"DIMLINEAR\r4850,-21500\r3850,-21500\rH\r2000\r",
                  u"<wait 80>",
                  u"DIMPOST\r<>\r",
              }));
}

// At 1/100 the same pile is 250 units long and drawn whole; the dimension lines stay
// 3000 and 2000 away, as the fixed lengths do not scale.
TEST(SectionPile, AtOneHundredthTheLongPileIsWhole) {
    RunFixture f;
    f.Plot(PileOf(25, 100), 0, 0, fieldplot::FoundationSections());
    EXPECT_EQ(SectionSends(f.Trace()),
              (Trace{
                  u"<wait 80>",
                  u"_Line\r-35.7,-30\r-51.3,-30\r\r_Line\r-43.5,-30\r-38,25\r\r",
                  u"<wait 80>",
                  u"_Line\r35.7,-30\r51.3,-30\r\r_Line\r43.5,-30\r38,25\r\r",
                  u"<wait 80>",
                  u"_PLine\r-38.5,-35\r-28.5,-35\r-28.5,-20\r-37.5,-20\r-35,5\r-45,5\r-47.5,-20\r-58.5,-20\r-58.5,-35\r-48.5,-35\r\r_Rectang\r-48.5,-34\r-38.5,-285\r",
                  u"<wait 80>",
                  u"_Rectang\r-59.5,-35\r-48.5,-36\r_Rectang\r-38.5,-35\r-27.5,-36\r_Rectang\r-59.5,-36\r-48.5,-38\r_Rectang\r-38.5,-36\r-27.5,-38\r",
                  u"<wait 80>",
                  u"_PLine\r38.5,-35\r28.5,-35\r28.5,-20\r37.5,-20\r35,5\r45,5\r47.5,-20\r58.5,-20\r58.5,-35\r48.5,-35\r\r_Rectang\r48.5,-34\r38.5,-285\r",
                  u"<wait 80>",
                  u"_Rectang\r59.5,-35\r48.5,-36\r_Rectang\r38.5,-35\r27.5,-36\r_Rectang\r59.5,-36\r48.5,-38\r_Rectang\r38.5,-36\r27.5,-38\r",
                  u"DIMLINEAR\r-58.5,-35\r-48.5,-285\rV\r-3000\r",
                  u"DIMLINEAR\r58.5,-35\r48.5,-285\rV\r3000\r",
                  u"<wait 80>",
                  u"DIMPOST\rΦ<>\r",
                  u"<wait 80>",
                  u"DIMLINEAR\r-48.5,-285\r-38.5,-285\rH\r2000\r",
                  u"<wait 80>",
                  u"DIMLINEAR\r48.5,-285\r38.5,-285\rH\r2000\r",
                  u"<wait 80>",
                  u"DIMPOST\r<>\r",
              }));
}

template <class Shape>
std::vector<const core::Entity*> Entities(const RunFixture& f) {
    std::vector<const core::Entity*> out;
    for (const core::Entity& e : f.cad.Cad().GetDrawing().Entities()) {
        if (!e.erased && std::holds_alternative<Shape>(e.shape)) {
            out.push_back(&e);
        }
    }
    return out;
}

// What the host makes of the broken pile: per leg the outline and two pile parts
// (a rectangle too), four bed rectangles, six arcs; dimensions 25000 and Φ1000 (the
// prefix holds for the diameters only).
TEST(SectionPile, TheHostDrawsTheBrokenPileAndItsDimensions) {
    RunFixture f;
    f.Plot(PileOf(25, 1), 0, 0, fieldplot::FoundationSections());
    EXPECT_EQ(Entities<core::ArcShape>(f).size(), 12u);
    EXPECT_EQ(Entities<core::PolylineShape>(f).size(), 2u * (3 + 4));
    EXPECT_EQ(Entities<core::LineShape>(f).size(), 4u);
    std::vector<std::u16string> texts;
    for (const core::Entity* e : Entities<core::DimensionShape>(f)) {
        texts.push_back(std::get<core::DimensionShape>(e->shape).text);
    }
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"25000", u"25000", u"Φ1000", u"Φ1000"}));
}

// The joint lines alone are dashed at scale 20; the shafts, the blocks and their
// labels go back to the saved linetype at scale 1; the label is 400 high at
// 540 left of the shaft centre on both legs.
TEST(SectionDeep, OnlyTheJointLinesAreDashed) {
    RunFixture f;
    f.Plot(SectionTower(6, 3, 3), 0, 0, fieldplot::FoundationSections());
    int dashed = 0;
    for (const core::Entity* e : Entities<core::LineShape>(f)) {
        if (e->props.linetype == u"DASHED") {
            EXPECT_EQ(e->props.linetypeScale, 20);
            ++dashed;
        }
    }
    EXPECT_EQ(dashed, 2);  // of six lines: the anchor and stub lines keep the saved linetype
    for (const core::Entity* e : Entities<core::PolylineShape>(f)) {
        EXPECT_EQ(e->props.linetype, u"ByLayer");
        EXPECT_EQ(e->props.linetypeScale, 1);
    }
    const auto labels = Entities<core::TextShape>(f);
    ASSERT_EQ(labels.size(), 2u);
    const auto& left = std::get<core::TextShape>(labels[0]->shape);
    const auto& right = std::get<core::TextShape>(labels[1]->shape);
    EXPECT_EQ(left.text, u"EPS");
    EXPECT_EQ(left.height, 400);
    EXPECT_EQ(left.at.x, -4350 - 540);
    EXPECT_EQ(right.at.x, 4350 - 540);
    EXPECT_EQ(right.at.y, -3000 - 1500 - 500);
}

}  // namespace
