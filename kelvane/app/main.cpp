// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvane: sizes a 1 kV cable for one outgoing low-voltage circuit.

#include <QApplication>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "qtcommon/commandline.h"

namespace {

const char* const kUsage =
    "Usage: kelvane\n"
    "Sizes a 1 kV cable for one low-voltage circuit in a window.\n"
    "Lists the cable types in LIB beside the program, then your own in\n"
    "$XDG_DATA_HOME/kelvane/LIB (~/.local/share/kelvane/LIB) as 用户/NAME.\n"
    "\n"
    "  -h, --help     shows this help and exits\n"
    "  -v, --version  shows the version and exits\n";

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto code = qtcommon::answerCommandLine(
            qtcommon::infoRequest(qtcommon::argumentsOf(argc, argv)), "kelvane", kUsage))
        return *code;
    // Other arguments are left alone, as they always were.
    QApplication app(argc, argv);
    kelvane::setUpApplication(app);
    kelvane::TfrmFace frmFace;
    frmFace.show();
    return app.exec();
}
