// The face section (面断面図) of every foundation type through the plot run: the
// exact sends of the two legs, c on the left and d on the right ("c脚 - d脚").
// The right leg of the M foundation is the one worked through by hand: anchor at
// (4350, -3000), slab from 2850 to 5850 and from -3500 to -2000, pillar top at
// level 500, blinding layer down to -3600, bed to -3800.
#include <gtest/gtest.h>

#include "section_run.h"

namespace {

using foundation_test::SectionCase;
using foundation_test::Trace;

// Every type starts with the same anchor and stub lines: the left leg's, then the right leg's.
const Trace kStubLines{
    u"<wait 80>",
    u"_Line\r-3570,-3000\r-5130,-3000\r\r_Line\r-4350,-3000\r-3800,2500\r\r",
    u"<wait 80>",
    u"_Line\r3570,-3000\r5130,-3000\r\r_Line\r4350,-3000\r3800,2500\r\r",
};

// M and MR (L and MRK) differ only in plan: their sections are the same.
const Trace kFlatSlab{
    u"<wait 80>",
    u"_PLine\r-5850,-3500\r-2850,-3500\r-2850,-2000\r-3750,-2000\r-3500,500\r-4500,500\r-4750,-2000\r-5850,-2000\r-5850,-3500\r\r",
    u"<wait 80>",
    u"_Rectang\r-5950,-3500\r-2750,-3600\r_Rectang\r-5950,-3600\r-2750,-3800\r",
    u"<wait 80>",
    u"_PLine\r5850,-3500\r2850,-3500\r2850,-2000\r3750,-2000\r3500,500\r4500,500\r4750,-2000\r5850,-2000\r5850,-3500\r\r",
    u"<wait 80>",
    u"_Rectang\r5950,-3500\r2750,-3600\r_Rectang\r5950,-3600\r2750,-3800\r",
};

// Types L and MRK (3 and 4), for which SectionTower sets L2 to 2. The slab top narrows to 2000
// wide, from 3350 to 5350 on the right leg. Each side rises 500 straight up from the base at
// -3500, then slopes 500 inward to -2000. The pillar part and the blinding and bed rectangles are
// the same as in kFlatSlab.
const Trace kSlopedSlab{
    u"<wait 80>",
    u"_PLine\r-5850,-3500\r-2850,-3500\r-2850,-3000\r-3350,-2000\r-3750,-2000\r-3500,500\r-4500,500\r-4750,-2000\r-5350,-2000\r-5850,-3000\r-5850,-3500\r\r",
    u"<wait 80>",
    u"_Rectang\r-5950,-3500\r-2750,-3600\r_Rectang\r-5950,-3600\r-2750,-3800\r",
    u"<wait 80>",
    u"_PLine\r5850,-3500\r2850,-3500\r2850,-3000\r3350,-2000\r3750,-2000\r3500,500\r4500,500\r4750,-2000\r5350,-2000\r5850,-3000\r5850,-3500\r\r",
    u"<wait 80>",
    u"_Rectang\r5950,-3500\r2750,-3600\r_Rectang\r5950,-3600\r2750,-3800\r",
};

// Each case pairs a type with the sends expected after kStubLines. The name only labels the
// generated test.
class FaceSection : public ::testing::TestWithParam<SectionCase> {};

// View kind 3 with choice 3 is the c - d section. PlotSectionOf compares only the sends between
// the marked insertion point and the restore, so the capture and restore sends are never checked
// here.
TEST_P(FaceSection, SendsBothLegs) {
    EXPECT_EQ(foundation_test::PlotSectionOf(GetParam().type, 3, 3),
              foundation_test::Joined(kStubLines, GetParam().sends));
}

// Deep shafts (5 and 6): each leg's joint line at -5000 is drawn alone in DASHED at scale 20.
// ByLayer at scale 1 returns before the outline, which runs from the joint round the pillar down
// to -8000 (type 5) or -7000 (type 6). Type 6 also draws a 1000 square block on the joint, 500
// outward of the anchor, labelled EPS, 400 high, at 540 left of the anchor. Single pile (7): the
// footing outline leaves a 1000 gap. The pile rectangle runs from 100 inside the footing to 12000
// below its base. It is dimensioned vertically at ±3000, then horizontally at 2000 under the Φ
// prefix.
INSTANTIATE_TEST_SUITE_P(
    Types,
    FaceSection,
    ::testing::Values(
        SectionCase{"M", 1, kFlatSlab},
        SectionCase{"MR", 2, kFlatSlab},
        SectionCase{"L", 3, kSlopedSlab},
        SectionCase{"MRK", 4, kSlopedSlab},
        SectionCase{"DeepShaft", 5,
                    {
                        u"CELTYPE\rDASHED\r",
                        u"<wait 80>",
                        u"CELTSCALE\r20\r",
                        u"<wait 80>",
                        u"<wait 80>",
                        u"_Line\r-5850,-5000\r-2850,-5000\r\r",
                        u"CELTYPE\rByLayer\r",
                        u"<wait 80>",
                        u"CELTSCALE\r1\r",
                        u"<wait 80>",
                        u"<wait 80>",
                        u"_PLine\r-2850,-5000\r-2850,-2000\r-3750,-2000\r-3500,500\r-4500,500\r-4750,-2000\r-5850,-2000\r-5850,-5000\r-5850,-8000\r-2850,-8000\r-2850,-5000\r\r",
                        u"CELTYPE\rDASHED\r",
                        u"<wait 80>",
                        u"CELTSCALE\r20\r",
                        u"<wait 80>",
                        u"_Line\r5850,-5000\r2850,-5000\r\r",
                        u"CELTYPE\rByLayer\r",
                        u"<wait 80>",
                        u"CELTSCALE\r1\r",
                        u"<wait 80>",
                        u"<wait 80>",
                        u"_PLine\r2850,-5000\r2850,-2000\r3750,-2000\r3500,500\r4500,500\r4750,-2000\r5850,-2000\r5850,-5000\r5850,-8000\r2850,-8000\r2850,-5000\r\r",
                    }},
        SectionCase{"DeepShaftWithEps", 6,
                    {
                        u"CELTYPE\rDASHED\r",
                        u"<wait 80>",
                        u"CELTSCALE\r20\r",
                        u"<wait 80>",
                        u"<wait 80>",
                        u"_Line\r-5850,-5000\r-2850,-5000\r\r",
                        u"CELTYPE\rByLayer\r",
                        u"<wait 80>",
                        u"CELTSCALE\r1\r",
                        u"<wait 80>",
                        u"<wait 80>",
                        u"_PLine\r-2850,-5000\r-2850,-2000\r-3750,-2000\r-3500,500\r-4500,500\r-4750,-2000\r-5850,-2000\r-5850,-5000\r-5850,-7000\r-2850,-7000\r-2850,-5000\r\r",
                        u"_Rectang\r-5350,-4500\r-4350,-5500\r",
                        u"-TEXT\r-4890,-5000\r400\r0\rEPS\r",
                        u"CELTYPE\rDASHED\r",
                        u"<wait 80>",
                        u"CELTSCALE\r20\r",
                        u"<wait 80>",
                        u"_Line\r5850,-5000\r2850,-5000\r\r",
                        u"CELTYPE\rByLayer\r",
                        u"<wait 80>",
                        u"CELTSCALE\r1\r",
                        u"<wait 80>",
                        u"<wait 80>",
                        u"_PLine\r2850,-5000\r2850,-2000\r3750,-2000\r3500,500\r4500,500\r4750,-2000\r5850,-2000\r5850,-5000\r5850,-7000\r2850,-7000\r2850,-5000\r\r",
                        u"_Rectang\r5350,-4500\r4350,-5500\r",
                        u"-TEXT\r3810,-5000\r400\r0\rEPS\r",
                    }},
        SectionCase{"SinglePile", 7,
                    {
                        u"<wait 80>",
                        u"_PLine\r-3850,-3500\r-2850,-3500\r-2850,-2000\r-3750,-2000\r-3500,500\r-4500,500\r-4750,-2000\r-5850,-2000\r-5850,-3500\r-4850,-3500\r\r_Rectang\r-4850,-3400\r-3850,-15500\r",
                        u"<wait 80>",
                        u"_Rectang\r-5950,-3500\r-4850,-3600\r_Rectang\r-3850,-3500\r-2750,-3600\r_Rectang\r-5950,-3600\r-4850,-3800\r_Rectang\r-3850,-3600\r-2750,-3800\r",
                        u"<wait 80>",
                        u"_PLine\r3850,-3500\r2850,-3500\r2850,-2000\r3750,-2000\r3500,500\r4500,500\r4750,-2000\r5850,-2000\r5850,-3500\r4850,-3500\r\r_Rectang\r4850,-3400\r3850,-15500\r",
                        u"<wait 80>",
                        u"_Rectang\r5950,-3500\r4850,-3600\r_Rectang\r3850,-3500\r2750,-3600\r_Rectang\r5950,-3600\r4850,-3800\r_Rectang\r3850,-3600\r2750,-3800\r",
                        u"DIMLINEAR\r-5850,-3500\r-4850,-15500\rV\r-3000\r",
                        u"DIMLINEAR\r5850,-3500\r4850,-15500\rV\r3000\r",
                        u"<wait 80>",
                        u"DIMPOST\rΦ<>\r",
                        u"<wait 80>",
                        u"DIMLINEAR\r-4850,-15500\r-3850,-15500\rH\r2000\r",
                        u"<wait 80>",
                        u"DIMLINEAR\r4850,-15500\r3850,-15500\rH\r2000\r",
                        u"<wait 80>",
                        u"DIMPOST\r<>\r",
                    }}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.name; });

}  // namespace
