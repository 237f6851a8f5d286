// SPDX-License-Identifier: GPL-3.0-or-later
// Ohmara, the resistor colour-code calculator.
#include <QApplication>

#include "ohmara/application.h"
#include "ohmara/calculatorwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Before the window is made, so the start-up font warnings carry the title
    // and the icon too.
    ohmara::setUpApplication();
    ohmara::TfmRes fmRes(static_cast<int>(QCoreApplication::arguments().size()) - 1);
    fmRes.show();
    return QApplication::exec();
}
