// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The green level outlines of the result chart: horizontal planes through the
// plot box at the line length (left axis), the calculated current and the
// breaker setting current (right axis), with the two white texts that name the
// permitted voltage drop and the current.
//
// Each outline is drawn in two halves around the bars: the rear half (left wall
// and rear wall) before the first bar series, so it lies behind the bars, and
// the front half (front edge and right wall) after the second, so it lies over
// them. These functions give the paths and texts; levelpainter.h draws them.

#include <array>
#include <string>

#include "kelvane/chart/chartlayout.h"

namespace kelvane::chart {

// The window's values the outlines stand for.
struct Levels {
    long double lineLength = 0;   // m, left axis
    long double Ijs = 0;          // calculated current, A, right axis
    long double Idz = 0;          // breaker setting current, A, right axis
    long double voltageDrop = 0;  // permitted drop, percent (text only)
};

struct LevelPath {
    std::array<Point, 3> points;
    int penWidth = 0;
    friend bool operator==(const LevelPath&, const LevelPath&) = default;
};

struct LevelText {
    std::string text;
    Point topLeft;
    friend bool operator==(const LevelText&, const LevelText&) = default;
};

// The level pixels on the front plane: yL of lineLength on the left axis, yI of
// Ijs and yD of Idz on the right axis.
struct LevelPixels {
    int yL = 0;
    int yI = 0;
    int yD = 0;
};
LevelPixels levelPixels(const ChartLayout& layout, const Levels& levels) noexcept;

// (L, y) -> (L + dx, y - dy) -> (R + dx, y - dy) for yL and yI (width 3), then yD
// (width 2).
std::array<LevelPath, 3> rearLevelPaths(const ChartLayout& layout, const Levels& levels);

// (L, y) -> (R, y) -> (R + dx, y - dy) for yL, yI and yD, all width 3.
std::array<LevelPath, 3> frontLevelPaths(const ChartLayout& layout, const Levels& levels);

// "电压降" + the permitted drop + "％" at (L + 10, yL - 20) and "Ijs=" + the whole
// amperes + "A" at (R - 100, yI - 20); the points are the texts' top-left corners.
std::array<LevelText, 2> levelTexts(const ChartLayout& layout, const Levels& levels);

}  // namespace kelvane::chart
