// Esc pressed after every single send of every foundation drawing: wherever the
// drawing stops, it stops where the tool has ended its commands. The stand-in host is
// idle when the closing steps begin, and the user's layer, linetype and lineweight
// are current again at the end, as after the whole drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldplot/foundation/plot_run.h"
#include "fieldplot/foundation/section_views.h"
#include "foundation_fixture.h"
#include "platform/text.h"
#include "section_run.h"

namespace {

struct DrawingCase {
    const char* name;
    int type;
    int viewKind;
    int sectionChoice;
    int pillarShape;
    double x;  // the insertion point: far from the origin, the coordinates are long
    double y;  // and the batches are cut in more places
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
    *os << c.name;
}

struct SentTo {
    std::u16string text;
    bool hostIdle;  // before the host took it
};

constexpr char16_t kUserLayer[] = u"Mine";
// The closing steps begin by making the captured layer current again.
constexpr char16_t kClosingStart[] = u"-LAYER\rm\rMine";

class StopPoints : public ::testing::TestWithParam<DrawingCase> {
  protected:
    foundation_test::RunFixture f;
    std::vector<SentTo> sent;

    void SetUp() override {
        f.cad.Cad().Input(u"-LAYER\rm\rMine\r\r");
        f.cad.Cad().Input(u"CELWEIGHT\r30\r");
        f.hp.transcript.OnEvent = [this](const platform::headless::TranscriptEvent& e) {
            if (e.kind == "send") {
                sent.push_back({e.text, f.cad.Cad().IsIdle()});
            }
        };
    }
    void TearDown() override { f.hp.transcript.OnEvent = nullptr; }

    // One plot with the Esc pressed after `escapeAfter` sends (none when negative);
    // the stop message, or "" when it ran whole.
    std::u16string Plot(long long escapeAfter) {
        const DrawingCase& c = GetParam();
        fieldplot::FoundationInput in = foundation_test::SectionTower(c.type, c.viewKind, c.sectionChoice);
        in.PillarShape = c.pillarShape;
        sent.clear();
        if (escapeAfter >= 0) {
            f.hp.clock.EscapeAfterSends(escapeAfter);
        }
        f.cad.Picks().QueuePoint(c.x, c.y);
        std::u16string stopMessage;
        EXPECT_TRUE(fieldplot::PlotFoundation(f.link, in, f.point, fieldplot::FoundationSections(), {}, &stopMessage));
        return stopMessage;
    }

    void ExpectUsersSettingsBack(const std::string& when) {
        const cadhost::core::Settings& s = f.cad.Cad().GetDrawing().Current();
        EXPECT_TRUE(f.cad.Cad().IsIdle()) << when;
        EXPECT_EQ(platform::ToUtf8(s.layer), platform::ToUtf8(kUserLayer)) << when;
        EXPECT_EQ(platform::ToUtf8(s.linetype), "ByLayer") << when;
        EXPECT_EQ(s.linetypeScale, 1) << when;
        EXPECT_EQ(s.lineweight, 30) << when;
    }
};

TEST_P(StopPoints, EveryStopFallsBetweenWholeCommands) {
    ASSERT_TRUE(Plot(-1).empty());
    ExpectUsersSettingsBack("whole");
    const size_t whole = sent.size();
    size_t stops = 0;
    for (size_t n = 1; n < whole; ++n) {
        const std::string when = "Esc after send " + std::to_string(n);
        if (Plot(static_cast<long long>(n)).empty()) {
            continue;  // pressed during the closing steps: it belongs to nobody
        }
        ++stops;
        size_t closing = 0;
        for (size_t i = 0; i < sent.size(); ++i) {
            closing = sent[i].text.starts_with(kClosingStart) ? i : closing;
        }
        ASSERT_GT(closing, 0u) << when;
        EXPECT_TRUE(sent[closing].hostIdle) << when << ": stopped inside\n" << platform::ToUtf8(sent[closing - 1].text);
        ExpectUsersSettingsBack(when);
    }
    EXPECT_GT(stops, 2u);
}

INSTANTIATE_TEST_SUITE_P(Foundations,
                         StopPoints,
                         ::testing::Values(DrawingCase{"PadPlanRound", 1, 1, 1, 1, 0, 0},
                                           DrawingCase{"PadPlanSquareFar", 1, 1, 1, 2, -34523.3901, 12837.6392},
                                           DrawingCase{"SlopedPlanFar", 3, 1, 1, 2, -34523.3901, 12837.6392},
                                           DrawingCase{"MRKPlan", 4, 1, 1, 1, 12.5, -7.25},
                                           DrawingCase{"DeepPlanFar", 6, 1, 1, 2, -34523.3901, 12837.6392},
                                           DrawingCase{"PilePlanFar", 7, 1, 1, 1, -34523.3901, 12837.6392},
                                           DrawingCase{"PadDiagonalFar", 1, 2, 1, 2, -34523.3901, 12837.6392},
                                           DrawingCase{"SlopedDiagonalFar", 3, 2, 2, 1, -34523.3901, 12837.6392},
                                           DrawingCase{"MRKFace", 4, 3, 3, 1, 0, 0},
                                           DrawingCase{"DeepDiagonalFar", 5, 2, 2, 2, -34523.3901, 12837.6392},
                                           DrawingCase{"DeepEpsDiagonalFar", 6, 2, 2, 2, -34523.3901, 12837.6392},
                                           DrawingCase{"DeepEpsFaceFar", 6, 3, 5, 1, -34523.3901, 12837.6392},
                                           DrawingCase{"PileDiagonalFar", 7, 2, 1, 1, -34523.3901, 12837.6392},
                                           DrawingCase{"PileFace", 7, 3, 6, 2, 0, 0}),
                         [](const ::testing::TestParamInfo<DrawingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
