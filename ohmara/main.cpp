// Ohmara, the resistor colour-code calculator.
#include <QApplication>

#include "ohmara/fmres.h"
#include "qtcommon/uiservices.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qtcommon::setApplicationTitle(QStringLiteral("Ohmara"));
    ohmara::TfmRes fmRes(static_cast<int>(QCoreApplication::arguments().size()) - 1);
    fmRes.show();
    return QApplication::exec();
}
