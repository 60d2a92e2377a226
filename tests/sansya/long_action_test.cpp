// Long drawings of the triangle tool: the cut of a figure of many corners and a table
// of many rows ask first when their waits pass five minutes, and Esc stops them
// between whole units with the closing steps done and the count told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/text.h"
#include "sansya_fixture.h"
#include "ui/driver.h"
#include "ui/edit.h"

namespace sansya::testing {
namespace {

using TextList = std::vector<std::u16string>;

bool StartsWith(const std::u16string& text, const std::u16string& head) {
    return text.rfind(head, 0) == 0;
}

class LongDrawingTest : public SansyaTest {
  protected:
    // A convex figure of `corners` corners on a circle of 200 m (millimetres).
    int DrawRoundFigure(int corners) {
        std::vector<std::pair<double, double>> vertices;
        for (int i = 0; i < corners; ++i) {
            const double a = -2 * 3.14159265358979323846 * i / corners;  // clockwise, as a lot is listed
            vertices.emplace_back(std::round(200000 * std::cos(a)), std::round(200000 * std::sin(a)));
        }
        return DrawPolyline(vertices);
    }
    [[nodiscard]] std::u16string Text(const std::u16string& name) {
        return dynamic_cast<ui::Edit&>(ui::FindControl(ui::ActiveForm(*app), name)).Text();
    }
    // The waits recorded after the first message (the question) in milliseconds.
    [[nodiscard]] long long WaitsAfterFirstMessage() const {
        long long ms = 0;
        bool asked = false;
        for (const auto& e : platform.transcript.Events()) {
            asked = asked || e.kind == "message";
            if (asked && e.kind == "wait") {
                ms += std::stoll(e.json.substr(e.json.find("\"ms\":") + 5));
            }
        }
        return ms;
    }
    [[nodiscard]] size_t Count(const std::u16string& head) const {
        const TextList sends = Sends();
        return static_cast<size_t>(
            std::count_if(sends.begin(), sends.end(), [&](const std::u16string& s) { return StartsWith(s, head); }));
    }
};

TEST_F(LongDrawingTest, CutOfManyCornersAsksAndNoDrawsNothing) {
    const int figure = DrawRoundFigure(500);
    Form();
    Recognise();
    platform.dialogs.QueueMessageAnswer(platform::MessageAnswer::No);
    Measure({figure});
    const TextList messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(StartsWith(messages[0], u"図形を三角形 498 個に分けて作図します（約 "))
        << platform::ToUtf8(messages[0]);
    EXPECT_EQ(Count(u"_LINE"), 0u);
    EXPECT_EQ(Count(u"CELTYPE"), 0u);
    EXPECT_EQ(Text(u"edtEndNo"), u"");
    EXPECT_EQ(Text(u"edtNo"), u"1");
}

// The minutes asked are the fixed waits the drawing then takes, rounded up.
TEST_F(LongDrawingTest, CutAskedForTakesTheMinutesItSaid) {
    const int figure = DrawRoundFigure(500);
    Form();
    Recognise();
    platform.dialogs.QueueMessageAnswer(platform::MessageAnswer::Yes);
    Measure({figure});
    const TextList messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    const long long minutes = (WaitsAfterFirstMessage() + 59999) / 60000;
    EXPECT_GT(minutes, 5);
    EXPECT_NE(
        messages[0].find(u"（約 " + platform::FromUtf8(std::to_string(minutes)) + u" 分かかります）。続けますか？"),
        std::u16string::npos)
        << platform::ToUtf8(messages[0]);
    EXPECT_EQ(Count(u"_CIRCLE"), 498u);
    EXPECT_EQ(Text(u"edtStartNo"), u"1");
    EXPECT_EQ(Text(u"edtEndNo"), u"498");
}

// Stopped part way, only the triangles drawn are numbered: the next measure and the
// table go on from them.
TEST_F(LongDrawingTest, EscDuringTheCutKeepsTheTrianglesDrawn) {
    const int figure = DrawRoundFigure(12);
    Form();
    Recognise();
    platform.clock.EscapeAfterSends(60);
    Measure({figure});
    const TextList messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(StartsWith(messages[0], u"中止しました。（")) << platform::ToUtf8(messages[0]);
    const auto& events = platform.transcript.Events();
    const auto message = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.kind == "message"; });
    EXPECT_TRUE(std::none_of(message, events.end(), [](const auto& e) { return e.kind == "send"; }));
    const size_t drawn = Count(u"_CIRCLE");
    ASSERT_GT(drawn, 0u);
    ASSERT_LT(drawn, 10u);
    EXPECT_EQ(Text(u"edtEndNo"), platform::FromUtf8(std::to_string(drawn)));
    EXPECT_EQ(Text(u"edtNo"), platform::FromUtf8(std::to_string(drawn + 1)));
}

// What the CAD has current after a cut: the saved linetype at scale 1, and the
// line width of the diagonals and heights.
struct CurrentLines {
    std::u16string linetype;
    double scale = 0;
    int lineweight = 0;
    friend bool operator==(const CurrentLines&, const CurrentLines&) = default;
};

void PrintTo(const CurrentLines& c, std::ostream* os) {
    *os << platform::ToUtf8(c.linetype) << " scale " << c.scale << " weight " << c.lineweight;
}

class CutStopTest : public LongDrawingTest, public ::testing::WithParamInterface<int> {
  protected:
    [[nodiscard]] CurrentLines Current() const {
        const auto& current = cad.Cad().GetDrawing().Current();
        return {current.linetype, current.linetypeScale, current.lineweight};
    }
    static constexpr int kTriangles = 10;  // of the 12 corners
};

TEST_F(CutStopTest, AWholeCutLeavesTheSavedLinetypeAndTheLineWidth) {
    const int figure = DrawRoundFigure(12);
    Form();
    Recognise();
    Measure({figure});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Count(u"_CIRCLE"), static_cast<size_t>(kTriangles));
    EXPECT_EQ(Current(), (CurrentLines{u"ByLayer", 1, 13}));
}

// Wherever the Esc comes (after a diagonal, inside a triangle's labels), the stop
// falls between whole triangles: the count is of the triangles the question names,
// those drawn are numbered, and the CAD is left as a whole cut leaves it.
TEST_P(CutStopTest, AStopLeavesWhatAWholeCutLeaves) {
    const int figure = DrawRoundFigure(12);
    Form();
    Recognise();
    platform.clock.EscapeAfterSends(GetParam());
    Measure({figure});
    const TextList messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    const size_t drawn = Count(u"_CIRCLE");
    ASSERT_GT(drawn, 0u);
    ASSERT_LT(drawn, static_cast<size_t>(kTriangles));
    const std::u16string n = platform::FromUtf8(std::to_string(drawn));
    EXPECT_EQ(messages[0], u"中止しました。（10 件中 " + n + u" 件）");
    EXPECT_EQ(Count(u"-TEXT\rJ\rMC\r"), drawn) << "every triangle begun was drawn whole";
    EXPECT_EQ(Text(u"edtEndNo"), n);
    EXPECT_EQ(Current(), (CurrentLines{u"ByLayer", 1, 13}));
}

// After the LIST's three sends, a triangle with its diagonal takes 14: the Esc
// comes with a diagonal's settings (4, 18), after a diagonal (7, 21), among a
// height's settings (12) and among the labels (16, 30, 60, 100).
INSTANTIATE_TEST_SUITE_P(EscAfterSends, CutStopTest, ::testing::Values(4, 7, 12, 16, 18, 21, 30, 60, 100));

class LongTableTest : public LongDrawingTest {
  protected:
    void MeasureSquare() {
        const int square = DrawPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        Form();
        Recognise();
        Measure({square});
        platform.transcript.Clear();
    }
    void Table() {
        cad.Picks().QueuePoint(10000, 5000);
        Click(u"butTablePlot");
    }
};

// Asked before the pick: No leaves nothing sent, not even the pick or the corner.
TEST_F(LongTableTest, TableOfManyRowsAsksBeforeThePickAndNoSendsNothing) {
    MeasureSquare();
    Set(u"edtEndNo", u"2000");
    platform.dialogs.QueueMessageAnswer(platform::MessageAnswer::No);
    Table();
    const TextList messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(StartsWith(messages[0], u"求積表の罫線 2010 本と 2004 行（計 4014 件）を作図します（約 "))
        << platform::ToUtf8(messages[0]);
    EXPECT_EQ(Sends(), TextList{});
}

// Esc between rows: the user's linetype and lineweight come back, then the count.
TEST_F(LongTableTest, EscBetweenRowsRestoresTheLineSettings) {
    MeasureSquare();
    platform.clock.EscapeAfterSends(36);
    Table();
    // Every line and row is a unit: 12 lines and 6 rows; the frame, the rules, the
    // headings and the first triangle's row were let through.
    EXPECT_EQ(Messages(), (TextList{u"中止しました。（18 件中 14 件）"}));
    const TextList sends = Sends();
    ASSERT_GE(sends.size(), 3u);
    EXPECT_EQ(TextList(sends.end() - 3, sends.end()),
              (TextList{u"CELTYPE\rByLayer\r", u"CELTSCALE\r1\r", u"CELWEIGHT\r-1\r"}));
    // The three total labels of the frame and the four values of the one row drawn.
    EXPECT_EQ(Count(u"-TEXT\rJ\rMR\r"), 3u + 4u);
}

}  // namespace
}  // namespace sansya::testing
