// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A border flood fill: paints every pixel 4-connected to the start point that
// is not the border colour, and stops at the border colour. Qt has no such fill;
// the band regions of the resistor pictures are closed by their outline for it.

#include <QImage>
#include <QPoint>

namespace ohmara {

// Does nothing when `start` lies outside the image or on the border colour.
void borderFill(QImage& image, QPoint start, QRgb fill, QRgb border);

}  // namespace ohmara
