#include "kelvane/app/application.h"

#include <QApplication>

#include "kelvane/app/programicon.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

void setUpApplication(QApplication& app) {
    qtcommon::setApplicationTitle(applicationTitle());
    app.setWindowIcon(programIcon());
}

}  // namespace kelvane
