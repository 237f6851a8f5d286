// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation: the selection engine runs on the loaded cable table with the
// window's fields and the controls it reads, fills the chart's series and
// writes the report into the result box.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <memory>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/core/selectionengine.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

void TfrmFace::btnJSClick() {
    using qtcommon::toStdString;
    const FaceControls& c = m_ui;
    Circuit circuit = m_circuit;
    circuit.phaseIndex = c.cmbPhase->currentIndex();
    circuit.mediumIndex = c.cmbPosition->currentIndex();
    circuit.ambientTemperature = c.seditTemperature->value();
    const CircuitTexts texts = circuitTexts(
        circuit, {.userName = toStdString(m_userName),
                  .editPjsText = toStdString(c.editPjs->text()),
                  .cmbSwitchCurrentText = toStdString(c.cmbSwitchCurrent->currentText()),
                  .editVoltageDropText = toStdString(c.editVoltageDrop->text()),
                  .editLengthText = toStdString(c.editLength->text()),
                  .seditTemperatureText = toStdString(c.seditTemperature->text()),
                  .editCoefficientText = toStdString(c.editCoefficient->text())});
    const CalculationInputs in{circuit, texts};

    CalculationResult result;
    try {
        result = calculate(m_cables, in, m_chartData);
    } catch (...) {
        // The series hold the sections before the fault: show them. The error
        // goes on to the handler guard; the report and `calculated` stay as the
        // previous calculation left them.
        forgetSectionResults();
        c.Chart1->refresh();
        throw;
    }
    if (result.status == CalculationStatus::NoCableData) {
        // Nothing was calculated and nothing changed.
        qtcommon::ui().showWarning(this, applicationTitle(),
                                   qtcommon::toQString(kNoCableDataMessage));
        return;
    }
    c.Chart1->refresh();

    c.JGMemo->clear();
    for (const std::string& line : result.reportLines) {
        c.JGMemo->appendPlainText(qtcommon::toQString(line));
    }
    // The report shows from its first line.
    c.JGMemo->setFocus();
    QTextCursor start = c.JGMemo->textCursor();
    start.setPosition(0);
    c.JGMemo->setTextCursor(start);
    m_calculated = true;
    keepSectionResults(result, circuit.Idz);
    keepSheetCalculation(in, result);
    // The checks beside the selection work on a copy: the table changes with
    // the type box, the checks keep to the calculation.
    auto cables = std::make_shared<TCableString>();
    for (int i = 0; i < m_cables.Count(); ++i) cables->AddRecord(m_cables.GetRecord(i));
    m_lastCable = CalculatedCable{toStdString(c.cmbCableType->currentText()), std::move(cables), in,
                                  std::move(result)};
}

}  // namespace kelvane
