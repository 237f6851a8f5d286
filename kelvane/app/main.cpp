// Kelvane: sizes a 1 kV cable for one outgoing low-voltage circuit.

#include <QApplication>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kelvane::setUpApplication(app);
    kelvane::TfrmFace frmFace;
    frmFace.show();
    return app.exec();
}
