// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, printing and the user name: the report in JGMemo goes into numbered
// blocks of a result file, onto paper, and the name goes into the next report.

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <array>
#include <span>
#include <string_view>

#include "common/filestore.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/reportprinter.h"
#include "kelvane/app/savemoment.h"
#include "kelvane/core/resultfile.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/replacequestion.h"
#include "qtcommon/uiservices.h"

namespace kelvane {
namespace {

const QString kResultFilter = QStringLiteral("计算结果文件 (*.txt);;所有文件 (*.*)");
const QString kResultExtension = QStringLiteral("txt");

bool isResultFile(const QString& fileName) {
    // The first two lines tell; a file that cannot be read is not offered 追加.
    try {
        common::FileReader reader(qtcommon::toPath(fileName));
        std::array<char, 256> start{};
        std::size_t got = 0;
        while (got < start.size()) {
            const std::size_t n = reader.read(std::span(start).subspan(got));
            if (n == 0)
                break;
            got += n;
        }
        return startsAsResultFile(std::string_view(start.data(), got));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void TfrmFace::setClock(std::function<QDateTime()> now) {
    m_clock = std::move(now);
}

void TfrmFace::connectOutput() {
    using qtcommon::connectGuarded;
    connectGuarded(m_ui.btnSave, &QToolButton::clicked, this, &TfrmFace::btnSaveClick);
    connectGuarded(m_ui.btnSaveAs, &QToolButton::clicked, this, &TfrmFace::btnSaveAsClick);
    connectGuarded(m_ui.btnPrint, &QToolButton::clicked, this, &TfrmFace::btnPrintClick);
    connectGuarded(m_ui.btnLog, &QToolButton::clicked, this, &TfrmFace::btnLogClick);
}

void TfrmFace::btnSaveClick() {
    if (!m_saveFileChosen) {
        startResultFile(QStringLiteral("计算结果存盘对话框"), true);
        return;
    }
    // A result file that has gone since it was chosen is reported rather than
    // made anew: a file starting at block n would hide that blocks 1 ... n-1 are
    // lost. A block goes in whole or not at all (a full disk leaves the file as
    // it was), and the count goes up only once it is in, so the next Save
    // writes the same number once.
    common::appendToFile(qtcommon::toPath(m_resultFile), resultBlock(m_saveCount + 1));
    ++m_saveCount;
}

void TfrmFace::btnSaveAsClick() {
    startResultFile(QStringLiteral("计算结果另存为对话框"), false);
}

void TfrmFace::startResultFile(const QString& dialogTitle, bool mayAppend) {
    qtcommon::FileDialogRequest request = dialogRequest(QStringLiteral("result"));
    request.title = dialogTitle;
    request.filter = kResultFilter;
    request.fileName = m_saveDialogName;
    request.defaultSuffix = kResultExtension;
    // The window asks itself below, with 追加 where it applies.
    request.confirmOverwrite = false;
    const std::optional<QString> chosen = qtcommon::ui().getSaveFileName(this, request);
    if (!chosen) {
        return;
    }
    const QString& fileName = *chosen;
    m_saveDialogName = fileName;
    rememberFolder(QStringLiteral("result"), fileName);
    // A first Save may go on in a result file of an earlier run; Save As
    // always starts its file afresh.
    const bool offerAppend = mayAppend && isResultFile(fileName);
    const qtcommon::ReplaceAnswer answer =
        qtcommon::askBeforeReplacing(this, fileName, offerAppend);
    if (answer == qtcommon::ReplaceAnswer::Cancel) {
        return;
    }
    int blockNumber = 1;
    if (answer == qtcommon::ReplaceAnswer::Append) {
        // Numbered after the highest block there, so no number comes twice.
        blockNumber = highestBlockNumber(common::readFileBytes(qtcommon::toPath(fileName))) + 1;
        common::appendToFile(qtcommon::toPath(fileName), resultBlock(blockNumber));
    } else {
        // Written beside the target and renamed over it, so a failed write
        // keeps the earlier file, and the current result file, counter and
        // caption stay as they were.
        common::replaceFileContents(qtcommon::toPath(fileName), resultBlock(1));
    }
    m_resultFile = fileName;
    m_saveCount = blockNumber;
    m_saveFileChosen = true;
    rememberFile(fileName);
    setWindowTitle(applicationTitle() + QStringLiteral(" [") +
                   qtcommon::fileNameText(QFileInfo(fileName).fileName()) + QLatin1Char(']'));
}

std::string TfrmFace::resultBlock(int blockNumber) const {
    std::vector<std::string> lines;
    for (const QString& line : memoLines()) {
        lines.push_back(qtcommon::toStdString(line));
    }
    // QLocale() is the system's locale: the program never sets another default.
    return resultBlockBytes(blockNumber, saveMoment(m_clock(), QLocale()), lines);
}

QStringList TfrmFace::memoLines() const {
    // The memo does not wrap, so its blocks are exactly the report's lines.
    QStringList lines;
    const QTextDocument* document = m_ui.JGMemo->document();
    if (document->isEmpty()) {
        return lines;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    return lines;
}

void TfrmFace::btnPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportDocumentName());
    setReportMargins(printer);
    if (!qtcommon::ui().choosePrinter(this, printer)) {
        return;
    }
    printReport(printer, memoLines(), reportFont(m_ui.JGMemo->font()));
}

void TfrmFace::btnLogClick() {
    // The name shows in the report of the next calculation; the one on show stays.
    m_userName = qtcommon::ui().inputBox(this, QStringLiteral("用户名对话框"),
                                         QStringLiteral("请在下面输入您的用户名:"), m_userName);
}

}  // namespace kelvane
