// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartzoom.h"

#include <gtest/gtest.h>

#include "chartfixtures.h"

namespace kelvane::chart {
namespace {

using testing::calculatedData;
using testing::FixedMetrics;

// FixedMetrics keeps the pixel positions independent of installed fonts, so the expected limits
// can be computed exactly.
ChartLayout layoutFor(const ChartData& data) {
    return ChartLayout(385, 330, resolveScales(data), data, FixedMetrics());
}

void expectScale(const AxisScale& s, double minimum, double maximum, const char* what) {
    EXPECT_NEAR(s.minimum, minimum, 1e-9) << what;
    EXPECT_NEAR(s.maximum, maximum, 1e-9) << what;
}

// At 110 percent, a tenth of the span is taken off each end, so left 0 to 300 becomes 30 to 270.
// At 90 percent, a tenth is added at each end, giving −30 to 330. A second 90 works on the new
// span of 360, so 36 more is added at each end, giving −66 to 366. The 110 and then 90 case ends
// at 6 to 294 rather than at the start, because the 90 works on the narrowed span of 240.
TEST(ChartZoom, PercentZoomNarrowsOrWidensEveryAxisAtBothEnds) {
    // Left 0 ... 300, right 0 ... 285, bottom -0.5 ... 4.5 (spans 300, 285, 5).
    struct Case {
        const char* name;
        std::vector<double> presses;
        double leftMin, leftMax, rightMin, rightMax, bottomMin, bottomMax;
    } cases[] = {
        {"110 takes a tenth off both ends", {110}, 30, 270, 28.5, 256.5, 0, 4},
        {"90 adds a tenth at both ends", {90}, -30, 330, -28.5, 313.5, -1, 5},
        {"90 twice widens by a fifth each time", {90, 90}, -66, 366, -62.7, 347.7, -1.6, 5.6},
        {"110 then 90 is not the way back", {110, 90}, 6, 294, 5.7, 279.3, -0.4, 4.4},
    };
    for (const Case& c : cases) {
        ChartData data = calculatedData(5);
        ChartZoom zoom;
        for (double p : c.presses) zoom.zoomByPercent(data, p);
        const Scales s = resolveScales(data);
        expectScale(s.left, c.leftMin, c.leftMax, c.name);
        expectScale(s.right, c.rightMin, c.rightMax, c.name);
        expectScale(s.bottom, c.bottomMin, c.bottomMax, c.name);
        EXPECT_TRUE(s.right.inverted) << c.name;
        EXPECT_TRUE(zoom.zoomed());
    }
}

// Undo brings back the scales saved before the first zoom, not those before the last zoom or the
// scroll. Undo returns false once nothing is saved. The state saved for undo is taken at the first
// zoom after an undo, so the left axis set to 0 to 600 is what comes back.
TEST(ChartZoom, UndoAfterSeveralZoomsRestoresTheScalesBeforeTheFirst) {
    ChartData data = calculatedData(5);
    const Scales before = resolveScales(data);
    ChartZoom zoom;
    zoom.zoomByPercent(data, 110);
    zoom.zoomByPercent(data, 110);
    zoom.zoomByPercent(data, 90);
    ChartLayout g = layoutFor(data);
    zoom.scroll(data, g, 12, -7);
    EXPECT_TRUE(zoom.undo(data));
    EXPECT_EQ(resolveScales(data), before);
    // The bottom axis spans the points again, whatever their number becomes.
    EXPECT_TRUE(data.bottomAxis.automatic);
    // With the bottom axis automatic again, resolving seven sections gives −0.5 to 6.5 instead of
    // keeping the five-section range.
    EXPECT_EQ(resolveScales(calculatedData(7)).bottom, (AxisScale{-0.5, 6.5}));
    // Nothing more to undo.
    EXPECT_FALSE(zoom.undo(data));
    EXPECT_EQ(resolveScales(data), before);

    // The next zoom saves anew: what is in force then.
    data.leftAxis.setMinMax(0, 600);
    zoom.zoomByPercent(data, 110);
    zoom.undo(data);
    expectScale(resolveScales(data).left, 0, 600, "saved at the zoom after the undo");
}

// The new calculation resets the fixed vertical axes to 0 to 600, but undo restores the left and
// right axes as they stood when the zoom was made. The bottom axis goes back to automatic.
TEST(ChartZoom, UndoAfterZoomAndANewCalculationRestoresTheScalesOfThatZoom) {
    ChartData data = calculatedData(5, 100, 95.3);  // left 0 ... 300, right 0 ... 285
    ChartZoom zoom;
    zoom.zoomByPercent(data, 110);
    // The next calculation: a 200 m line at 120 A sets the fixed axes again...
    data = [&] {
        ChartData next = calculatedData(5, 200, 120);
        next.bottomAxis = data.bottomAxis;  // ...and leaves the bottom axis alone.
        return next;
    }();
    expectScale(resolveScales(data).left, 0, 600, "after the calculation");
    zoom.undo(data);
    const Scales s = resolveScales(data);
    expectScale(s.left, 0, 300, "left as saved at the zoom");
    expectScale(s.right, 0, 285, "right as saved at the zoom");
    expectScale(s.bottom, -0.5, 4.5, "bottom automatic again");
    EXPECT_TRUE(s.right.inverted);
}

// Dragging down and to the right from a to b zooms to the rectangle, within one pixel's worth of
// value on each axis. Because the right axis is inverted, its new minimum is the value at a's
// upper pixel. Dragging the other way, from b to a, undoes the zoom. A drag that is 15 pixels wide
// or high, or a click, changes nothing, returns false and leaves the zoom state unzoomed, while 40
// pixels on both sides is enough.
TEST(ChartZoom, DraggedRectangleZoomsUndoesOrIsIgnored) {
    const ChartData start = calculatedData(5);
    const ChartLayout g = layoutFor(start);
    const Point a{g.bottomAxisPixel(1), g.leftAxisPixel(250)};
    const Point b{g.bottomAxisPixel(3), g.leftAxisPixel(50)};

    ChartData data = start;
    ChartZoom zoom;
    ASSERT_TRUE(zoom.dragRectangle(data, g, a, b));
    const Scales s = resolveScales(data);
    const double pixelWorth = 300.0 / (g.B() - g.T());
    const double bottomWorth = 5.0 / (g.R() - g.L() - g.dx());
    EXPECT_NEAR(s.bottom.minimum, 1, bottomWorth);
    EXPECT_NEAR(s.bottom.maximum, 3, bottomWorth);
    EXPECT_NEAR(s.left.minimum, 50, pixelWorth);
    EXPECT_NEAR(s.left.maximum, 250, pixelWorth);
    EXPECT_NEAR(s.right.minimum, g.rightAxisValue(a.y), 1e-9);  // inverted: top is smaller
    EXPECT_NEAR(s.right.maximum, g.rightAxisValue(b.y), 1e-9);

    // Dragging back up and to the left undoes.
    EXPECT_TRUE(zoom.dragRectangle(data, layoutFor(data), b, a));
    EXPECT_EQ(resolveScales(data), resolveScales(start));

    struct Small {
        const char* name;
        Point to;
    } small[] = {
        {"too narrow", {a.x + 15, a.y + 40}}, {"too flat", {a.x + 40, a.y + 15}}, {"a click", a}};
    for (const Small& c : small) {
        ChartData d = start;
        ChartZoom z;
        EXPECT_FALSE(z.dragRectangle(d, g, a, c.to)) << c.name;
        EXPECT_EQ(resolveScales(d), resolveScales(start)) << c.name;
        EXPECT_FALSE(z.zoomed()) << c.name;
    }
}

// The value per pixel is the span divided by the plot width (R − L − dx) or height (B − T). Moving
// 20 pixels right lowers both bottom limits. Moving 10 pixels down raises the left limits, because
// that axis grows upward. It lowers the right limits, because the right axis is inverted.
TEST(ChartZoom, RightDragScrollsTheContentWithTheMouse) {
    ChartData data = calculatedData(5);
    const ChartLayout g = layoutFor(data);
    const double bottomPerPixel = 5.0 / (g.R() - g.L() - g.dx());
    const double leftPerPixel = 300.0 / (g.B() - g.T());
    const double rightPerPixel = 285.0 / (g.B() - g.T());
    ChartZoom zoom;
    zoom.scroll(data, g, 20, 10);  // right and down
    const Scales s = resolveScales(data);
    // What stood at a pixel now stands 20 pixels right and 10 down of it.
    expectScale(s.bottom, -0.5 - 20 * bottomPerPixel, 4.5 - 20 * bottomPerPixel, "bottom");
    expectScale(s.left, 10 * leftPerPixel, 300 + 10 * leftPerPixel, "left");
    expectScale(s.right, -10 * rightPerPixel, 285 - 10 * rightPerPixel, "right (inverted)");
    EXPECT_TRUE(zoom.undo(data));
    EXPECT_EQ(resolveScales(data), resolveScales(calculatedData(5)));
}

}  // namespace
}  // namespace kelvane::chart
