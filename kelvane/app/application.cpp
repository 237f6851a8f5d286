#include "kelvane/app/application.h"

#include <QApplication>

namespace kelvane {

void setUpApplication(QApplication& app) {
    app.setApplicationName(QStringLiteral("kelvane"));
    app.setApplicationDisplayName(applicationTitle());
}

}  // namespace kelvane
