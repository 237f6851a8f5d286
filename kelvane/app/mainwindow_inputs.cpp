// SPDX-License-Identifier: GPL-3.0-or-later
// The design inputs: the fields follow the boxes at every change, the load
// current and the breaker setting follow power, power factor and phase.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/numbertext.h"
#include "common/runtimeerror.h"
#include "kelvane/app/cosspinedit.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/core/loadcurrent.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

// Throws rather than returning a default, so callers check the box first with CheckNumberEdit or,
// as for an empty power box, skip it.
long double TfrmFace::numberIn(const QLineEdit* box) {
    const auto value = common::parseNumberText(qtcommon::toStdString(box->text()));
    if (!value) {
        throw common::RuntimeError::invalidNumericInput();
    }
    return *value;
}

long double TfrmFace::selectedRating() const {
    return common::parseNumberToken<long double>(
        qtcommon::toStdString(m_ui.cmbSwitchCurrent->currentText()));
}

void TfrmFace::CalcLoadCurrent() {
    Circuit& c = m_circuit;
    // An empty power box counts as zero power instead of reaching numberIn and throwing.
    c.Pjs = m_ui.editPjs->text().isEmpty() ? 0.0L : numberIn(m_ui.editPjs);
    // The spin box holds the power factor in hundredths: 85 gives 0.85.
    c.cosPhi = static_cast<long double>(m_ui.seditCOS->Value()) / 100.0L;
    // When no current comes back, Ijs keeps its previous value, and the caption and breaker
    // setting below follow that old value.
    if (const auto current = calcLoadCurrent(
            {.Pjs = c.Pjs, .cosPhi = c.cosPhi, .phaseIndex = m_ui.cmbPhase->currentIndex()})) {
        c.Ijs = *current;
    }
    m_ui.labCurrent->setText(qtcommon::toQString(loadCurrentCaption(c.Ijs)));
    // Every change of power, power factor or phase replaces a setting chosen by hand.
    m_ui.cmbSwitchCurrent->setCurrentIndex(autoSwitchCurrentIndex(c.Ijs));
    // Read after the index is set, so Idz is the rating of the automatically chosen setting, not
    // the one shown before.
    c.Idz = selectedRating();
}

// On text that is no number, beeps, selects the last character (for "12a" that is the "a") and
// puts the focus back in the box.
bool TfrmFace::CheckNumberEdit(QLineEdit* box) {
    if (common::parseNumberText(qtcommon::toStdString(box->text()))) {
        return true;
    }
    qtcommon::ui().beep();
    const int length = static_cast<int>(box->text().size());
    // An empty box has no character to select.
    if (length > 0) {
        box->setSelection(length - 1, 1);
    }
    box->setFocus();
    return false;
}

void TfrmFace::cmbPhaseChange() {
    if (CheckNumberEdit(m_ui.editPjs)) {
        CalcLoadCurrent();
    }
}

void TfrmFace::cmbSwitchCurrentChange() {
    // A setting picked by hand holds in Idz only until power, power factor or phase change again.
    m_circuit.Idz = selectedRating();
}

void TfrmFace::editLengthChange() {
    if (CheckNumberEdit(m_ui.editLength)) {
        // Reached only after the check, so numberIn does not throw here.
        m_circuit.lineLength = numberIn(m_ui.editLength);
    }
}

void TfrmFace::editVoltageDropChange() {
    if (CheckNumberEdit(m_ui.editVoltageDrop)) {
        m_circuit.voltageDrop = numberIn(m_ui.editVoltageDrop);
    }
}

void TfrmFace::editCoefficientChange() {
    if (CheckNumberEdit(m_ui.editCoefficient)) {
        m_circuit.JZ = numberIn(m_ui.editCoefficient);
    }
}

void TfrmFace::numberBoxExit(QLineEdit* box) {
    CheckNumberEdit(box);  // a box that holds no number takes the focus back
}

void TfrmFace::editPjsExit() {
    numberBoxExit(m_ui.editPjs);
}
void TfrmFace::editLengthExit() {
    numberBoxExit(m_ui.editLength);
}
void TfrmFace::editCoefficientExit() {
    numberBoxExit(m_ui.editCoefficient);
}
void TfrmFace::editVoltageDropExit() {
    numberBoxExit(m_ui.editVoltageDrop);
}

}  // namespace kelvane
