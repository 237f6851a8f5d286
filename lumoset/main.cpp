// SPDX-License-Identifier: GPL-3.0-or-later
// Lumoset, the cable database editor.
#include <QApplication>

#include "lumoset/application.h"
#include "lumoset/editorwindow.h"
#include "qtcommon/commandline.h"
#include "qtcommon/handlerguard.h"

namespace {

const char* const kUsage =
    "Usage: lumoset [FILE]\n"
    "Edits a cable data file of Kelvane in a window; opens FILE when given.\n"
    "Kelvane lists your own cable types from $XDG_DATA_HOME/kelvane/LIB\n"
    "(~/.local/share/kelvane/LIB), which the file dialogs offer.\n"
    "\n"
    "  -h, --help     shows this help and exits\n"
    "  -v, --version  shows the version and exits\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Help and version are answered here, before any QApplication exists.
    if (const auto code = qtcommon::answerCommandLine(
            qtcommon::infoRequest(qtcommon::argumentsOf(argc, argv)), "lumoset", kUsage))
        return *code;
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style ...) out of argv.
    const qtcommon::CommandLine line =
        qtcommon::readCommandLine(qtcommon::argumentsOf(argc, argv), true);
    if (const auto code = qtcommon::answerCommandLine(line, "lumoset", kUsage))
        return *code;
    lumoset::setUpApplication();
    lumoset::TfrmSJK frmSJK;
    frmSJK.show();
    // The file is opened only after the window is shown, so it is on screen while the file loads
    // and any progress dialog has a window to block.
    if (!line.file.isEmpty())
        qtcommon::guarded(&frmSJK, [&] { frmSJK.openFile(line.file); });
    // Any file given on the command line has been read before the event loop starts.
    return app.exec();
}
