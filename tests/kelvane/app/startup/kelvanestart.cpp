// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvane as its program starts it (the same steps as kelvane/app/main.cpp),
// on the sample cable library, ending at the main window's first paint. For
// the start-up benchmark.

#include <QApplication>

#include "firstpaint.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kelvane::setUpApplication(app);
    // The source tree holds the sample library in LIB, as a program folder does.
    kelvane::TfrmFace frmFace(QStringLiteral(KELVANE_SOURCE_DIR));
    new startup::ExitAtFirstPaint(&frmFace);
    frmFace.show();
    return app.exec();
}
