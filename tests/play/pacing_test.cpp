// Today's tools pause a fixed time between their sends. Against a CAD that takes
// longer after each command (`host busy`), a CAD that queues what arrives meanwhile
// still draws everything once given the time, and the tool sends exactly what it
// sends to an instant CAD; a CAD that loses what arrives meanwhile draws less.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cadhost/export/dxf_writer.h"
#include "platform/text.h"
#include "play/registry.h"
#include "play/session.h"
#include "scenario/scenario.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using scenario::Action;

const fs::path kScenario = fs::path(KNDR_TEST_DATA) / "pacing" / "single-plot-slow-cad.scn";

struct Played {
    std::vector<std::u16string> sends;
    std::size_t objects = 0;
    std::size_t dropped = 0;
    std::string dxf;
};

// The scenario with its `host` line saying `host` ("" leaves the line out: an instant CAD).
Played Play(const std::u16string& host) {
    std::vector<Action> actions;
    for (Action a : scenario::ReadScenario(kScenario)) {
        if (a.verb == "host") {
            if (host.empty()) {
                continue;
            }
            a.args[1] = host;
        }
        actions.push_back(std::move(a));
    }
    kndr_test::TempFolder root("kndr-pacing-");
    const play::ToolRegistry tools = play::BuiltInTools();
    play::Session session(root.Path(), kScenario.parent_path(), tools);
    session.Run(actions);
    Played p;
    for (const auto& e : session.Platform().transcript.Events()) {
        if (e.kind == "send") {
            p.sends.push_back(e.text);
        }
    }
    p.objects = session.Cad().Cad().GetDrawing().LiveCount();
    p.dropped = session.Cad().DroppedInputs();
    p.dxf = cadhost::exporting::WriteDxf(session.Cad().Cad().GetDrawing());
    return p;
}

TEST(PacingTest, FixedPausesAgainstASlowCad) {
    const Played instant = Play(u"");
    ASSERT_GT(instant.objects, 200u);
    ASSERT_EQ(instant.dropped, 0u);
    for (const char16_t* queued : {u"2", u"150"}) {
        SCOPED_TRACE(platform::ToUtf8(queued) + " ms, queued");
        const Played slow = Play(queued);
        EXPECT_EQ(slow.sends, instant.sends);
        EXPECT_EQ(slow.dropped, 0u);
        EXPECT_EQ(slow.dxf, instant.dxf);
    }
    const Played lossy = Play(u"150 drop");
    EXPECT_GT(lossy.dropped, 0u);
    EXPECT_LT(lossy.objects, instant.objects);
}

}  // namespace
