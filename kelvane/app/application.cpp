#include "kelvane/app/application.h"

#include <QApplication>

#include "qtcommon/uiservices.h"

namespace kelvane {

void setUpApplication(QApplication&) { qtcommon::setApplicationTitle(applicationTitle()); }

}  // namespace kelvane
