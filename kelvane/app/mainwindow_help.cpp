// The help buttons: the tool button "帮助", the button "帮助" beside the result
// box and the legend button above the chart all open the help dialog, on the
// page it was last closed on.

#include "kelvane/app/helpdialog.h"
#include "kelvane/app/mainwindow.h"

namespace kelvane {

void TfrmFace::btnHelpClick() {
    // Modal: the main window waits until the dialog is closed.
    m_AboutDlg->exec();
}

}  // namespace kelvane
