// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the points of the three series are drawn: the bar boxes of the two bar
// series, the points of the line and the marks with the whole amperes.
//
// The two bar series overlap in depth instead of standing side by side: the
// voltage-drop bars (series 1) fill the rear half of the box's depth, the
// sensitivity bars (series 2) the front half, so that both stay visible for
// every section and series 1 can be drawn first. The line runs along the front
// plane, in front of everything.

#include <vector>

#include "kelvane/chart/chartlayout.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

enum class BarSlot { Front, Rear };

// One bar: its front face, already moved back to its slot, and how far its
// top and side faces reach toward the rear (depthX right, depthY up).
struct BarShape {
    int index = 0;
    Rect front;
    int depthX = 0;
    int depthY = 0;
    friend bool operator==(const BarShape&, const BarShape&) = default;
};

// The bars of `series` that can be seen, clipped to the plot
// box, in index order. A bar is 70 % of a section wide and stands on zero.
std::vector<BarShape> barShapes(const ChartLayout& layout, const ChartSeries& series, BarSlot slot);

// Which of `bars` (of one series, in drawing order) a later bar paints over
// completely, so they need not be drawn. Only bars under 4 pixels wide, which
// are drawn as one filled outline without edges, can be: a later bar on the
// same columns whose front reaches at least as high and as low holds the
// earlier outline, and where the two meet they share the same edge, so the
// later fill covers every pixel of the earlier one. On a crowded axis most
// bars share their columns with their neighbours.
inline constexpr int kEdgedBarWidth = 4;
std::vector<bool> paintedOver(const std::vector<BarShape>& bars);

// The line's points for the sections in view and one beyond
// each end, so the line runs out of the plot instead of stopping short.
struct LinePoint {
    int index = 0;
    Point at;
    friend bool operator==(const LinePoint&, const LinePoint&) = default;
};
std::vector<LinePoint> linePoints(const ChartLayout& layout, const ChartSeries& series);

// A mark: the point's label written `kMarkArrowLength` pixels from the point,
// toward larger values (down on the inverted current axis), with a line from
// the point to the text. It turns to the other side when it would leave the plot
// box; a mark that would cover one already placed, or whose point lies closer
// than kMarkMinimumSpacing pixels to the last marked point, is left out.
inline constexpr int kMarkArrowLength = 40;
inline constexpr int kMarkMinimumSpacing = 12;
struct MarkShape {
    int index = 0;
    Point anchor;    // the point
    Point arrowEnd;  // where the arrow meets the text
    Rect textBox;
};
std::vector<MarkShape> markShapes(const ChartLayout& layout, const ChartSeries& series,
                                  const TextMetrics& metrics);

// True when at least one point of `series` lies within the bottom axis range;
// the series' before- and after-draw hooks run only then.
bool hasVisiblePoint(const ChartLayout& layout, const ChartSeries& series) noexcept;

}  // namespace kelvane::chart
