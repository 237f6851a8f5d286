// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/leveloutlines.h"

#include <gtest/gtest.h>

#include "chartfixtures.h"

namespace kelvane::chart {
namespace {

using testing::calculatedData;
using testing::FixedMetrics;

// Each level is the pixel of its value: 100 on the left axis, and 95.3 and 125 on the downward
// right axis. The rear path goes from the front-left corner back through the depth and then along
// the rear to the right. The front path goes along the front and then back through the depth. The
// rear drop-level path is 2 pixels wide, and all other paths are 3 pixels wide.
TEST(LevelOutlines, RearAndFrontHalvesCloseAPlaneAtEachLevel) {
    const ChartData data = calculatedData(5, 100, 95.3);
    const ChartLayout g(385, 330, resolveScales(data), data, FixedMetrics());
    const Levels levels{100, 95.3L, 125, 4};
    const LevelPixels y = levelPixels(g, levels);
    // 100 m of 0 ... 300 is a third up; 95.3 A of 0 ... 285 (downward) a third down.
    EXPECT_NEAR(y.yL, g.B() - (g.B() - g.T()) / 3.0, 1);
    EXPECT_NEAR(y.yI, g.T() + (g.B() - g.T()) * 95.3 / 285, 1);
    EXPECT_NEAR(y.yD, g.T() + (g.B() - g.T()) * 125.0 / 285, 1);

    const auto rear = rearLevelPaths(g, levels);
    const auto front = frontLevelPaths(g, levels);
    const int ys[] = {y.yL, y.yI, y.yD};
    const int rearWidths[] = {3, 3, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int level = ys[i];
        EXPECT_EQ(rear[i], (LevelPath{{Point{g.L(), level}, Point{g.L() + g.dx(), level - g.dy()},
                                       Point{g.R() + g.dx(), level - g.dy()}},
                                      rearWidths[i]}));
        EXPECT_EQ(front[i], (LevelPath{{Point{g.L(), level}, Point{g.R(), level},
                                        Point{g.R() + g.dx(), level - g.dy()}},
                                       3}));
        // Both halves start at the front-left corner and end at the rear-right one.
        EXPECT_EQ(rear[i].points.front(), front[i].points.front());
        EXPECT_EQ(rear[i].points.back(), front[i].points.back());
    }
}

// The drop text keeps the decimals it is given, 4, 4.5 or 0.25. The current is cut to whole
// amperes rather than rounded, so 108.53 gives 108 and 95.999 gives 95. Each text sits 20 pixels
// above its level, at L + 10 for the drop and R − 100 for the current.
TEST(LevelOutlines, TextsNameTheDropAndTheWholeAmperes) {
    const ChartData data = calculatedData(5);
    const ChartLayout g(385, 330, resolveScales(data), data, FixedMetrics());
    struct Case {
        long double drop, Ijs;
        const char* dropText;
        const char* currentText;
    } cases[] = {
        {4, 95.3L, "电压降4％", "Ijs=95A"},
        {4.5L, 108.53L, "电压降4.5％", "Ijs=108A"},
        {0.25L, 95.999L, "电压降0.25％", "Ijs=95A"},
    };
    for (const Case& c : cases) {
        const Levels levels{100, c.Ijs, 125, c.drop};
        const LevelPixels y = levelPixels(g, levels);
        const auto texts = levelTexts(g, levels);
        EXPECT_EQ(texts[0], (LevelText{c.dropText, {g.L() + 10, y.yL - 20}}));
        EXPECT_EQ(texts[1], (LevelText{c.currentText, {g.R() - 100, y.yI - 20}}));
    }
}

}  // namespace
}  // namespace kelvane::chart
