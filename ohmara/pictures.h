// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the calculator, drawn in code at their pixel geometry: the
// resistors of both layouts, the colour columns, the legend, the layout button
// icons and the program icon. Sizes are in logical pixels; each picture is
// drawn in the device pixels of the grid of the box that shows it
// (pixelgrid.h) and carries its pixel ratio.

#include <QFont>
#include <QImage>

#include "ohmara/core/colourcode.h"
#include "ohmara/pixelgrid.h"

namespace ohmara {

// 180 x 50: leads, cream body and caps outlined in outline grey, with the
// layout's starting bands (five bands: Brown, Blue, Red, Orange, Brown; four
// bands: Brown, Black, Red, plain body, Gold).
QImage resistorPicture(bool fourBand, const PixelGrid& grid = PixelGrid());

// 15 x 180: one 15-pixel cell per colour row; the rows a band of `kind` takes
// are swatches in a black grid, the others plain white.
QImage colourColumn(BandKind kind, const PixelGrid& grid = PixelGrid());

// 55 x 180: the colour names, each level with its row.
QImage legendPicture(const QFont& font, const PixelGrid& grid = PixelGrid());

// 90 x 25: a small resistor. Coloured: cream with coloured bands (the button of
// the layout one can switch to); grey: white with empty grey bands (the
// active layout).
QImage layoutIcon(bool fourBand, bool coloured, const PixelGrid& grid = PixelGrid());

// 32 x 32: a resistor lying diagonally.
QImage programIcon();

}  // namespace ohmara
