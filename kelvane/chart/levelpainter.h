// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the level outlines of leveloutlines.h onto the chart from the window's
// hooks: the rear half before the voltage-drop bars, the front half with the two
// white texts after the sensitivity bars.

#include "kelvane/chart/chartcanvas.h"
#include "kelvane/chart/leveloutlines.h"

namespace kelvane::chart {

// Green pen, width 3 for the line length and the current, 2 for the setting current.
void drawRearLevelOutlines(ChartCanvas& canvas, const Levels& levels);

// Green pen, width 3: the line length and the current, then their texts in white
// 18-pixel Arial (or the nearest face) without background, then the setting current.
void drawFrontLevelOutlines(ChartCanvas& canvas, const Levels& levels);

}  // namespace kelvane::chart
