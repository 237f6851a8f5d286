// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/geometry.h"

namespace ohmara {

// Positions 1 and 5 lie on the caps and span the cap height, rows 2 to 47. Positions 2 to 4 lie on
// the body, rows 7 to 42. Any other position gives an empty QRect.
QRect bandRegion(int position) {
    switch (position) {
        case 1:
            return QRect(QPoint(32, 2), QPoint(36, 47));  // on the left cap
        case 2:
            return QRect(QPoint(52, 7), QPoint(56, 42));
        case 3:
            return QRect(QPoint(72, 7), QPoint(76, 42));
        case 4:
            return QRect(QPoint(92, 7), QPoint(96, 42));
        case 5:
            return QRect(QPoint(123, 2), QPoint(128, 47));  // on the right cap
        default:
            return QRect();
    }
}

// Integer division puts y 0..14 in row 0 and 15..29 in row 1. A y of 180 or more, the column's
// height, gives -1.
int rowAt(int y) noexcept {
    if (y < 0 || y >= kColumnSize.height())
        return -1;
    return y / kCellHeight;
}

}  // namespace ohmara
