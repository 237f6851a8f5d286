// kelvane-board, the schedule of a distribution board (配电回路表).
#include <QApplication>
#include <QDir>
#include <cstring>
#include <iostream>

#include "common/userfolders.h"
#include "kelvane/board/boardhelp.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/programicon.h"
#include "qtcommon/qstrings.h"

int main(int argc, char* argv[]) {
    // --help and --version need no display, so they are answered first.
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kelvaneboard::usageText();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << kelvaneboard::versionText();
            return 0;
        }
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::cerr << "kelvane-board: unknown option " << argv[i] << "\n"
                      << kelvaneboard::usageText();
            return 2;
        }
        if (file) {
            std::cerr << "kelvane-board: give one file\n" << kelvaneboard::usageText();
            return 2;
        }
        file = argv[i];
    }
    QApplication app(argc, argv);
    kelvaneboard::setUpApplication();
    const kelvane::CableLibrary lib(
        qtcommon::toPath(QCoreApplication::applicationDirPath()) / "LIB",
        common::userCableLibrary());
    kelvaneboard::TfrmBoard window(lib);
    window.show();
    if (file)
        window.openFile(qtcommon::fromPath(std::filesystem::path(file)));
    return app.exec();
}
