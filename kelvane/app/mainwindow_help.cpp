// SPDX-License-Identifier: GPL-3.0-or-later
// The help buttons: the tool button "帮助", the button "帮助" beside the result
// box and the legend button above the chart all open the help dialog, on the
// page it was last closed on.

#include "kelvane/app/helpdialog.h"
#include "kelvane/app/mainwindow.h"

namespace kelvane {

// Nothing of the dialog shows before it is opened; making it (its texts, the
// sample chart it draws) only then keeps that work out of the program's start.
TAboutDlg* TfrmFace::AboutDlg() {
    if (!m_AboutDlg)
        m_AboutDlg = new TAboutDlg(this);
    return m_AboutDlg;
}

void TfrmFace::btnHelpClick() {
    // Modal: the main window waits until the dialog is closed.
    AboutDlg()->exec();
}

}  // namespace kelvane
