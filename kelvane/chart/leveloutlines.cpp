// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/leveloutlines.h"

#include <cmath>

#include "common/numberformat.h"

namespace kelvane::chart {

namespace {

// The path goes from the front-left point up the left wall by (dx, -dy), then along the rear wall
// to its right end.
LevelPath rearPath(const ChartLayout& g, int y, int width) {
    return {{Point{g.L(), y}, Point{g.L() + g.dx(), y - g.dy()}, Point{g.R() + g.dx(), y - g.dy()}},
            width};
}

LevelPath frontPath(const ChartLayout& g, int y, int width) {
    // The path runs along the front edge, then back up the right wall to the rear corner.
    return {{Point{g.L(), y}, Point{g.R(), y}, Point{g.R() + g.dx(), y - g.dy()}}, width};
}

}  // namespace

LevelPixels levelPixels(const ChartLayout& layout, const Levels& levels) noexcept {
    return {layout.leftAxisPixel(static_cast<double>(levels.lineLength)),
            layout.rightAxisPixel(static_cast<double>(levels.Ijs)),
            layout.rightAxisPixel(static_cast<double>(levels.Idz))};
}

std::array<LevelPath, 3> rearLevelPaths(const ChartLayout& layout, const Levels& levels) {
    const LevelPixels y = levelPixels(layout, levels);
    // The rear half of the breaker-current outline is a pixel thinner than the others.
    return {rearPath(layout, y.yL, 3), rearPath(layout, y.yI, 3), rearPath(layout, y.yD, 2)};
}

std::array<LevelPath, 3> frontLevelPaths(const ChartLayout& layout, const Levels& levels) {
    const LevelPixels y = levelPixels(layout, levels);
    return {frontPath(layout, y.yL, 3), frontPath(layout, y.yI, 3), frontPath(layout, y.yD, 3)};
}

std::array<LevelText, 2> levelTexts(const ChartLayout& layout, const Levels& levels) {
    const LevelPixels y = levelPixels(layout, levels);
    // The current is truncated toward zero and written with no decimals, so 123.9 gives
    // "Ijs=123A". Both texts sit 20 pixels above their levels.
    return {LevelText{"电压降" + common::formatGeneral(levels.voltageDrop) + "％",
                      {layout.L() + 10, y.yL - 20}},
            LevelText{"Ijs=" + common::formatFixed(std::trunc(levels.Ijs), 0) + "A",
                      {layout.R() - 100, y.yI - 20}}};
}

}  // namespace kelvane::chart
