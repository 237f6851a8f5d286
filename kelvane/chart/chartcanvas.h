// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chart hands to the window's drawing hooks: the painter of the chart
// being drawn (clipped to the plot box) and the layout of that drawing.

#include <functional>

class QPainter;

namespace kelvane::chart {

class ChartLayout;

struct ChartCanvas {
    QPainter& painter;
    const ChartLayout& layout;
};

using DrawHook = std::function<void(ChartCanvas&)>;

}  // namespace kelvane::chart
