// SPDX-License-Identifier: GPL-3.0-or-later
// The quick menus: common correction coefficients and trip multiples, picked
// without typing. Each opens under the button that was clicked. The
// coefficient menu's last item works the coefficient out from the grouping
// and soil tables instead.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/dialogs/coefficientdialog.h"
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

// The coefficient menu's items: the values run JZ04Click, the last item the
// calculator.
void TfrmFace::JZPopupMenuTriggered(QAction* item) {
    if (item == m_ui.JZCalc) {
        JZCalcClick();
    } else {
        JZ04Click(item);
    }
}

void TfrmFace::JZCalcClick() {
    TCoefficientDlg dialog(m_cables, m_ui.cmbCableType->currentText(),
                           m_ui.cmbPosition->currentIndex(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The factor belongs to the arrangement's medium: the laying position
    // follows it, so calculating applies it to that medium's rating.
    m_ui.cmbPosition->setCurrentIndex(dialog.mediumIndex());
    // As if typed: the box's change handler takes the value into JZ. Qt
    // reports no change when the text stays the same, so then it runs directly.
    const QString text = qtcommon::toQString(common::formatGeneral(dialog.coefficient()));
    m_calculatorCoefficient = {dialog.result(), text};
    if (m_ui.editCoefficient->text() == text) {
        editCoefficientChange();
    } else {
        m_ui.editCoefficient->setText(text);
    }
}

void TfrmFace::JZ3Click(QAction* item) {
    m_circuit.Ki = static_cast<int>(
        common::parseNumberToken<long double>(qtcommon::toStdString(item->toolTip())));
    item->setChecked(true);
}

}  // namespace kelvane
