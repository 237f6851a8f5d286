// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/application.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

#include "kelvane/app/programicon.h"
#include "qtcommon/chinesedialogs.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

namespace {

// The Fusion style draws every group box frame from a PNG picture of its own.
// Reading a picture makes Qt load each image format plugin to ask whether it
// reads PNG, though Qt reads PNG itself: with those plugins the first paint
// of the window took a tenth longer and more memory. Read once with no plugin
// folder in view, the picture waits in the pixmap cache, where the style
// finds it. Restoring the folders makes the plugins known again for any
// later picture.
void preloadGroupBoxFrame() {
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return;
    const QStringList folders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    QPixmap frame;
    frame.load(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QCoreApplication::setLibraryPaths(folders);
}

}  // namespace

void setUpApplication(QApplication& app) {
    qtcommon::setApplicationTitle(applicationTitle());
    app.setWindowIcon(programIcon());
    // Docks and Wayland compositors match the windows to data/kelvane.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane"));
    qtcommon::useChineseStandardDialogs();
    preloadGroupBoxFrame();
}

}  // namespace kelvane
