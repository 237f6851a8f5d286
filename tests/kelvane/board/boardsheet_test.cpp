// SPDX-License-Identifier: GPL-3.0-or-later
// The board's calculation sheet read back with poppler, as a checker would
// find it: the pages it says, the title block from the board's notes on the
// first page, every circuit's sheet with its report's lines as they stand,
// the circuits that cannot be computed named with why, and the totals.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/numberformat.h"
#include "kelvane/board/boardsheet.h"
#include "kelvane/board/core/boardfile.h"
#include "kelvane/board/core/boardtotals.h"
#include "kelvane/board/programicon.h"
#include "qtcommon/qstrings.h"
#include "tests/kelvane/board/core/boardfixture.h"
#include "tests/kelvane/sheet/pdfpoppler.h"

using namespace kelvaneboard;

namespace {

const std::string kBoard =
    "# name=AP1\r\n# project=滨江花园\r\n# number=E-2026-017\r\n# calculated-by=王工\r\n"
    "id,_用途,phase,power,cos,type,length,coef,arrangement,circuits\r\n"
    "WL1,照明,三相,26.3264,0.8,T,100,0.7,,\r\n"
    "WL2,插座,B相,12,0.9,T,60,,bunched,4\r\n"
    "WL3,备用,三相,abc,0.8,T,60,0.8,,\r\n"
    "WL4,空调,三相,40,0.85,T,80,0.8,,\r\n";

QString compact(QString text) {
    // pdftotext lays words out with blanks, and drops some between Chinese
    // and numbers: compare without any.
    return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

}  // namespace

class BoardSheetTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

  private slots:
    void initTestCase() {
        setUpApplication();
        if (!poppler::available())
            QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
        QVERIFY(QDir(m_dir.path()).mkdir("LIB"));
        QFile t(m_dir.filePath("LIB/T.txt"));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(boardtest::kCableT);
    }

    void pagesTitleBlockEveryCircuitAndTotals() {
        const Board board(readBoard(kBoard));
        BoardCalculator calculator(qtcommon::toPath(m_dir.filePath("LIB")));
        int pages = 0;
        const QByteArray pdf = boardSheetPdf(calculator, board, QDate(2026, 12, 17), &pages);
        const QString file = m_dir.filePath("sheet.pdf");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        out.close();
        const auto text = poppler::layoutPages(file);
        QVERIFY(text);
        QCOMPARE(text->size(), pages);
        QVERIFY(pages >= 4);  // three circuits of at least a page, and the totals
        const QString first = compact(text->first());
        for (const char* typed : {"滨江花园", "E-2026-017", "王工"})
            QVERIFY2(first.contains(QString::fromUtf8(typed)), typed);
        for (qsizetype i = 0; i < text->size(); ++i)
            QVERIFY(compact(text->at(i))
                        .contains(QStringLiteral("第%1页共%2页").arg(i + 1).arg(pages)));

        // Each sheet opens on a page of its own under its own title: no running
        // header of the sheet before stands above it.
        int sheetsSeen = 0;
        for (const QString& page : *text) {
            if (!compact(page).contains(QStringLiteral("工程名称")))
                continue;  // a later page of a sheet
            ++sheetsSeen;
            const QString top = compact(page.trimmed().section(QLatin1Char('\n'), 0, 0));
            QVERIFY2(top == QStringLiteral("低压电缆截面选择计算书") ||
                         top == QStringLiteral("配电箱负荷计算书"),
                     qPrintable(top));
        }
        QCOMPARE(sheetsSeen, 4);  // three circuits and the totals

        const QString all = compact(text->join(QString()));
        for (const int row : {0, 1, 3}) {
            const auto full = calculator.computeFully(board, row);
            QVERIFY(full);
            const QString id = qtcommon::toQString(std::string(board.text(row, "id")));
            QVERIFY2(all.contains(QStringLiteral("回路") + id), qPrintable(id));
            // Every line of the circuit's report, with its numbers, as the report has it.
            for (const std::string& line : full->computed.result.reportLines) {
                const QString wanted = compact(qtcommon::toQString(line));
                QVERIFY2(all.contains(wanted), qPrintable(id + ": " + wanted));
            }
        }
        // The circuit that cannot be computed is named with why, on the totals' sheet.
        const QString last = compact(text->last());
        QVERIFY(last.contains(QStringLiteral("配电箱负荷计算书")));
        QVERIFY2(last.contains(QStringLiteral("WL3备用：输入有误：“Pjs”的值“abc”")),
                 qPrintable(last));
        std::vector<RowResult> results;
        for (int r = 0; r < board.rowCount(); ++r) results.push_back(calculator.compute(board, r));
        const BoardTotals totals = boardTotals(board, results);
        QVERIFY(last.contains(QStringLiteral("Ijs") +
                              qtcommon::toQString(common::formatFixed(totals.Ijs, 2)) +
                              QStringLiteral("A")));
    }

    // On a board with a source the schedule shows each circuit's line-end
    // fault current and the section meeting every check; each circuit's sheet
    // shows the tables they come from, with the same values.
    void withASourceEachSheetShowsTheChecksBehindItsColumns() {
        const Board board(
            readBoard("# name=AP2\r\n# source-kva=1000\r\n# source-uk=6\r\n# source-pk=10.3\r\n"
                      "id,phase,power,cos,type,length,source-r,source-x\r\n"
                      "WL1,三相,30,0.8,T,120,,\r\n"
                      "WL2,三相,30,0.8,T,120,40,20\r\n"));
        BoardCalculator calculator(qtcommon::toPath(m_dir.filePath("LIB")));
        const QString file = m_dir.filePath("source.pdf");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(boardSheetPdf(calculator, board, QDate(2026, 12, 17), nullptr));
        out.close();
        const auto text = poppler::layoutPages(file);
        QVERIFY(text);
        const QString all = compact(text->join(QString()));
        const qsizetype second = all.indexOf(QStringLiteral("回路WL2："));
        QVERIFY(second > 0);
        const QStringList sheets = {all.left(second), all.mid(second)};
        for (int row = 0; row < 2; ++row) {
            const RowResult result = calculator.compute(board, row);
            QVERIFY(result.withSource);
            QVERIFY(!result.faultCurrent.empty() && !result.allChecksSection.empty());
            const QString& sheet = sheets[row];
            for (const char* title : {"上级电源", "按灵敏度选择，计入上级电源", "保护导体",
                                      "按标准的温度校正载流量", "满足全部校验的最小截面"})
                QVERIFY2(sheet.contains(QString::fromUtf8(title)), title);
            const QString current = QStringLiteral("=") + qtcommon::toQString(result.faultCurrent) +
                                    QStringLiteral("A");
            QVERIFY2(sheet.contains(current), qPrintable(current));
            const QString checked = QStringLiteral("热稳定、保护导体") +
                                    qtcommon::toQString(result.allChecksSection) +
                                    QStringLiteral("mm²");
            QVERIFY2(sheet.contains(checked), qPrintable(checked));
        }
        // WL1 is fed by the board's transformer, WL2 through its own loop impedance.
        const QString typed = QStringLiteral("配电盘处相保回路阻抗（输入）");
        QVERIFY(sheets[0].contains(QStringLiteral("变压器1000kVA")) && !sheets[0].contains(typed));
        QVERIFY(sheets[1].contains(typed) && !sheets[1].contains(QStringLiteral("1000kVA")));
    }
};

QTEST_MAIN(BoardSheetTest)
#include "boardsheet_test.moc"
