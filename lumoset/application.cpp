#include "lumoset/application.h"

#include <QApplication>

#include "lumoset/programicon.h"
#include "qtcommon/uiservices.h"

namespace lumoset {

void setUpApplication() {
    qtcommon::setApplicationTitle(QStringLiteral("Lumoset"));
    QApplication::setWindowIcon(programIcon());
}

}  // namespace lumoset
