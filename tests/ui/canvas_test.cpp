/*
 * Tests the headless drawing surface. Canvas records each drawing call together with a copy of the
 * pen, brush or font in effect. HeadlessTextMetrics supplies the text widths, and TextOut moves
 * the pen past the text. PaintBox calls its OnPaint at once on Invalidate and Repaint. An
 * owner-drawn PageControl calls OnDrawTab once for each tab.
 */
#include <gtest/gtest.h>

#include "tests/ui/test_form.h"

namespace ui {
namespace {

TEST(Canvas, RecordsOperationsWithTheToolsInEffect) {
    HeadlessTextMetrics metrics;
    Canvas canvas(metrics);
    canvas.Pen().Color = clRed;
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 5);
    canvas.Brush().Color = clYellow;
    canvas.Polygon({{0, 0}, {4, 0}, {2, 3}});
    canvas.Font().Size = 10;
    canvas.Font().Color = clYellow;
    canvas.TextOut(5, 6, u"FL =");
    const auto& ops = canvas.Ops();
    // MoveTo, LineTo, Polygon and TextOut are each recorded, so the LineTo is the second
    // operation.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[1].kind, CanvasOpKind::LineTo);
    EXPECT_EQ(ops[1].pen.Color, clRed);
    EXPECT_EQ(ops[1].points, (std::vector<Point>{{10, 5}}));
    EXPECT_EQ(ops[2].brush.Color, clYellow);
    EXPECT_EQ(ops[2].points.size(), 3u);
    EXPECT_EQ(ops[3].font.Size, 10);
    EXPECT_EQ(canvas.PenPos(), (Point{5 + 20, 6})) << "four half-width characters of 5 pixels";
    // Each of the two full-width characters is 10 pixels wide, and the space and "=" are 5 each,
    // giving 30.
    EXPECT_EQ(canvas.TextWidth(u"片継 ="), 10 + 10 + 5 + 5);
    canvas.Clear();
    EXPECT_TRUE(canvas.Ops().empty());
}

TEST(PaintBox, InvalidatePaintsAtOnceHeadless) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    form.SetColor(clMedGray);
    PaintBox sketch(form, u"PaintBox1");
    int paints = 0;
    sketch.OnPaint = [&] {
        ++paints;
        sketch.Canvas().FillRect({0, 0, sketch.Width(), sketch.Height()});
    };
    // Invalidate paints at once when headless, and Repaint paints again, giving two paints.
    sketch.Invalidate();
    sketch.Repaint();
    EXPECT_EQ(paints, 2);
    ASSERT_EQ(sketch.Canvas().Ops().size(), 1u) << "each paint starts a new record";
    // The fill uses the form's colour as the brush colour.
    EXPECT_EQ(sketch.Canvas().Ops()[0].brush.Color, clMedGray);
}

TEST(PageControl, OwnerDrawnTabs) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    PageControl pages(form, u"PageControl1");
    TabSheet a(pages), b(pages);
    a.SetCaption(u"三斜計算");
    b.SetCaption(u"線種設定");
    pages.SetOwnerDraw(true);
    std::vector<bool> active;
    pages.OnDrawTab = [&](int index, const Rect& rect, bool isActive) {
        active.push_back(isActive);
        pages.Canvas().Brush().Color = isActive ? clLime : clSilver;
        pages.Canvas().FillRect(rect);
        pages.Canvas().TextOut(rect.Left + 4, rect.Top + 4, pages.Page(index)->Caption());
    };
    pages.PaintTabs();
    // The tabs are drawn in order, and the first tab is the active one.
    EXPECT_EQ(active, (std::vector<bool>{true, false}));
    const auto& ops = pages.Canvas().Ops();
    // Each tab adds a FillRect and a TextOut, so two tabs give four operations.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].brush.Color, clLime);
    EXPECT_EQ(ops[3].text, u"線種設定");
    // The second tab starts where the first one ends.
    EXPECT_EQ(pages.TabRect(1).Left, pages.TabRect(0).Right);
}

}  // namespace
}  // namespace ui
