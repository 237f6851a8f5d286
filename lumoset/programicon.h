// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lumoset's program icon, drawn in code: a small data grid with a header row
// and one highlighted row, the picture of the desktop entry's icon.

#include <QIcon>

namespace lumoset {

// The icon at the sizes desktops ask for.
QIcon programIcon();

}  // namespace lumoset
