#include "kelvane/app/application.h"

#include <QApplication>

#include "kelvane/app/programicon.h"
#include "qtcommon/chinesedialogs.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

void setUpApplication(QApplication& app) {
    qtcommon::setApplicationTitle(applicationTitle());
    app.setWindowIcon(programIcon());
    // Docks and Wayland compositors match the windows to data/kelvane.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane"));
    qtcommon::useChineseStandardDialogs();
}

}  // namespace kelvane
