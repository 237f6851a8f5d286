// SPDX-License-Identifier: GPL-3.0-or-later
// The results leave the program: the result box's context menu previews the
// report as it would print, writes the calculation sheet as a PDF
// (mainwindow_sheet.cpp), and writes the per-section
// results of the last calculation, as the chart holds them, to a CSV table.

#include <QPlainTextEdit>
#include <QPrinter>

#include "common/filestore.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/reportprinter.h"
#include "kelvane/app/resultmenu.h"
#include "kelvane/core/sectiontable.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/replacequestion.h"
#include "qtcommon/uiservices.h"

namespace kelvane {

void TfrmFace::connectResultMenu() {
    m_ui.JGMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    qtcommon::connectGuarded(m_ui.JGMemo, &QWidget::customContextMenuRequested, this,
                             &TfrmFace::JGMemoContextPopup);
}

void TfrmFace::JGMemoContextPopup(const QPoint& at) {
    // The menu runs an entry's command after it has closed, outside any
    // signal, so the command carries the guard itself.
    const auto command = [this](void (TfrmFace::*handler)()) {
        return [this, handler] { qtcommon::guarded(this, [&] { (this->*handler)(); }); };
    };
    popUpResultMenu(m_ui.JGMemo, at,
                    {.exportsEnabled = m_sectionResultsComplete,
                     .printPreview = command(&TfrmFace::PrintPreviewClick),
                     .exportPdf = command(&TfrmFace::ExportPdfClick),
                     .exportSections = command(&TfrmFace::ExportSectionsClick),
                     .sourceCheckEnabled = m_lastCable.has_value(),
                     .sourceCheck = command(&TfrmFace::SourceCheckClick)});
}

void TfrmFace::keepSectionResults(const CalculationResult& result, long double Idz) {
    m_sectionRows = sectionRows(m_chartData, result, Idz);
    m_sectionResultsComplete = true;
}

void TfrmFace::forgetSectionResults() {
    m_sectionRows.clear();
    m_sectionResultsComplete = false;
}

void TfrmFace::PrintPreviewClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportDocumentName());
    setReportMargins(printer);
    const QStringList lines = memoLines();
    const QFont font = reportFont(m_ui.JGMemo->font());
    // The preview draws its pages inside its own event handling.
    qtcommon::ui().printPreview(this, printer, [this, &lines, &font](QPrinter& pages) {
        qtcommon::guarded(this, [&] { printReport(pages, lines, font); });
    });
}

// Asks where an export goes, offering the name chosen last time (`lastName`,
// which then holds the new choice), and whether a file already there may be
// replaced; empty when the user cancels either.
std::optional<QString> TfrmFace::chooseExportFile(const QString& dialog, const QString& title,
                                                  const QString& filter, const QString& suffix,
                                                  QString& lastName) {
    qtcommon::FileDialogRequest request = dialogRequest(dialog);
    request.title = title;
    request.filter = filter + QStringLiteral(";;所有文件 (*.*)");
    request.fileName = lastName;
    request.defaultSuffix = suffix;
    std::optional<QString> chosen = qtcommon::ui().getSaveFileName(this, request);
    if (!chosen) {
        return std::nullopt;
    }
    lastName = *chosen;
    rememberFolder(dialog, *chosen);
    if (!qtcommon::mayReplace(this, *chosen)) {
        return std::nullopt;
    }
    return chosen;
}

void TfrmFace::ExportPdfClick() {
    if (!m_sectionResultsComplete || !m_sheetCalculation) {
        return;  // the entry is disabled: the report is not of the chart on show
    }
    const std::optional<TitleBlock> titleBlock = askTitleBlock();
    if (!titleBlock) {
        return;
    }
    QString proposed = proposedSheetName();
    const std::optional<QString> chosen =
        chooseExportFile(QStringLiteral("pdf"), QStringLiteral("导出为 PDF"),
                         QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("pdf"), proposed);
    if (!chosen) {
        return;
    }
    m_pdfDialogName = *chosen;
    const QByteArray pdf = calculationSheetPdf(*titleBlock);
    common::replaceFileContents(
        qtcommon::toPath(*chosen),
        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    rememberFile(*chosen);
}

void TfrmFace::ExportSectionsClick() {
    if (!m_sectionResultsComplete || !m_sheetCalculation) {
        return;  // the entry is disabled: the chart holds no complete calculation
    }
    const std::string csv =
        sectionTableCsv(m_sheetCalculation->typeName, m_sheetCalculation->inputs, m_sectionRows);
    const std::optional<QString> chosen = chooseExportFile(
        QStringLiteral("csv"), QStringLiteral("导出各截面数据"), QStringLiteral("CSV 表格 (*.csv)"),
        QStringLiteral("csv"), m_csvDialogName);
    if (!chosen) {
        return;
    }
    common::replaceFileContents(qtcommon::toPath(*chosen), csv);
    rememberFile(*chosen);
}

}  // namespace kelvane
