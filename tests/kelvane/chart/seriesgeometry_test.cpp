// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/seriesgeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chartfixtures.h"

namespace kelvane::chart {
namespace {

using testing::calculatedData;
using testing::FixedMetrics;

ChartLayout layoutFor(const ChartData& data) {
    return ChartLayout(385, 330, resolveScales(data), data, FixedMetrics());
}

// Each bar's face is moved right and up by its slot's depth, and shiftY measures that move. Moved
// back, the face stands on B, and the horizontal shift matches within a pixel. A left edge at k −
// 0.35 makes each bar 0.7 of a section wide. Rear bars are shifted further than front ones, and
// every bar stays inside the box and its depth.
TEST(BarShapes, StandOnZeroReachTheirValueAndSitInTheirDepthSlot) {
    const ChartData data = calculatedData(5);
    const ChartLayout g = layoutFor(data);
    const auto rear = barShapes(g, data.series1, BarSlot::Rear);
    const auto front = barShapes(g, data.series2, BarSlot::Front);
    ASSERT_EQ(rear.size(), 5u);
    ASSERT_EQ(front.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const double value = data.series1.points[k].value;
        // Moved back to its slot, the face's top is the value's level there.
        const int shiftY = g.leftAxisPixel(value) - rear[k].front.y;
        const int shiftX = rear[k].front.x - g.bottomAxisPixel(k - 0.35);
        EXPECT_EQ(rear[k].front.bottom() + shiftY, g.B());
        EXPECT_NEAR(shiftX, shiftY, 1);
        // Rear bars lie behind the front ones and no bar leaves the box.
        const int frontShift = g.leftAxisPixel(data.series2.points[k].value) - front[k].front.y;
        EXPECT_GT(shiftY, frontShift);
        EXPECT_GT(frontShift, 0);
        EXPECT_LE(rear[k].front.right() + rear[k].depthX, g.R() + g.dx());
        EXPECT_GE(rear[k].front.y - rear[k].depthY, g.T() - g.dy());
        // The section's centre lies in the middle of its bar (front plane).
        EXPECT_NEAR(front[k].front.x + front[k].front.width / 2.0 - frontShift,
                    g.bottomAxisPixel(k), 1.5);
    }
}

TEST(BarShapes, AreClippedToThePlotAndLeftOutOfView) {
    // The bottom axis is fixed to 2.8 to 8.2. Bar 2 runs from 1.65 to 2.35 before its depth shift,
    // and after the shift it still reaches past L, so it appears clipped at L. Bar 8 reaches 360,
    // above the axis's 300, so its face is cut at the top by at most dy.
    ChartData data = calculatedData(12);     // the last bars reach 480 m and more
    testing::fixBottomAxis(data, 2.8, 8.2);  // sections 3 to 8 in view, 2 and 9 cut
    const ChartLayout g = layoutFor(data);
    const auto bars = barShapes(g, data.series1, BarSlot::Front);
    ASSERT_FALSE(bars.empty());
    // Left of the axis' start the box still shows a little: 2's bar, cut at L.
    EXPECT_EQ(bars.front().index, 2);
    EXPECT_NEAR(bars.front().front.x, g.L(), 1);
    EXPECT_EQ(bars.back().index, 8);
    for (const BarShape& b : bars) {
        EXPECT_GE(b.front.x, g.L());
        EXPECT_LE(b.front.right(), g.R() + g.dx());
        EXPECT_GE(b.front.y, g.T() - g.dy());
    }
    // Section 8 (360 m) is higher than the 300 m axis: its bar is cut at the top.
    const BarShape& high = bars.back();
    const int shiftY = g.T() - high.front.y;
    EXPECT_GE(shiftY, 0);
    EXPECT_LE(shiftY, g.dy());
}

// A bar is hidden only when a later bar has the same x and the same width, reaches as high or
// higher, and reaches as low or lower. Bars of width 4 are never hidden in these cases. One full
// cover hides every earlier bar in its run, even with other bars between them. Two partial covers
// do not add up to a cover, and runs at different x are judged separately.
TEST(PaintedOver, OnlyAnUnedgedBarSpannedByALaterOneOnItsColumns) {
    // Bars as {x, top, width, bottom}; each case asks which bars are hidden.
    struct Bar {
        int x, top, width, bottom;
    };
    struct Case {
        const char* name;
        std::vector<Bar> bars;
        std::vector<bool> hidden;
    };
    const Case cases[] = {
        {"a taller later bar hides", {{10, 50, 1, 100}, {10, 40, 1, 100}}, {true, false}},
        {"the same span hides", {{10, 50, 1, 100}, {10, 50, 1, 100}}, {true, false}},
        {"a shorter later bar does not", {{10, 40, 1, 100}, {10, 50, 1, 100}}, {false, false}},
        {"nor one reaching less low", {{10, 50, 2, 100}, {10, 40, 2, 90}}, {false, false}},
        {"nor one a column off", {{10, 50, 1, 100}, {11, 40, 1, 100}}, {false, false}},
        {"nor one of another width", {{10, 50, 1, 100}, {10, 40, 2, 100}}, {false, false}},
        {"edged bars never", {{10, 50, 4, 100}, {10, 40, 4, 100}}, {false, false}},
        {"a bar between does not break the cover",
         {{10, 60, 1, 100}, {10, 45, 1, 100}, {10, 70, 1, 100}, {10, 40, 1, 100}},
         {true, true, true, false}},
        {"two partial covers are no cover",
         {{10, 40, 1, 100}, {10, 30, 1, 80}, {10, 60, 1, 110}},
         {false, false, false}},
        {"runs are judged apart",
         {{10, 50, 1, 100}, {10, 40, 1, 100}, {12, 70, 1, 100}, {12, 20, 1, 100}},
         {true, false, true, false}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BarShape> bars;
        for (const Bar& b : c.bars) {
            // The index follows each bar's position, the rectangle's height is bottom minus top,
            // and the depth is 5 pixels both ways.
            bars.push_back(
                {static_cast<int>(bars.size()), Rect{b.x, b.top, b.width, b.bottom - b.top}, 5, 5});
        }
        EXPECT_EQ(paintedOver(bars), c.hidden);
    }
}

// The last bar has no later bar to cover it, so it is never hidden. With 1,000 bars on about 250
// columns, fewer than half are shown.
TEST(PaintedOver, HidesMostBarsOfACrowdedAxis) {
    const ChartData data = calculatedData(1000);
    const ChartLayout g = layoutFor(data);
    const auto bars = barShapes(g, data.series1, BarSlot::Rear);
    const auto hidden = paintedOver(bars);
    const auto shown = std::count(hidden.begin(), hidden.end(), false);
    // The last bar is always drawn; of 1,000 on some 250 columns, most are not.
    ASSERT_FALSE(hidden.empty());
    EXPECT_FALSE(hidden.back());
    EXPECT_LT(shown, static_cast<long>(bars.size()) / 2);
}

// A point is visible when its section index lies inside the bottom range, with the limits
// included. So −1 to 0 shows point 0, while 2.1 to 2.9 shows nothing. Data with no points never
// has a visible point.
TEST(HasVisiblePoint, NeedsAPointWithinTheBottomRange) {
    struct Case {
        const char* name;
        double minimum, maximum;
        bool visible;
    } cases[] = {
        {"whole range", -0.5, 4.5, true},
        {"just the last point", 3.9, 4.1, true},
        {"between two points", 2.1, 2.9, false},
        {"right of the last point", 4.1, 9, false},
        {"left of the first point", -3, -0.1, false},
        {"exactly on the first point", -1, 0, true},
    };
    for (const Case& c : cases) {
        ChartData data = calculatedData(5);
        testing::fixBottomAxis(data, c.minimum, c.maximum);
        EXPECT_EQ(hasVisiblePoint(layoutFor(data), data.series1), c.visible) << c.name;
    }
    EXPECT_FALSE(hasVisiblePoint(layoutFor(ChartData{}), ChartData{}.series1));
}

// For every n, each mark anchors at its point's section and right-axis pixel, and its arrow is
// exactly kMarkArrowLength long. Its text box stays between T − dy and B. Consecutive marks are at
// least kMarkMinimumSpacing apart, so on crowded axes only some points get marks, each naming its
// point by index. No two text boxes overlap.
TEST(MarkShapes, SitBelowTheirPointOnTheInvertedAxisStayInTheBoxAndNeverOverlap) {
    for (int n : {5, 16, 60, 1000}) {
        SCOPED_TRACE(n);
        const ChartData data = calculatedData(n);
        const ChartLayout g = layoutFor(data);
        const auto marks = markShapes(g, data.series3, FixedMetrics());
        ASSERT_FALSE(marks.empty());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const MarkShape& m = marks[i];
            EXPECT_EQ(m.anchor, (Point{g.bottomAxisPixel(m.index),
                                       g.rightAxisPixel(data.series3.points[m.index].value)}));
            EXPECT_EQ(std::abs(m.arrowEnd.y - m.anchor.y), kMarkArrowLength);
            EXPECT_GE(m.textBox.y, g.T() - g.dy());
            EXPECT_LE(m.textBox.bottom(), g.B());
            if (i > 0) {
                EXPECT_GE(m.anchor.x - marks[i - 1].anchor.x, kMarkMinimumSpacing);
            }
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(m.textBox.intersects(marks[j].textBox));
        }
    }
    // A point near the top of the inverted axis gets its mark below.
    const ChartData data = calculatedData(5);
    const auto marks = markShapes(layoutFor(data), data.series3, FixedMetrics());
    // Point 0 has the smallest value, which lies near the top of the downward right axis, so its
    // arrow points down and the text box starts at the arrow's end.
    ASSERT_EQ(marks.front().index, 0);
    EXPECT_GT(marks.front().arrowEnd.y, marks.front().anchor.y);
    EXPECT_EQ(marks.front().textBox.y, marks.front().arrowEnd.y);

    ChartData hidden = data;
    // With the series' marks switched off, markShapes gives no marks at all.
    hidden.series3.marksVisible = false;
    EXPECT_TRUE(markShapes(layoutFor(hidden), hidden.series3, FixedMetrics()).empty());
}

}  // namespace
}  // namespace kelvane::chart
