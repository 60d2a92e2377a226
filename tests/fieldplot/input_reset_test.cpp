// What the main window's boxes gather (typed stations, a chain) belongs to the file
// they were typed for: opening another file starts afresh, and an empty name or a
// gap of a SIMA file is never taken for a station.
#include <gtest/gtest.h>

#include "main_session.h"
#include "ui/driver.h"

namespace {

using fieldplot_test::MainSession;
using Trace = std::vector<std::u16string>;

// Stations 1, 3 and 4; 2 is a gap.
const char kRoute[] = "A01,1,BM1,10.5,20.25,3.1234,\r\nA01,3,P3,11,21,4,\r\nA01,4,P4,12.5,22.5,4.5,\r\n";
const char kSmall[] = "A01,1,Q1,1,2,3,\r\n";

class InputReset : public ::testing::Test {
protected:
    MainSession s;
    void SetUp() override { s.Open(s.WriteFile("route.sim", kRoute)); }
    void Press() {
        s.hp.transcript.Clear();
        ui::Click(s.form.cmdSend);
    }
    [[nodiscard]] size_t Entities() const {
        size_t n = 0;
        for (const auto& e : s.Drawing().Entities()) {
            n += e.erased ? 0 : 1;
        }
        return n;
    }
};

TEST_F(InputReset, AnEmptyStationBoxDrawsNoCircleAtAGap) {
    ui::Menu(s.form, u"丸・正方形プロット");
    ui::SetText(s.form.edtNumber1, u"2");
    Press();
    EXPECT_EQ(Entities(), 0u);
    EXPECT_TRUE(s.form.edtNumber2.Focused());
    EXPECT_TRUE(s.Errors().empty());
}

TEST_F(InputReset, OpeningASmallerFileForgetsTheTypedChain) {
    ui::Menu(s.form, u"ライン・ポリライン");
    ui::Type(s.form.edtNumber1, u"P3\rP4\r");
    ASSERT_EQ(s.form.Selection, (std::vector<int>{3, 4}));
    s.Open(s.WriteFile("small.sim", kSmall));
    EXPECT_TRUE(s.form.Selection.empty());
    EXPECT_EQ(s.form.edtNumber1.Text(), u"");
    EXPECT_EQ(s.form.edtNumber2.Text(), u"");
    Press();
    EXPECT_TRUE(s.Errors().empty());
    EXPECT_EQ(Entities(), 0u);
}

TEST_F(InputReset, OpeningAnotherFileForgetsTheIntersectionStations) {
    s.form.BaseLine1 = 1;
    s.form.BaseLine2 = 3;
    s.form.CrossStation1 = 4;
    s.form.CrossStation2 = 3;
    s.Open(s.WriteFile("small.sim", kSmall));
    EXPECT_EQ(s.form.BaseLine1, 0);
    EXPECT_EQ(s.form.BaseLine2, 0);
    EXPECT_EQ(s.form.CrossStation1, 0);
    EXPECT_EQ(s.form.CrossStation2, 0);
}

}  // namespace
