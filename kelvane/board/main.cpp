// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-board, the schedule of a distribution board (配电回路表).
#include <QApplication>
#include <QDate>
#include <QDir>
#include <cstring>
#include <iostream>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "common/userfolders.h"
#include "kelvane/board/boardhelp.h"
#include "kelvane/board/boardsheet.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/core/boardfile.h"
#include "kelvane/board/programicon.h"
#include "qtcommon/qstrings.h"

namespace {

// --sheet BOARD.csv OUT.pdf: the board's calculation sheet, without a window.
int writeSheet(const char* boardFile, const char* pdfFile) {
    // A board file error is reported with its line number; any other std::exception is reported
    // with its text alone. Either way the exit code is 3.
    try {
        // The window's library: LIB beside the program and the user's own.
        const kelvane::CableLibrary lib(
            qtcommon::toPath(QCoreApplication::applicationDirPath()) / "LIB",
            common::userCableLibrary());
        kelvaneboard::Board board(
            kelvaneboard::readBoard(common::readFileBytes(std::filesystem::path(boardFile))));
        kelvaneboard::BoardCalculator calculator(lib);
        int pages = 0;
        const QByteArray pdf =
            kelvaneboard::boardSheetPdf(calculator, board, QDate::currentDate(), &pages);
        common::replaceFileContents(
            std::filesystem::path(pdfFile),
            std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        std::cout << pdfFile << ": " << board.rowCount() << " circuits, " << pages << " pages\n";
        return 0;
    } catch (const kelvaneboard::BoardFileError& e) {
        std::cerr << "kelvane-board: " << boardFile << ": line " << e.line() << ": " << e.what()
                  << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kelvane-board: " << e.what() << "\n";
    }
    // 3 marks a failed sheet, apart from 2, which is used for bad arguments.
    return 3;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version need no display, so they are answered first.
    const char* file = nullptr;
    const char* sheetOut = nullptr;
    // --help and --version answer at once, even when other arguments come before them.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kelvaneboard::usageText();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << kelvaneboard::versionText();
            return 0;
        }
        if (std::strcmp(argv[i], "--sheet") == 0) {
            // --sheet needs two arguments after it: with "kelvane-board --sheet a", i is 1 and
            // argc is 3, so 1 + 2 >= 3 gives the error.
            if (i + 2 >= argc) {
                std::cerr << "kelvane-board: --sheet needs BOARD.csv and OUT.pdf\n"
                          << kelvaneboard::usageText();
                return 2;
            }
            file = argv[++i];
            sheetOut = argv[++i];
            continue;
        }
        // A lone "-" is not an option and is taken as a file name.
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::cerr << "kelvane-board: unknown option " << argv[i] << "\n"
                      << kelvaneboard::usageText();
            return 2;
        }
        // A second file name is refused, and so is a file name given after --sheet, because
        // --sheet has already set file.
        if (file) {
            std::cerr << "kelvane-board: give one file\n" << kelvaneboard::usageText();
            return 2;
        }
        file = argv[i];
    }
    // In sheet mode no window is made, so a QGuiApplication is enough. The offscreen platform is
    // set only when the user has not chosen one.
    if (sheetOut) {
        // Fonts need a GUI application, not a display: build scripts have none.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return writeSheet(file, sheetOut);
    }
    // In window mode the application title, icon and dialogs are set up before the window is
    // built. The file is opened after the window is shown.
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
