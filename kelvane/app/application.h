// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Kelvane sets on the application object before its window opens.

#include <QString>

class QApplication;

namespace kelvane {

// The title of task bar entries and message boxes, and the start of the window caption.
inline QString applicationTitle() {
    return QStringLiteral("Kelvane V1.1");
}

// Sets the application title, which the standard error box takes as its
// caption, the program icon, the desktop entry the windows belong to, and Qt's
// standard dialogs in Chinese.
void setUpApplication(QApplication& app);

}  // namespace kelvane
