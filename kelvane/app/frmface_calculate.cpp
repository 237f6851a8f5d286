// The calculation: the selection engine runs on the loaded cable table with the
// window's fields and the controls it reads, fills the chart's series and
// writes the report into the result box.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>

#include "kelvane/app/application.h"
#include "kelvane/app/frmface.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/core/selectionengine.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

void TfrmFace::btnJSClick() {
    using qtcommon::toStdString;
    const FaceControls& c = m_ui;
    CalculationInputs in;
    in.cosPhi = m_cosPhi;
    in.Ijs = m_Ijs;
    in.Idz = m_Idz;
    in.Ki = m_Ki;
    in.JZ = m_JZ;
    in.lineLength = m_lineLength;
    in.voltageDrop = m_voltageDrop;
    in.userName = toStdString(m_userName);
    in.phaseIndex = c.cmbPhase->currentIndex();
    in.mediumIndex = c.cmbPosition->currentIndex();
    in.ambientTemperature = c.seditTemperature->value();
    in.cmbSwitchCurrentText = toStdString(c.cmbSwitchCurrent->currentText());
    in.editPjsText = toStdString(c.editPjs->text());
    in.labCurrentCaption = toStdString(c.labCurrent->text());
    in.cmbPhaseText = toStdString(c.cmbPhase->currentText());
    in.editCoefficientText = toStdString(c.editCoefficient->text());
    in.editVoltageDropText = toStdString(c.editVoltageDrop->text());
    in.editLengthText = toStdString(c.editLength->text());
    in.seditTemperatureText = toStdString(c.seditTemperature->text());

    CalculationResult result;
    try {
        result = calculate(m_cables, in, m_chartData);
    } catch (...) {
        // The series hold the sections before the fault: show them. The error
        // goes on to the handler guard; the report and `calculated` stay as the
        // previous calculation left them.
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
}

}  // namespace kelvane
