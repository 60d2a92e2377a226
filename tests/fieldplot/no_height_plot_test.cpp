// A station whose file gives no height is plotted with its name but without a
// height label: "0.000" would claim a ground height nobody measured.
#include <gtest/gtest.h>

#include <variant>

#include "main_session.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;

TEST(NoHeightPlot, OnlyStationsWithAHeightGetAHeightLabel) {
    MainSession s;
    s.Open(s.WriteFile("mixed.csv", "H1,1.0,2.0,3.5\r\nN2,4.0,5.0,\r\n"));
    ui::Menu(s.form, u"単点プロット");
    ui::Click(s.form.cmdSend);
    std::vector<std::u16string> heights;
    int names = 0;
    for (const auto& e : s.Drawing().Entities()) {
        if (const auto* text = std::get_if<cadhost::core::TextShape>(&e.shape)) {
            if (e.props.layer == u"H") {
                heights.push_back(text->text);
            } else if (e.props.layer == u"点名") {
                ++names;
            }
        }
    }
    EXPECT_EQ(names, 2);
    EXPECT_EQ(heights, std::vector<std::u16string>{u"3.500"});
    EXPECT_TRUE(s.Errors().empty());
}

}  // namespace
