// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule's program icon, drawn in code: a board's grid of circuits with
// a column of proposed sections, the picture of the desktop entry's icon.

#include <QIcon>

namespace kelvaneboard {

QIcon programIcon();

// Program-wide settings shared by main() and the tests: the application
// title 配电回路表 (the standard error box's caption), the icon, the desktop
// entry the windows belong to and Qt's standard dialogs in Chinese.
void setUpApplication();

}  // namespace kelvaneboard
