// The host against the real CAD link: discovery, sending, the idle wait, the
// history captures and the drawing primitives, all through the in-process
// desktop exactly as the tools use them.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "cadhost/headless/headless_cad.h"
#include "cadlink/connection.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "platform/conversion.h"
#include "platform/headless/services.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

// Members are initialised in declaration order, so the platform must come first: the host is built
// on its desktop and the link on its services. The link then talks to the in-process CAD exactly
// as it would to a real one.
class CadLinkContractTest : public ::testing::Test {
  protected:
    platform::headless::HeadlessPlatform platform{std::filesystem::temp_directory_path()};
    headless::HeadlessCad host{platform.desktop};
    cadlink::CadLink link{platform.services(), u"test"};

    // Reads the drawing held by the host's interpreter, so each test checks what the link's sends
    // actually produced.
    [[nodiscard]] const core::Drawing& Drawing() const { return host.Cad().GetDrawing(); }
};

// On a freshly built host, discovery must return the host's own main window and command line, find
// some text window, and report idle straight away.
TEST_F(CadLinkContractTest, FindsTheWindowsAndWaitsForIdle) {
    EXPECT_EQ(link.FindCadWindow(), host.MainWindow());
    EXPECT_NE(link.FindCadTextWindow(), platform::kNoWindow);
    EXPECT_EQ(link.Windows().CommandLine, host.CommandLine());
    EXPECT_TRUE(link.WaitForCadIdle());
}

// The queued pick must come back through the link with all its decimals intact. It must also leave
// the clipboard empty after the read.
TEST_F(CadLinkContractTest, PickPointReadsTheQueuedPick) {
    host.Picks().QueuePoint(12.3456, -78.9012);
    double x = 0, y = 0;
    cadlink::PickPoint(link, x, y);
    EXPECT_DOUBLE_EQ(x, 12.3456);
    EXPECT_DOUBLE_EQ(y, -78.9012);
    EXPECT_TRUE(platform.desktop.ClipboardText().empty());
}

// A cancelled pick gives no coordinates to convert, and PickPoint reports this by throwing the
// platform's conversion error.
TEST_F(CadLinkContractTest, CancelledPickRaisesTheConversionError) {
    host.Picks().QueueCancel();
    double x = 1, y = 2;
    EXPECT_THROW(cadlink::PickPoint(link, x, y), platform::ConversionError);
}

// Round trip of the tools' save-and-restore. Settings are made current, captured as strings,
// overwritten with other values, then restored from the captured strings. The lineweight reading
// goes through LineweightToCelweight before it is set back.
TEST_F(CadLinkContractTest, CapturedSettingsRestoreThroughThePrimitives) {
    cadlink::MakeLayer(link, u"三斜求積");
    cadlink::SetCurrentColor(link, u"Yellow");
    cadlink::SetCurrentLinetype(link, u"CENTER2", u"1");
    cadlink::SetCurrentLineweight(link, u"30");
    // A copy, not a reference: Current() is the live settings object, which the following sends
    // overwrite.
    const core::Settings before = Drawing().Current();

    std::u16string layer = cadlink::GetCurrentSetting(link, u"-LAYER");
    std::u16string color = cadlink::GetCurrentSetting(link, u"-COLOR");
    std::u16string linetype = cadlink::GetCurrentSetting(link, u"-LINETYPE");
    std::u16string weight = cadlink::LineweightToCelweight(cadlink::GetCurrentSetting(link, u"-LWEIGHT"));

    cadlink::MakeLayer(link, u"Temp");
    cadlink::SetCurrentColor(link, u"Cyan");
    cadlink::SetCurrentLinetype(link, u"DASHED", u"200");
    cadlink::SetCurrentLineweight(link, u"9");

    cadlink::MakeLayer(link, layer);
    cadlink::SetCurrentColor(link, color);
    cadlink::SetCurrentLinetype(link, linetype, u"1");
    cadlink::SetCurrentLineweight(link, weight);
    // A reference is enough here, because nothing is sent after the restore.
    const core::Settings& after = Drawing().Current();
    EXPECT_EQ(after.layer, before.layer);
    EXPECT_EQ(after.color, before.color);
    EXPECT_EQ(after.linetype, before.linetype);
    EXPECT_EQ(after.lineweight, before.lineweight);
    EXPECT_TRUE(host.Cad().IsIdle());
}

TEST_F(CadLinkContractTest, PrimitivesDrawWhatTheySay) {
    std::vector<double> xs, ys;
    // Large coordinates with six decimals check that precision survives the text sends. The loop
    // runs i = 0..40, giving 41 vertices; the 40 passed to DrawPolyline yields those 41.
    for (int i = 0; i <= 40; ++i) {
        xs.push_back(100000.123456 + i);
        ys.push_back(200000.654321 - i * i);
    }
    cadlink::DrawPolyline(link, xs, ys, 40);  // several sends, one polyline
    cadlink::DrawCross(link, 10, 10, 5);
    cadlink::DrawCircle(link, 0, 0, 30);
    cadlink::DrawNumberCircle(link, 5, 5, u"500");
    cadlink::DrawRectangle(link, 0, 0, 10, 20);
    cadlink::DrawText(link, u"BC", u"500", u"45", 1, 2, u"12.34");
    cadlink::DrawArc(link, 10, 0, 0, 10, -10, 0);
    cadlink::DrawPoint(link, 1234.5, 678, 0);
    cadlink::ZoomAll(link);
    cadlink::SetOsnapCoord(link);
    EXPECT_TRUE(host.Cad().IsIdle());
    const auto& all = Drawing().Entities();
    // Nine entities in send order: the polyline, the two lines of the cross, the circle, the
    // number circle, the rectangle, the text, the arc and the point. ZoomAll and SetOsnapCoord add
    // none.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(std::get<core::PolylineShape>(all[0].shape).vertices.size(), 41u);
    // DrawCircle's 30 becomes a radius of 15, while DrawNumberCircle's "500" is kept as a radius
    // of 500.
    EXPECT_DOUBLE_EQ(std::get<core::CircleShape>(all[3].shape).radius, 15);
    EXPECT_DOUBLE_EQ(std::get<core::CircleShape>(all[4].shape).radius, 500);
    EXPECT_EQ(std::get<core::TextShape>(all[6].shape).justify, core::Justify::BC);
    EXPECT_TRUE(Drawing().CurrentView().valid);
}

// Two polylines are drawn, numbered 1 and 2: a four-corner outline and a 30-vertex zigzag. The
// LIST output must end up in the history, and the text window must be left visible.
TEST_F(CadLinkContractTest, CaptureListAnswersThePagesAndLeavesTheListing) {
    std::vector<double> xs{0, 1000, 1000, 0}, ys{0, 0, 500, 500};
    cadlink::DrawPolyline(link, xs, ys, 3);
    std::vector<double> more_x, more_y;
    for (int i = 0; i < 30; ++i) {
        more_x.push_back(i * 10.0);
        more_y.push_back((i % 2) * 10.0);
    }
    cadlink::DrawPolyline(link, more_x, more_y, 29);
    // Selects object number 2, the zigzag, for LIST to answer.
    host.Picks().QueueSelection({2});
    cadlink::CaptureList(link);
    EXPECT_TRUE(host.TextWindowVisible());
    EXPECT_TRUE(host.Cad().IsIdle());
    std::u16string listing = cadlink::ReadHistoryAfter(link, u"コマンド: LIST");
    EXPECT_NE(listing.find(u"オブジェクトを選択: 1 個を検出"), std::u16string::npos);
    EXPECT_NE(listing.find(u"ポリライン"), std::u16string::npos);
    // 290 = 29 × 10 and 10 = (29 % 2) × 10 give the zigzag's last vertex. It is found only if the
    // listing ran to its end.
    EXPECT_NE(listing.find(u"点: X=290.0000  Y=10.0000  Z=0.0000"), std::u16string::npos) << U8(listing);
}

}  // namespace
}  // namespace cadhost::test
