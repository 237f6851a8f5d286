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

// The client area: the 382 x 307 window of the original less its sizeable frame
// (4 pixels each side) and its 19-pixel caption.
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

// The colour row under a pointer at (x, y) over a colour column, or -1 when the
// pointer is outside the column (a drag that left it while a button is held).
int rowAt(int x, int y) noexcept;

// Converts a font size in points to pixels at the 96 dpi the pictures are drawn for.
int pointsToPixels(int points) noexcept;

inline QColor toQColor(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace ohmara
