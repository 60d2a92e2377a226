/*
 * Unit tests for the portable comparison helpers. HostEvents keeps only the send and post lines of
 * a transcript, and DescribeDifference reports the first event where two event lists part.
 * PutPostsInPlace moves posts that a Windows run recorded late back to their headless place, and
 * WindowsPath maps Linux paths onto Wine's drive Z:. Each test checks output against literal
 * expected values, so no program or window is involved.
 */
#include "tests/e2e/tool_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolCompare, HostEventsKeepSendsAndPostsInOrder) {
    // One line ends in \r\n and a state event is named send, so the test checks two things: only
    // the ev field picks a line, and the kept line loses its carriage return.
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

// One case: the two event lists and the exact report expected, empty when they match.
struct DifferenceCase {
    std::vector<std::string> headless;
    std::vector<std::string> windows;
    std::string expected;
};

class ToolCompareDifference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(ToolCompareDifference, NamesTheFirstEventThatDiffers) {
    EXPECT_EQ(e2e::DescribeDifference(GetParam().headless, GetParam().windows), GetParam().expected);
}

// Event numbers in the report are 1-based. A side that has run out shows (none) and gives its
// length as its count: {a} against {a, c} parts at event 2, with headless 1 and Windows 2.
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

// `what` names the case in a failure message; `placed` is what PutPostsInPlace should return for
// `headless` and `windows`.
struct PostCase {
    const char* what;
    std::vector<std::string> headless;
    std::vector<std::string> windows;
    std::vector<std::string> placed;
};

TEST(ToolCompare, PostsHandledAfterLaterSendsArePutBack) {
    const std::string close = R"({"ev":"post","msg":"WM_CLOSE","to":"text"})";
    const std::string nudge = R"({"ev":"post","msg":"WM_NULL","to":"main"})";
    // In "handled two sends late", Windows recorded close after b and c while headless has it
    // right after a, so close moves back to index 1. Two late posts keep their relative order.
    const PostCase cases[] = {
        {"in place already", {"a", close, "b"}, {"a", close, "b"}, {"a", close, "b"}},
        {"handled two sends late", {"a", close, "b", "c"}, {"a", "b", "c", close}, {"a", close, "b", "c"}},
        {"two posts keep their order", {"a", close, nudge, "b"}, {"a", "b", close, nudge}, {"a", close, nudge, "b"}},
        {"posted first of all", {close, "a"}, {"a", close}, {close, "a"}},
        // Earlier than the tool could have posted it: left for the comparison to show.
        {"too early stays", {"a", "b", close}, {"a", close, "b"}, {"a", close, "b"}},
        {"a post headless lacks stays", {"a", "b"}, {"a", "b", close}, {"a", "b", close}},
        {"another post stays", {"a", close, "b"}, {"a", "b", nudge}, {"a", "b", nudge}},
    };
    for (const PostCase& c : cases) {
        EXPECT_EQ(e2e::PutPostsInPlace(c.headless, c.windows), c.placed) << c.what;
    }
}

TEST(ToolCompare, WindowsPathMapsLinuxPathsToDriveZ) {
    // Slashes become backslashes under Z:; a drive path and the empty string pass through
    // unchanged.
    EXPECT_EQ(e2e::WindowsPath(u"/work/main/samples/route.sim"), u"Z:\\work\\main\\samples\\route.sim");
    EXPECT_EQ(e2e::WindowsPath(u"C:\\Users\\Public\\a.ini"), u"C:\\Users\\Public\\a.ini");
    EXPECT_EQ(e2e::WindowsPath(u""), u"");
}

}  // namespace
