// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/application.h"

#include <QApplication>

#include "lumoset/programicon.h"
#include "qtcommon/chinesedialogs.h"
#include "qtcommon/uiservices.h"

namespace lumoset {

void setUpApplication() {
    qtcommon::setApplicationTitle(QStringLiteral("Lumoset"));
    QApplication::setWindowIcon(programIcon());
    // Docks and Wayland compositors match the windows to data/lumoset.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("lumoset"));
    qtcommon::useChineseStandardDialogs();
}

}  // namespace lumoset
