// The plot run around the views: what ends it early, what survives it, and how the
// section views are handed the legs of the chosen section.
#include "fieldplot/foundation/plot_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation_fixture.h"
#include "platform/conversion.h"

namespace {

using Trace = std::vector<std::u16string>;

fieldplot::FoundationInput Tower(int type) {
    fieldplot::FoundationInput in;
    in.FoundationType = type;
    in.BendWidth = 4;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    for (int leg = 1; leg <= 4; ++leg) {
        auto& g = in.Legs[static_cast<size_t>(leg)];
        g.R1 = 0.4;
        g.R2 = 0.6;
        g.L1 = 3;
        g.L2 = 1.2;
        g.H = {0, 0.5, 2, 1, 1.5, 1, 2, 0};
    }
    return in;
}

// A cancelled pick ends the run before the insertion point is marked; nothing is
// restored either, only the object snap setting has changed.
TEST(PlotRun, CancelledPickDrawsNothing) {
    foundation_test::RunFixture f;
    f.hp.transcript.Clear();
    f.cad.Picks().QueueCancel();
    EXPECT_THROW(fieldplot::PlotFoundation(f.link, Tower(1), f.point, {}), platform::ConversionError);
    EXPECT_EQ(f.Trace(), (Trace{u"_OSNAPCOORD\r2\r", u"-LAYER\r\r", u"COPYHIST\r", u"-LINETYPE\r\r", u"COPYHIST\r",
                                u"-LWEIGHT\r\r", u"COPYHIST\r", u"ID\r", u"COPYHIST\r"}));
    EXPECT_TRUE(f.cad.Cad().GetDrawing().Entities().empty());
}

// With no CAD the run reaches nothing, raises nothing, and the insertion point
// stays where the previous run put it.
TEST(PlotRun, NoCadRunsThroughQuietly) {
    foundation_test::RunFixture f;
    f.Plot(Tower(1), 300, 400);
    f.cad.Stop();
    f.hp.transcript.Clear();
    EXPECT_NO_THROW(fieldplot::PlotFoundation(f.link, Tower(2), f.point, {}));
    for (const std::u16string& event : f.Trace()) {
        EXPECT_EQ(event.rfind(u"<wait", 0), 0u) << "a send reached something";
    }
    EXPECT_TRUE(f.hp.transcript.Texts("message").empty());
    EXPECT_EQ(f.point.X, 300);
    EXPECT_EQ(f.point.Y, 400);
}

struct Call {
    std::string view;
    int left;
    int right;
    double a;
    double ix;
};

struct SectionCase {
    int type;
    int viewKind;
    int choice;
    std::vector<std::string> views;
    int left;
    int right;
};

class SectionRun : public ::testing::TestWithParam<SectionCase> {};

// The stub lines first, then the foundation of the type, both given the legs of the
// section and the quantities of the view (√2 in the diagonal section).
TEST_P(SectionRun, StubLinesThenTheTypesSection) {
    const SectionCase& c = GetParam();
    std::vector<Call> calls;
    auto record = [&calls](std::string name) {
        return [&calls, name](const fieldplot::FoundationDrawing& d) {
            calls.push_back({name, d.LeftLeg, d.RightLeg, d.Quantities[static_cast<size_t>(d.LeftLeg)].a, d.IX});
        };
    };
    const fieldplot::SectionViews views{record("stub"), record("pad"), record("deep"), record("pile")};
    fieldplot::FoundationInput in = Tower(c.type);
    in.ViewKind = c.viewKind;
    in.SectionChoice = c.choice;
    foundation_test::RunFixture f;
    f.Plot(in, 10, 20, views);
    ASSERT_EQ(calls.size(), c.views.size());
    const double a = c.viewKind == 2 ? 4350 * std::sqrt(2.0) : 4350;
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].view, c.views[i]);
        EXPECT_EQ(calls[i].left, c.left);
        EXPECT_EQ(calls[i].right, c.right);
        EXPECT_NEAR(calls[i].a, a, 1e-6);
        EXPECT_EQ(calls[i].ix, 10);
    }
    const Trace sends = f.Trace();
    EXPECT_EQ(sends.back(), u"CELWEIGHT\r-1\r");  // restored after the views
}

INSTANTIATE_TEST_SUITE_P(Views,
                         SectionRun,
                         ::testing::Values(SectionCase{1, 2, 1, {"stub", "pad"}, 3, 1},
                                           SectionCase{4, 2, 2, {"stub", "pad"}, 2, 4},
                                           SectionCase{5, 3, 3, {"stub", "deep"}, 3, 4},
                                           SectionCase{6, 3, 4, {"stub", "deep"}, 2, 1},
                                           SectionCase{7, 3, 5, {"stub", "pile"}, 2, 3},
                                           SectionCase{3, 3, 6, {"stub", "pad"}, 1, 4}));

TEST(PlotRun, PlanCallsNoSectionView) {
    bool called = false;
    auto mark = [&called](const fieldplot::FoundationDrawing&) { called = true; };
    foundation_test::RunFixture f;
    f.Plot(Tower(1), 0, 0, {mark, mark, mark, mark});
    EXPECT_FALSE(called);
    EXPECT_EQ(f.point.X, 0);
}

}  // namespace
