// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide settings of Ohmara, shared by main() and the tests.

namespace ohmara {

// The application title "Ohmara", which captions the message boxes, the
// program icon, and the desktop entry the window belongs to. Ohmara speaks
// English, so Qt's own texts stay as they are. Needs the QApplication.
void setUpApplication();

}  // namespace ohmara
