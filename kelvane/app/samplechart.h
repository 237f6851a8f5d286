// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample result chart on the legend page of the help dialog. It is no
// stored picture: at start the selection engine calculates one circuit over a
// cable type of the sample library (built into the program, so the picture
// does not depend on what the user keeps in LIB) and the result chart draws it.

#include <QImage>
#include <QSize>

#include "kelvane/core/selectionengine.h"

namespace kelvane {

// The circuit of the picture: the main window's start inputs (50 kW, power
// factor 0.7, three-phase, 125 A breaker, multiple 10, 4 %, soil, 25 °C,
// coefficient 0.7) on a 150 m line, long enough for every criterion to fail
// on the small sections and pass on the large ones.
CalculationInputs sampleChartInputs();

// The calculation behind the picture, over the built-in sample cable type.
ChartData sampleChartData();

// The chart as the main window shows it, made smaller to `size` pixels, with
// `devicePixelRatio` device pixels per pixel so it stays sharp on dense screens.
QImage sampleChartImage(const QSize& size, qreal devicePixelRatio = 1.0);

}  // namespace kelvane
