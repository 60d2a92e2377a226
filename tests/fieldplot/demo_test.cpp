// The demo scenario of Kandoria2025 runs to its end in the session runner and
// draws what it says: every station with name and height, a circle, a square and
// a polyline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fieldplot/kandoria2025_tool.h"
#include "main_session.h"
#include "scenario_play.h"
#include "play/runner.h"

namespace {

namespace fs = std::filesystem;

using fieldplot_test::Count;
using fieldplot_test::PlayScenario;

// Plays samples/demo/NAME.
std::string PlayDemo(const char* name, const fs::path& root) {
    return PlayScenario(fs::path(KNDR_TEST_DATA).parent_path().parent_path() / "samples" / "demo" / name, root);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Four stations added between プロット and 表作成 are not the table's: it has the two
// columns of the plotted profile BM1 – K1 (45.80 m along), and no label of a later one.
TEST(SectionScenario, TheTableAfterAddedRowsHasTheColumnsOfThePlot) {
    fs::path root = fieldplot_test::TestRoot();
    const std::string jsonl =
        PlayScenario(fs::path(KNDR_TEST_DATA) / "fieldplot" / "section-table-after-added-rows.scn", root);
    if (jsonl.empty()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    EXPECT_NE(jsonl.find("\"items\":[\"BM1 K1 K2 K3 K4 鉄塔A \"]"), std::string::npos);
    // BM1 is labelled M1, K1 SP; K2, K3, K4 and 鉄塔A would be SP too.
    EXPECT_EQ(Count(jsonl, "-TEXT\\rJ\\rM\\r"), 2u + 8u) << "two columns and eight header labels";
    EXPECT_EQ(Count(jsonl, "\\r4000\\r90\\rM1\\r"), 1u);
    EXPECT_EQ(Count(jsonl, "\\r4000\\r90\\rSP\\r"), 1u);
    EXPECT_NE(jsonl.find("\"text\":\"_rectang\\r-80000,-250000\\r117300,-394000\\r\""), std::string::npos);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The section window maximised on the 1280 × 1024 screen (-8, -8, 1296 × 1040) is
// saved moved in by 5, 15 narrower and 10 lower.
TEST(SectionScenario, AMaximisedSectionWindowIsSavedAsMaximised) {
    fs::path root = fieldplot_test::TestRoot();
    const std::string jsonl = PlayScenario(fs::path(KNDR_TEST_DATA) / "fieldplot" / "section-maximised.scn", root);
    if (jsonl.empty()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    EXPECT_NE(jsonl.find("\"bounds\":[-8,-8,1296,1040]"), std::string::npos);
    const std::string ini = ReadFile(root / "out.ini");
    const size_t section = ini.find("[frmDanmen]");
    ASSERT_NE(section, std::string::npos) << ini;
    const std::string danmen = ini.substr(section, ini.find('[', section + 1) - section);
    for (const char* key : {"Top=-3", "Left=-3", "Height=1030", "Width=1281"}) {
        EXPECT_NE(danmen.find(key), std::string::npos) << key << "\n" << danmen;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

TEST(Demo, TheScenarioRunsAndDrawsTheRoute) {
    fs::path root = fieldplot_test::TestRoot();
    const std::string jsonl = PlayDemo("Kandoria2025.scn", root);
    if (jsonl.empty()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    EXPECT_EQ(Count(jsonl, "\"text\":\"_POINT\\r"), 94u);  // every station of the sample
    EXPECT_EQ(Count(jsonl, "-TEXT\\rJ\\rBL\\r"), 94u);
    EXPECT_NE(jsonl.find("\"text\":\"_CIRCLE\\r12907000,-34425000\\rD\\r4000\\r\""), std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_rectang\\r12930000,-34440000\\r12928000,-34442000\\r\""), std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_PLine\\r12843000,-34517000\\r12870000,-34480000\\r12907000,-34425000\\r"
                         "12930000,-34440000\\r12958000,-34325000\\r\\r\""),
              std::string::npos);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The foundation demo: the plan of an M foundation around (0, 0) and of a
// single-pile foundation around (20000, 0), each with leg a's slab where the
// geometry puts it (anchor offset 4.35 m and 4.45 m).
TEST(Demo, TheFoundationScenarioDrawsBothPlans) {
    fs::path root = fieldplot_test::TestRoot();
    const std::string jsonl = PlayDemo("foundation.scn", root);
    if (jsonl.empty()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    EXPECT_NE(jsonl.find("\"text\":\"_RECTANG\\r2850,-2850\\r5850,-5850\\r\""), std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_RECTANG\\r22450,-2450\\r26450,-6450\\r\""), std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_CIRCLE\\r24450,-4450\\rD\\r1200\\r\""), std::string::npos);
    EXPECT_EQ(Count(jsonl, "\"text\":\"_RECTANG\\r"), 8u);
    EXPECT_EQ(Count(jsonl, "\"text\":\"CELTYPE\\rDASHED\\r\""), 4u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The face section of an L foundation, c left and d right, leg d 0.5 m lower: d's
// slab outline with its sloped top and the pillar leaning toward the tower centre.
TEST(Demo, TheFaceSectionScenarioDrawsBothLegs) {
    fs::path root = fieldplot_test::TestRoot();
    const std::string jsonl = PlayDemo("foundation-face.scn", root);
    if (jsonl.empty()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    EXPECT_NE(jsonl.find("\"text\":\"_Line\\r3640,-3700\\r5200,-3700\\r\\r_Line\\r4420,-3700\\r3850,2000\\r\\r\""),
              std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_PLine\\r6020,-4100\\r2820,-4100\\r2820,-3700\\r3620,-2500\\r3900,-2500\\r"
                         "3750,0\\r4350,0\\r4700,-2500\\r5220,-2500\\r6020,-3700\\r6020,-4100\\r\\r\""),
              std::string::npos);
    EXPECT_EQ(Count(jsonl, "\"text\":\"_PLine\\r"), 2u);
    EXPECT_EQ(Count(jsonl, "_Rectang\\r"), 4u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
    std::error_code ec;
    fs::remove_all(root, ec);
}

// The diagonal sections of a deep shaft with EPS blocks and of a single pile of 22 m:
// two dashed joint lines, two labels, two broken piles with six arcs each, their
// lengths labelled 22000 and their diameters with the prefix Φ.
TEST(Demo, TheDiagonalSectionScenarioDrawsTheShaftAndThePile) {
    fs::path root = fieldplot_test::TestRoot();
    const std::string jsonl = PlayDemo("foundation-diagonal.scn", root);
    if (jsonl.empty()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    EXPECT_EQ(Count(jsonl, "\"text\":\"CELTYPE\\rDASHED\\r\""), 2u);
    EXPECT_EQ(Count(jsonl, "\\r400\\r0\\rEPS\\r\""), 2u);
    EXPECT_EQ(Count(jsonl, "_arc\\r"), 12u);
    EXPECT_EQ(Count(jsonl, "\\rV\\rT\\r22000\\r"), 2u);
    EXPECT_EQ(Count(jsonl, "\"text\":\"DIMPOST\\rΦ<>\\r\""), 1u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
