#include "tests/e2e/tool_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolCompare, HostEventsKeepSendsAndPostsInOrder) {
    const std::string transcript =
        "{\"ev\":\"wait\",\"ms\":80}\n"
        "{\"ev\":\"send\",\"text\":\"_POINT\\r1,2,0\\r\"}\r\n"
        "{\"ev\":\"message\",\"caption\":\"x\",\"text\":\"y\",\"buttons\":\"OK\",\"answer\":\"OK\"}\n"
        "{\"ev\":\"post\",\"msg\":\"WM_CLOSE\",\"to\":\"text\"}\n"
        "{\"ev\":\"state\",\"name\":\"send\"}\n";
    EXPECT_EQ(e2e::HostEvents(transcript),
              (std::vector<std::string>{"{\"ev\":\"send\",\"text\":\"_POINT\\r1,2,0\\r\"}",
                                        "{\"ev\":\"post\",\"msg\":\"WM_CLOSE\",\"to\":\"text\"}"}));
}

TEST(ToolCompare, HostEventsOfAnEmptyTranscript) {
    EXPECT_TRUE(e2e::HostEvents("").empty());
}

struct DifferenceCase {
    std::vector<std::string> headless;
    std::vector<std::string> windows;
    std::string expected;
};

class ToolCompareDifference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(ToolCompareDifference, NamesTheFirstEventThatDiffers) {
    EXPECT_EQ(e2e::DescribeDifference(GetParam().headless, GetParam().windows), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolCompareDifference,
    testing::Values(DifferenceCase{{"a", "b"}, {"a", "b"}, ""}, DifferenceCase{{}, {}, ""},
                    DifferenceCase{{"a", "b"},
                                   {"a", "c"},
                                   "the host events part at event 2 (headless 2, Windows 2)\n"
                                   "  headless: b\n  Windows:  c\n"},
                    DifferenceCase{{"a"},
                                   {"a", "c"},
                                   "the host events part at event 2 (headless 1, Windows 2)\n"
                                   "  headless: (none)\n  Windows:  c\n"},
                    DifferenceCase{{"a"},
                                   {},
                                   "the host events part at event 1 (headless 1, Windows 0)\n"
                                   "  headless: a\n  Windows:  (none)\n"}));

TEST(ToolCompare, WindowsPathMapsLinuxPathsToDriveZ) {
    EXPECT_EQ(e2e::WindowsPath(u"/work/main/samples/route.sim"), u"Z:\\work\\main\\samples\\route.sim");
    EXPECT_EQ(e2e::WindowsPath(u"C:\\Users\\Public\\a.ini"), u"C:\\Users\\Public\\a.ini");
    EXPECT_EQ(e2e::WindowsPath(u""), u"");
}

}  // namespace
