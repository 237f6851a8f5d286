// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "ohmara/pictures.h"
#include "qtcommon/uiservices.h"

namespace ohmara {

void setUpApplication() {
    qtcommon::setApplicationTitle(QStringLiteral("Ohmara"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    // Docks and Wayland compositors match the window to data/ohmara.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("ohmara"));
}

}  // namespace ohmara
