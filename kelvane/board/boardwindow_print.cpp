// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule printed or written as a PDF, on A3 or A4 landscape, and the
// board's calculation sheet.

#include <QDate>
#include <QFileInfo>
#include <QPrinter>
#include <functional>

#include "common/filestore.h"
#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardsheet.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/scheduleprint.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvaneboard {
namespace {

// Asks for the paper; empty when the user cancels.
std::optional<SchedulePaper> askPaper(QWidget* parent, const QString& caption) {
    qtcommon::Question q;
    q.caption = caption;
    q.icon = qtcommon::Question::Icon::Question;
    q.text = QStringLiteral("配电回路表用哪种纸张打印？");
    q.buttons = {QStringLiteral("A3 横向"), QStringLiteral("A4 横向"), QStringLiteral("取消")};
    q.defaultButton = 0;
    q.escapeButton = 2;
    // Answer 0 means A3 and answer 1 means A4. Cancel, Escape (button 2) and any other answer give
    // no paper.
    switch (qtcommon::ui().ask(parent, q)) {
        case 0:
            return SchedulePaper::A3;
        case 1:
            return SchedulePaper::A4;
        default:
            return std::nullopt;
    }
}

// Asks where to save a PDF, proposing `proposed`, and writes `pdf` there
// (atomically, as every save); nothing when the user cancels.
void savePdf(QWidget* parent, const QString& title, const QString& proposed,
             const std::function<QByteArray()>& pdf) {
    qtcommon::FileDialogRequest request;
    request.title = title;
    request.fileName = proposed;
    request.filter = QStringLiteral("PDF 文件 (*.pdf);;所有文件 (*.*)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    // The pdf callback runs only after a file name is chosen, so nothing is rendered when the user
    // cancels.
    const auto name = qtcommon::ui().getSaveFileName(parent, request);
    if (!name)
        return;
    const QByteArray bytes = pdf();
    common::replaceFileContents(
        qtcommon::toPath(*name),
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

void TfrmBoard::actPrintClick() {
    const auto paper = askPaper(this, QStringLiteral("打印配电回路表"));
    if (!paper)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The page is set before the printer dialog opens, so the dialog starts on the chosen paper
    // and orientation. A cancelled dialog prints nothing.
    setSchedulePage(printer, *paper);
    if (!qtcommon::ui().choosePrinter(this, printer))
        return;
    paintSchedule(printer, scheduleContent(*m_model, QDate::currentDate().toString(Qt::ISODate)));
}

void TfrmBoard::actExportPdfClick() {
    const auto paper = askPaper(this, QStringLiteral("导出配电回路表 PDF"));
    if (!paper)
        return;
    // completeBaseName drops only the last suffix, so a board saved as main.v2.txt proposes
    // main.v2.pdf.
    const QString proposed = m_file.isEmpty()
                                 ? QStringLiteral("配电回路表.pdf")
                                 : QFileInfo(m_file).completeBaseName() + QStringLiteral(".pdf");
    // The lambda captures paper by reference. This works because savePdf calls it before
    // returning.
    savePdf(this, QStringLiteral("导出配电回路表 PDF"), proposed, [&] {
        return schedulePdf(scheduleContent(*m_model, QDate::currentDate().toString(Qt::ISODate)),
                           *paper);
    });
}

void TfrmBoard::actSheetClick() {
    // The date is read once, so the proposed file name and the sheet itself carry the same day.
    const QDate day = QDate::currentDate();
    const QString proposed =
        (m_file.isEmpty() ? QStringLiteral("配电回路表") : QFileInfo(m_file).completeBaseName()) +
        QStringLiteral(" 计算书 ") + day.toString(QStringLiteral("yyyy-MM-dd")) +
        QStringLiteral(".pdf");
    savePdf(this, QStringLiteral("计算书"), proposed,
            [&] { return boardSheetPdf(m_model->calculator(), m_model->board(), day); });
}

}  // namespace kelvaneboard
