// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel geometry of the calculator window and its pictures. Ohmara is pixel art:
// every control sits at a fixed place and the pointer is hit-tested in these
// pixels, so the numbers live here once and the drawing, the window and the
// tests all read them.

#include <QColor>
#include <QRect>
#include <array>

#include "ohmara/core/colourcode.h"

namespace ohmara {

// The window's inside: a 382 x 307 window less a sizeable frame of 4 pixels each
// side and a 19-pixel caption. The window manager adds its own frame around it,
// so every picture keeps its pixel place and the margins stay as drawn whatever
// the frame's thickness.
inline constexpr int kClientWidth = 374;
inline constexpr int kClientHeight = 280;
inline constexpr QPoint kWindowPosition{200, 108};

inline constexpr QSize kResistorSize{180, 50};
inline constexpr QSize kColumnSize{15, 180};
inline constexpr QSize kLegendSize{55, 180};
inline constexpr QSize kIconSize{90, 25};
inline constexpr int kCellHeight = 15;

// Centre of band position 1..5 (index 0..4), in the coordinates of the resistor
// picture and of the read-out strip above it.
inline constexpr std::array<int, 5> bandX = {34, 54, 74, 94, 126};

// The pixels of band position 1..5 in a resistor picture; outline grey closes
// each of them on all four sides.
QRect bandRegion(int position);

// The colour row at height y in a colour column: y div 15, or -1 above or below
// the column, where a drag that left it with the button held still reports.
int rowAt(int y) noexcept;

inline QColor toQColor(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace ohmara
