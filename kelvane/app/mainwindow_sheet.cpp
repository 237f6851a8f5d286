// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet (计算书) of the result box's 导出为 PDF…: what the window
// keeps of a calculation for it, the title block asked for before it is made,
// and the file name proposed for it.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "kelvane/app/mainwindow.h"
#include "kelvane/app/titleblockdialog.h"
#include "qtcommon/qstrings.h"

namespace kelvane {
namespace {

// The project's version, as CMake's project() gives it.
QString projectVersion() {
    return QStringLiteral(KELVANE_PROJECT_VERSION);
}

}  // namespace

void TfrmFace::keepSheetCalculation(const CalculationInputs& inputs,
                                    const CalculationResult& result) {
    SheetCalculation kept;
    kept.inputs = inputs;
    kept.records.reserve(static_cast<std::size_t>(m_cables.Count()));
    for (int i = 0; i < m_cables.Count(); ++i) {
        kept.records.push_back(m_cables.GetRecord(i));
    }
    kept.typeName = qtcommon::toStdString(m_ui.cmbCableType->currentText());
    kept.fileName = qtcommon::toStdString(
        qtcommon::fileNameText(qtcommon::fromPath(cableTypeFile().filename())));
    kept.result = result;
    // The calculator's derivation belongs to the sheet only while the box
    // still holds the coefficient it wrote.
    if (m_calculatorCoefficient &&
        m_calculatorCoefficient->second == m_ui.editCoefficient->text()) {
        kept.coefficient = m_calculatorCoefficient->first;
    }
    m_sheetCalculation = std::move(kept);
}

void TfrmFace::keepWithstandForSheet(const std::optional<WithstandInputs>& inputs) {
    if (!m_sheetCalculation) {
        return;
    }
    if (!inputs) {
        m_sheetCalculation->withstand.reset();
        return;
    }
    // The sections of the calculation, not of a type loaded since.
    std::vector<float> calculated;
    for (const CableRecord& record : m_sheetCalculation->records) {
        calculated.push_back(record.section);
    }
    m_sheetCalculation->withstand = SheetWithstand{*inputs, checkWithstand(calculated, *inputs)};
}

std::optional<TitleBlock> TfrmFace::askTitleBlock() {
    TitleBlock entries = m_titleBlock;
    // 计算 is the user's own name unless something else was typed there.
    if (entries.calculatedBy.name.empty() ||
        entries.calculatedBy.name == qtcommon::toStdString(m_titleBlockUserName)) {
        entries.calculatedBy.name = qtcommon::toStdString(m_userName);
    }
    if (entries.calculatedBy.date.empty()) {
        entries.calculatedBy.date =
            qtcommon::toStdString(m_clock().date().toString(QStringLiteral("yyyy-MM-dd")));
    }
    TTitleBlockDlg dialog(entries, this);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    m_titleBlock = dialog.entries();
    m_titleBlockUserName = m_userName;
    return m_titleBlock;
}

QString TfrmFace::proposedSheetName() const {
    QString name = sheetFileName(
        qtcommon::toQString(m_sheetCalculation ? m_sheetCalculation->typeName : std::string()),
        m_clock().date());
    if (m_pdfDialogName.isEmpty()) {
        return name;
    }
    // The folder of the sheet written last.
    return QFileInfo(m_pdfDialogName).dir().filePath(name);
}

QByteArray TfrmFace::calculationSheetPdf(const TitleBlock& titleBlock) const {
    return sheetPdf(*m_sheetCalculation, titleBlock, m_chartData, projectVersion(),
                    m_clock().date());
}

}  // namespace kelvane
