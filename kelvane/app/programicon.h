// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kelvane's program icon, drawn in code: the cross-section of a four-core
// cable, copper conductors in insulation of the usual core colours inside a
// dark sheath.

#include <QIcon>
#include <QPixmap>

namespace kelvane {

// The icon at `size` × `size` pixels.
QPixmap programPixmap(int size);

// The icon at the sizes desktops ask for.
QIcon programIcon();

}  // namespace kelvane
