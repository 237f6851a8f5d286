#include "lumoset/application.h"

#include <QApplication>

namespace lumoset {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Lumoset"));
}

}  // namespace lumoset
