// The quick menus: common correction coefficients and trip multiples, picked
// without typing. Each opens under the button that was clicked.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "common/numbertext.h"
#include "kelvane/app/mainwindow.h"
#include "qtcommon/qstrings.h"

namespace kelvane {
namespace {

void popupUnder(QMenu* menu, const QWidget* button) {
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

}  // namespace

void TfrmFace::btnJZ1Click() {
    popupUnder(m_ui.JZPopupMenu, m_ui.btnJZ);
}

void TfrmFace::btnIdz3KClick(QWidget* button) {
    popupUnder(m_ui.KiPopupMenu, button);
}

void TfrmFace::JZ04Click(QAction* item) {
    // The box's change handler takes the value into JZ, so the box shows the
    // item's text exactly and JZ follows only what the box holds.
    m_ui.editCoefficient->setText(item->toolTip());
    item->setChecked(true);
}

void TfrmFace::JZ3Click(QAction* item) {
    m_circuit.Ki = static_cast<int>(
        common::parseNumberToken<long double>(qtcommon::toStdString(item->toolTip())));
    item->setChecked(true);
}

}  // namespace kelvane
