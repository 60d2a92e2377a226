// What the foundation window asks of the main window it opens from: to step aside
// while it is open, its place kept in the settings as it was at the opening, its
// リセット button dropped, and to come back when the window closes, in the mode it was
// left in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kiso_session.h"
#include "tests/support/settings_file.h"
#include "ui/driver.h"

namespace {

using fieldplot::TfrmKiso;
using foundation_test::KisoSession;

TEST(KisoParent, OpeningKeepsTheMainWindowsPlaceAndDropsItsReset) {
    KisoSession s;
    s.MainSession::Open(s.WriteFile("route.csv", "A,0,0,10\nB,30,40,12\n"));
    ui::Menu(s.form, u"交点計算");
    ASSERT_TRUE(s.form.cmdReset.Visible());
    s.form.SetBounds(30, 40, 500, 260);
    bool mainHidden = false;
    bool resetShown = true;
    std::vector<std::u16string> place;
    s.steps.push_back([&](TfrmKiso&) {
        mainHidden = !s.form.Visible();
        resetShown = s.form.cmdReset.Visible();
        for (const char16_t* key : {u"Top", u"Left", u"Height", u"Width"}) {
            place.push_back(kndr_test::ReadSetting(s.hp, u"frmMain", key));
        }
    });
    s.Open(u"M 基礎");
    EXPECT_TRUE(mainHidden);
    EXPECT_FALSE(resetShown);
    EXPECT_EQ(place, (std::vector<std::u16string>{u"40", u"30", u"260", u"500"}));
    EXPECT_TRUE(s.form.Visible()) << "the main window returns";
    EXPECT_TRUE(s.form.cmdReset.Visible()) << "with the intersection mode's buttons";
}

}  // namespace
