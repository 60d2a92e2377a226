// The host program's view: drawing units to pixels and back, fitting, zooming
// about the cursor, and clipping long lines to the window.
#include <gtest/gtest.h>

#include "cadhost/app/view.h"

namespace {

using cadhost::app::ClipSegment;
using cadhost::app::ScreenPoint;
using cadhost::app::ViewTransform;
using cadhost::core::Box;
using cadhost::core::Vec2;

// Box::None starts empty, so adding both corners gives their bounds whatever their order.
Box MakeBox(Vec2 a, Vec2 b) {
    Box box = Box::None();
    box.Add(a);
    box.Add(b);
    return box;
}

// For a 100 by 50 box in a 400 by 400 window, the wider side fills 90%, giving 3.6 pixels per
// unit. The box centre (50, 25) maps to the window centre (200, 200), and a larger drawing y gives
// a smaller screen y.
TEST(HostView, FitCentresTheBoxWithTheYAxisUp) {
    ViewTransform v;
    v.Fit(MakeBox({0, 0}, {100, 50}), 400, 400);
    ScreenPoint centre = v.ToScreen({50, 25});
    EXPECT_NEAR(centre.x, 200, 1e-9);
    EXPECT_NEAR(centre.y, 200, 1e-9);
    // The wider side fills the window less the margins; up in the drawing is up on screen.
    EXPECT_NEAR(v.PixelsPerUnit(), 400 * 0.9 / 100, 1e-9);
    EXPECT_LT(v.ToScreen({50, 50}).y, centre.y);
}

// An empty box still gets a positive scale, and a single point lands at the window centre, x 150.
// A 1000-unit horizontal line fills 90% of 300 pixels, so its right end sits at 285, that is 300 ×
// 0.95.
TEST(HostView, EmptyAndFlatDrawingsStillGetAView) {
    ViewTransform v;
    v.Fit(Box::None(), 300, 200);
    EXPECT_GT(v.PixelsPerUnit(), 0);
    v.Fit(MakeBox({5, 5}, {5, 5}), 300, 200);  // a single point
    EXPECT_NEAR(v.ToScreen({5, 5}).x, 150, 1e-9);
    v.Fit(MakeBox({0, 7}, {1000, 7}), 300, 200);  // a horizontal line
    EXPECT_NEAR(v.ToScreen({1000, 7}).x, 300 * 0.95, 1e-6);
}

// ToWorld undoes ToScreen within 1e-6, for the origin outside the box as well as for points inside
// it.
TEST(HostView, ScreenAndDrawingPointsRoundTrip) {
    ViewTransform v;
    v.Fit(MakeBox({-1234.5, 10}, {98765.25, 4321}), 1024, 600);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-1234.5, 10}, Vec2{5e4, 2e3}}) {
        Vec2 back = v.ToWorld(v.ToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-6);
        EXPECT_NEAR(back.y, p.y, 1e-6);
    }
}

// ZoomAt multiplies the scale by the factor and shifts the view so the drawing point under the
// cursor stays put. A factor of 0 leaves the scale as it was.
TEST(HostView, ZoomKeepsThePointUnderTheCursor) {
    ViewTransform v;
    v.Fit(MakeBox({0, 0}, {100, 100}), 500, 500);
    ScreenPoint cursor{123, 321};
    Vec2 under = v.ToWorld(cursor);
    double before = v.PixelsPerUnit();
    v.ZoomAt(cursor, 1.25);
    EXPECT_NEAR(v.PixelsPerUnit(), before * 1.25, 1e-12);
    Vec2 still = v.ToWorld(cursor);
    EXPECT_NEAR(still.x, under.x, 1e-9);
    EXPECT_NEAR(still.y, under.y, 1e-9);
    v.ZoomAt(cursor, 0);  // ignored
    EXPECT_NEAR(v.PixelsPerUnit(), before * 1.25, 1e-12);
}

TEST(HostView, PanMovesTheVisibleArea) {
    ViewTransform v;
    v.Fit(MakeBox({0, 0}, {100, 100}), 200, 200);
    Box before = v.Visible(200, 200);
    // Only x moves: the left edge of the visible area drops while its bottom edge stays.
    v.Pan(20, 0);  // the drawing moves right: the window shows more of the left
    Box after = v.Visible(200, 200);
    EXPECT_LT(after.min.x, before.min.x);
    EXPECT_NEAR(after.min.y, before.min.y, 1e-9);
}

// a and b are the endpoints given; ca and cb are the expected clipped ends, checked only when
// visible is true.
struct ClipCase {
    const char* name;
    Vec2 a, b;
    bool visible;
    Vec2 ca, cb;
};

// ClipSegment clips a and b in place to the box and returns whether any part remains. Endpoints at
// ±1e12 still clip to the box edges within 1e-9, and a zero-length segment inside the box stays as
// it is.
TEST(HostView, ClipSegmentToTheWindow) {
    const Box box = MakeBox({0, 0}, {10, 10});
    const ClipCase cases[] = {
        {"inside", {1, 1}, {9, 9}, true, {1, 1}, {9, 9}},
        {"through", {-10, 5}, {20, 5}, true, {0, 5}, {10, 5}},
        {"diagonal in", {-5, -5}, {5, 5}, true, {0, 0}, {5, 5}},
        {"outside", {-5, -5}, {-1, 20}, false, {}, {}},
        {"parallel outside", {-1, -3}, {-1, 30}, false, {}, {}},
        {"far away", {-1e12, 5}, {1e12, 5}, true, {0, 5}, {10, 5}},
        {"a point inside", {3, 3}, {3, 3}, true, {3, 3}, {3, 3}},
    };
    for (const auto& c : cases) {
        // Copies, because ClipSegment overwrites its endpoints and the case table is const.
        Vec2 a = c.a;
        Vec2 b = c.b;
        EXPECT_EQ(ClipSegment(a, b, box), c.visible) << c.name;
        if (c.visible) {
            EXPECT_NEAR(a.x, c.ca.x, 1e-9) << c.name;
            EXPECT_NEAR(a.y, c.ca.y, 1e-9) << c.name;
            EXPECT_NEAR(b.x, c.cb.x, 1e-9) << c.name;
            EXPECT_NEAR(b.y, c.cb.y, 1e-9) << c.name;
        }
    }
}

}  // namespace
