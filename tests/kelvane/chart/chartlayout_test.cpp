// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartlayout.h"

#include <gtest/gtest.h>

#include "chartfixtures.h"

namespace kelvane::chart {
namespace {

using testing::calculatedData;
using testing::FixedMetrics;

// FixedMetrics makes label sizes independent of the installed fonts. The default size matches the
// chart at 385x330.
ChartLayout layoutFor(const ChartData& data, int width = 385, int height = 330) {
    return ChartLayout(width, height, resolveScales(data), data, FixedMetrics());
}

TEST(ChartLayout, ValueToPixelOnEachAxis) {
    // With the fixture's defaults the left maximum is 3 × 100 = 300, and the right one is 3 × 95.3
    // = 285.9, truncated to 285.
    const ChartData data = calculatedData(5);  // left 0 ... 300, right 0 ... 285 inverted
    const ChartLayout g = layoutFor(data);
    const int midY = (g.T() + g.B()) / 2;
    struct Case {
        const char* name;
        int pixel;
        int expected;
    } cases[] = {
        {"left 0 at the bottom", g.leftAxisPixel(0), g.B()},
        {"left maximum at the top", g.leftAxisPixel(300), g.T()},
        {"left half-way", g.leftAxisPixel(150), midY},
        {"right 0 at the top (inverted)", g.rightAxisPixel(0), g.T()},
        {"right maximum at the bottom", g.rightAxisPixel(285), g.B()},
        {"right half-way", g.rightAxisPixel(142.5), midY},
        {"bottom range starts in front of the rear wall", g.bottomAxisPixel(-0.5), g.L() + g.dx()},
        {"bottom end of the range", g.bottomAxisPixel(4.5), g.R()},
        {"bottom middle section", g.bottomAxisPixel(2), (g.L() + g.dx() + g.R()) / 2},
    };
    // A tolerance of one pixel allows for rounding value positions to whole pixels.
    for (const Case& c : cases) EXPECT_NEAR(c.pixel, c.expected, 1) << c.name;

    // Pixel -> value inverts it to within one pixel's worth.
    const double leftPerPixel = 300.0 / (g.B() - g.T());
    // Each axis's value per pixel bounds the round-trip error below.
    const double rightPerPixel = 285.0 / (g.B() - g.T());
    // Five sections span −0.5 to 4.5 along the bottom axis, from the rear wall's left edge L + dx
    // to R. The pixel width is therefore R − L − dx.
    const double bottomPerPixel = 5.0 / (g.R() - g.L() - g.dx());
    for (double v : {0.0, 37.0, 100.0, 299.0}) {
        EXPECT_NEAR(g.leftAxisValue(g.leftAxisPixel(v)), v, leftPerPixel) << v;
        EXPECT_NEAR(g.rightAxisValue(g.rightAxisPixel(v)), v, rightPerPixel) << v;
    }
    // The values include points close to both ends of the bottom range and between section
    // centres.
    for (double v : {-0.4, 0.0, 2.25, 2.75, 4.4}) {
        EXPECT_NEAR(g.bottomAxisValue(g.bottomAxisPixel(v)), v, bottomPerPixel) << v;
    }
}

TEST(ChartLayout, HitTestOfTheRearWall) {
    const ChartLayout g = layoutFor(calculatedData(5));
    const int rearL = g.L() + g.dx();
    // The rear wall is the front box shifted dx right and dy up. Its right and bottom edges are
    // excluded, so the tests probe both sides of each edge.
    const int rearR = g.R() + g.dx();  // first column outside
    const int rearT = g.T() - g.dy();
    const int rearB = g.B() - g.dy();  // first row outside
    struct Case {
        const char* name;
        int x, y;
        bool over;
    } cases[] = {
        {"top-left corner is inside", rearL, rearT, true},
        {"last pixel before the bottom-right corner", rearR - 1, rearB - 1, true},
        {"middle", (rearL + rearR) / 2, (rearT + rearB) / 2, true},
        {"one left of the wall", rearL - 1, rearT + 5, false},
        {"right edge is outside", rearR, rearT + 5, false},
        {"one above the wall", rearL + 5, rearT - 1, false},
        {"bottom edge is outside", rearL + 5, rearB, false},
        {"front bottom-left corner (below the wall)", g.L(), g.B() - 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(g.isOverRearWall(c.x, c.y), c.over) << c.name;
}

TEST(ChartLayout, EverythingFitsTheWidgetWithoutOverlapping) {
    struct Case {
        int width, height, sections;
    } cases[] = {{385, 330, 16}, {385, 330, 60}, {300, 220, 5}, {900, 600, 1000}, {385, 330, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << ", " << c.sections);
        const ChartData data = calculatedData(c.sections);
        const ChartLayout g = layoutFor(data, c.width, c.height);
        // The box with its rear wall lies between the title and the section labels.
        EXPECT_GE(g.T() - g.dy(), g.titleBox().bottom());
        EXPECT_LT(g.L(), g.R());
        EXPECT_LT(g.T(), g.B());
        EXPECT_LE(g.B(), g.bottomTitleBox().y);
        for (const AxisLabel& l : g.leftLabels()) {
            EXPECT_GE(l.box.x, 0);
            EXPECT_LT(l.box.right(), g.L());
        }
        for (const AxisLabel& l : g.rightLabels()) {
            EXPECT_GT(l.box.x, g.R() + g.dx());
            EXPECT_LE(l.box.right(), c.width);
        }
        const auto& bottom = g.bottomLabels();
        for (std::size_t i = 0; i < bottom.size(); ++i) {
            EXPECT_GT(bottom[i].box.y, g.B());
            EXPECT_LE(bottom[i].box.bottom(), g.bottomTitleBox().y);
            if (i > 0) {
                // Neighbouring section labels must be strictly apart: each one starts right of
                // where the previous one ends.
                EXPECT_LT(bottom[i - 1].box.right(), bottom[i].box.x);
            }
        }
        if (c.sections > 0) {
            ASSERT_FALSE(bottom.empty());
            // calculatedData names section i "10 × (i + 1)", so the first label is "10".
            EXPECT_EQ(bottom.front().text, "10");  // the first section is always named
        }
    }
}

TEST(ChartLayout, ATinyWidgetStillGivesAUsableBox) {
    // The sizes include 1x1 and a very narrow, tall widget. The layout must still give a non-empty
    // box.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{40, 30}, std::pair{120, 2000}}) {
        const ChartData data = calculatedData(16);
        const ChartLayout g = layoutFor(data, w, h);
        EXPECT_LT(g.L(), g.R()) << w << "x" << h;
        EXPECT_LT(g.T(), g.B()) << w << "x" << h;
    }
}

TEST(ChartLayout, SectionLabelsNameTheirSectionAndThinOutWhenCrowded) {
    const ChartData few = calculatedData(5);
    const ChartLayout g = layoutFor(few);
    ASSERT_EQ(g.bottomLabels().size(), 5u);
    for (const AxisLabel& l : g.bottomLabels()) {
        EXPECT_EQ(l.pixel, g.bottomAxisPixel(l.value));
        // A label's value is its section index, which selects the series 1 point whose label it
        // must show.
        EXPECT_EQ(l.text, few.series1.points[static_cast<std::size_t>(l.value)].label);
    }
    const ChartLayout crowded = layoutFor(calculatedData(60));
    // Sixty sections cannot all be named at this width, so the labels are thinned, but more than
    // five remain.
    EXPECT_LT(crowded.bottomLabels().size(), 60u);
    EXPECT_GT(crowded.bottomLabels().size(), 5u);
}

TEST(ChartLayout, VerticalLabelsSitOnTheirTicksAndTheRightOnesOnTheRearWall) {
    const ChartLayout g = layoutFor(calculatedData(5));
    ASSERT_FALSE(g.leftLabels().empty());
    ASSERT_FALSE(g.rightLabels().empty());
    for (const AxisLabel& l : g.leftLabels()) EXPECT_EQ(l.pixel, g.leftAxisPixel(l.value));
    for (const AxisLabel& l : g.rightLabels()) {
        // Right labels sit on the rear wall, dy above the front pixel of their value.
        EXPECT_EQ(l.pixel, g.rightAxisPixel(l.value) - g.dy());
    }
    EXPECT_EQ(g.rightLabels().front().text, "0");
    // The right axis is inverted, so its first label, 0, is at the top of the rear wall.
    EXPECT_EQ(g.rightLabels().front().pixel, g.T() - g.dy());  // 0 A at the top
}

// The plot box is the front face, the rear wall and the slanted walls between them. The points
// just outside the front face or the slanted walls are rejected.
TEST(ChartLayout, PlotBoxHitTestCoversFrontRearAndWalls) {
    const ChartLayout g = layoutFor(calculatedData(5));
    EXPECT_TRUE(g.isOverPlotBox(g.L(), g.B() - 1));                        // front corner
    EXPECT_TRUE(g.isOverPlotBox(g.R() + g.dx() - 1, g.T() - g.dy()));      // rear corner
    EXPECT_TRUE(g.isOverPlotBox(g.L() + g.dx() / 2, g.T() - g.dy() / 2));  // left wall top
    EXPECT_FALSE(g.isOverPlotBox(g.L() - 1, g.B() - 1));
    EXPECT_FALSE(g.isOverPlotBox(g.L(), g.T() - g.dy()));          // above the left wall
    EXPECT_FALSE(g.isOverPlotBox(g.R() + g.dx() - 1, g.B() - 1));  // below the right wall
}

}  // namespace
}  // namespace kelvane::chart
