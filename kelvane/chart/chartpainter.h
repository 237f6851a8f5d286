// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the whole result chart for one layout: panel, title, the plot box with
// its walls and grid, the axes, the two bar series, the line with its marks,
// and between them the window's hooks (before the first bar series' values,
// after the second's). Reads only the layout and the data; computes no geometry.

#include "kelvane/chart/chartcanvas.h"
#include "kelvane/chart/chartfonts.h"
#include "kelvane/chart/chartlayout.h"
#include "kelvane/core/chartdata.h"

class QPainter;

namespace kelvane::chart {

struct ChartHooks {
    DrawHook series1BeforeDrawValues;  // runs only while series 1 has a point in view
    DrawHook series2AfterDrawValues;   // runs only while series 2 has a point in view
};

void paintChart(QPainter& painter, const ChartLayout& layout, const ChartData& data,
                const ChartFonts& fonts, const ChartHooks& hooks);

}  // namespace kelvane::chart
