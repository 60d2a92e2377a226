// The end-to-end scenario against the headless host: what the Windows run under
// Wine is compared with, checked here on its own so that a change of the host's
// answers shows up natively, without Wine.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadhost/app/script_file.h"
#include "cadhost/headless/headless_cad.h"
#include "cadlink/history.h"
#include "platform/headless/services.h"
#include "platform/text.h"
#include "tests/e2e/cadlink_scenario.h"

namespace {

class CadlinkHeadless : public testing::Test {
protected:
    void SetUp() override {
        cadhost::app::LoadPicks(std::filesystem::path(KNDR_TEST_DATA) / "e2e" / "cadlink.scn", cad_.Picks());
        results_ = e2e::RunCadlinkScenario(link_);
    }

    platform::headless::HeadlessPlatform platform_{std::filesystem::temp_directory_path() / "kndr-e2e-headless"};
    cadhost::headless::HeadlessCad cad_{platform_.desktop};
    cadlink::CadLink link_{platform_.services(), u"e2e"};
    e2e::CadlinkResults results_;
};

TEST_F(CadlinkHeadless, PickPointReturnsTheScriptedPick) {
    EXPECT_DOUBLE_EQ(results_.pickX, 1234.5);
    EXPECT_DOUBLE_EQ(results_.pickY, 678.25);
}

// Each captured setting, sent back through its restore command, is the one set.
TEST_F(CadlinkHeadless, SettingsReadBackAsSet) {
    EXPECT_EQ(cadlink::LineweightToCelweight(results_.lineweight), u"50");
    EXPECT_EQ(results_.linetype, u"DASHED");
    EXPECT_EQ(results_.color, u"red");
    EXPECT_NE(results_.layer.find(e2e::kScenarioLayer), std::u16string::npos) << platform::ToUtf8(results_.layer);
}

TEST_F(CadlinkHeadless, ListingHoldsTheSelectedObjects) {
    const std::u16string& listing = results_.listing;
    EXPECT_NE(listing.find(u"線分"), std::u16string::npos);
    EXPECT_NE(listing.find(u"ポリライン"), std::u16string::npos);
    EXPECT_NE(listing.find(e2e::kScenarioLayer), std::u16string::npos);
    // Seven objects make a listing of more than one page: LIST paused and was answered.
    EXPECT_NE(listing.find(u"続けるには［Enter］キーを押してください:   "), std::u16string::npos);
}

TEST_F(CadlinkHeadless, ClipboardIsEmptyAndTextWindowClosed) {
    EXPECT_TRUE(results_.clipboardAtEnd.empty());
    EXPECT_FALSE(cad_.TextWindowVisible());
    EXPECT_EQ(platform_.transcript.Texts("post").size(), 1u);
}

}  // namespace
