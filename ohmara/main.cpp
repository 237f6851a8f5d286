// Ohmara, the resistor colour-code calculator.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "ohmara/calculatorwindow.h"
#include "ohmara/pictures.h"
#include "qtcommon/uiservices.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qtcommon::setApplicationTitle(QStringLiteral("Ohmara"));
    // Set before the window is made, so the start-up font warnings carry it too.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ohmara::programIcon())));
    ohmara::TfmRes fmRes(static_cast<int>(QCoreApplication::arguments().size()) - 1);
    fmRes.show();
    return QApplication::exec();
}
