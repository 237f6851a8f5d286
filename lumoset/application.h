// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide settings of Lumoset, shared by main() and the tests.

namespace lumoset {

// The application title "Lumoset", which captions the standard error box, the
// program icon of every window, the desktop entry the windows belong to, and
// Qt's standard dialogs in Chinese. Needs the QApplication.
void setUpApplication();

}  // namespace lumoset
