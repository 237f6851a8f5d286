// Lumoset, the cable database editor.
#include <QApplication>

#include "lumoset/application.h"
#include "lumoset/editorwindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lumoset::setUpApplication();
    lumoset::TfrmSJK frmSJK;
    frmSJK.show();
    return app.exec();
}
