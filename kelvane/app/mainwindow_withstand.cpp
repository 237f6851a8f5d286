// 短路热稳定校验… of the result box's menu: checks the cable of the last
// calculation for the thermal withstand of a short circuit. The dialog shows
// its result itself; nothing in the window changes but the texts it keeps for
// the next time.

#include "kelvane/app/mainwindow.h"
#include "kelvane/app/withstanddialog.h"

namespace kelvane {

void TfrmFace::WithstandClick() {
    if (!m_lastCable) {
        return;  // the entry is disabled until a calculation has completed
    }
    TWithstandDlg dialog(*m_lastCable, m_withstandCurrent, m_withstandTime, this);
    dialog.exec();
    m_withstandCurrent = dialog.currentText();
    m_withstandTime = dialog.timeText();
    keepWithstandForSheet(dialog.checkedInputs());
}

}  // namespace kelvane
