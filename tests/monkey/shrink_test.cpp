// Delta debugging keeps the first action and exactly the actions the finding needs.
#include "monkey/shrink.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "monkey/explorer.h"
#include "platform/text.h"

namespace {

using scenario::Action;

// Builds n actions: "tool T" followed by clicks named "1" to "n-1", so each click's name equals
// its index. For example, Numbered(50) has 50 actions.
std::vector<Action> Numbered(int n) {
    std::vector<Action> actions{monkey::MakeAction("tool", {u"T"})};
    for (int i = 1; i < n; ++i) {
        actions.push_back(monkey::MakeAction("click", {platform::FromUtf8(std::to_string(i))}));
    }
    return actions;
}

bool Has(const std::vector<Action>& actions, const char16_t* name) {
    return std::any_of(actions.begin(), actions.end(),
                       [name](const Action& a) { return a.verb == "click" && a.args[0] == name; });
}

// Of 50 actions, only the tool and clicks 7 and 31 may remain, still in their order.
TEST(ShrinkTest, LeavesTheToolAndTheActionsTheFindingNeeds) {
    auto shows = [](const std::vector<Action>& a) { return Has(a, u"7") && Has(a, u"31"); };
    std::vector<Action> minimal = monkey::Shrink(Numbered(50), shows, 1000);
    ASSERT_EQ(minimal.size(), 3u);
    EXPECT_EQ(minimal[0].verb, "tool");
    EXPECT_EQ(minimal[1].args[0], u"7");
    EXPECT_EQ(minimal[2].args[0], u"31");
}

// The check only needs "3" and "2" present. Keeping "2" before "3", as in the input, shows Shrink
// removes actions without reordering them.
TEST(ShrinkTest, KeepsOrder) {
    auto shows = [](const std::vector<Action>& a) {
        auto first = std::find_if(a.begin(), a.end(), [](const Action& x) { return x.args[0] == u"3"; });
        auto second = std::find_if(a.begin(), a.end(), [](const Action& x) { return x.args[0] == u"2"; });
        return first != a.end() && second != a.end();
    };
    std::vector<Action> minimal = monkey::Shrink(Numbered(10), shows, 1000);
    ASSERT_EQ(minimal.size(), 3u);
    EXPECT_EQ(minimal[1].args[0], u"2");
    EXPECT_EQ(minimal[2].args[0], u"3");
}

// The check never holds, so no candidate is accepted. The call count of 5 matches the budget,
// which bounds how many times the check runs.
TEST(ShrinkTest, StopsWhenTheBudgetIsSpent) {
    int replays = 0;
    auto shows = [&replays](const std::vector<Action>&) {
        ++replays;
        return false;
    };
    (void)monkey::Shrink(Numbered(64), shows, 5);
    EXPECT_EQ(replays, 5);
}

}  // namespace
