// SPDX-License-Identifier: GPL-3.0-or-later
// The result box's context menu through the real window: the menu opened with
// a right click and its entries clicked, dialogs answered by the UiServices
// fake, the files written read back (the PDF as text with pdftotext, the CSV
// as bytes).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "calctesting.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/sourcedialog.h"
#include "kelvane/app/titleblockdialog.h"
#include "mainwindowtesting.h"
#include "pdftext.h"
#include "qtcommon/testing/fakeuiservices.h"
#include "tests/support/modalwindows.h"

using calctesting::memoLines;
using calctesting::pressCalc;
using facetesting::child;
using kelvane::TfrmFace;

namespace {

const QString kCsvHeader = QStringLiteral(
    "电缆类型,计算功率(kW),功率因数,相位,计算电流(A),整定电流(A),瞬动倍数,线路长度(米),"
    "允许电压降(%),敷设介质,环境温度(°C),校正系数,截面(平方),推荐截面,电压降允许长度(米),"
    "灵敏度允许长度(米),校正后载流量(A),满足电压降,满足灵敏度,满足载流量");

// The ten YJV sections, but the 50 mm² one rated 196.5 A in soil. With the
// start inputs (coefficient 0.7, 25 °C as sampled) its corrected rating is
// 137.55 A: the chart shows 137 A against the limit 1.1 × 125 = 137.5 A and
// colours it failing, while the selection's q = 137.55 / 1.1 = 125.05 > 125
// passes it.
QByteArray boundaryLines() {
    QByteArray lines = calctesting::yjvLines();
    lines.replace("50 29.4 2253 191 181 ", "50 29.4 2253 191 196.5 ");
    return lines;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<QTemporaryDir> out;
    std::unique_ptr<TfrmFace> face;

    QString outFile(const QString& name) const { return out->filePath(name); }
    QPlainTextEdit* memo() const { return child<QPlainTextEdit>(face.get(), "JGMemo"); }

    // Right-clicks the result box; the menu stays open.
    QMenu* openMenu() {
        QWidget* viewport = memo()->viewport();
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    struct Entry {
        QString text;
        bool enabled;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    // The menu's entries below its last separator: the ones of the results.
    QList<Entry> resultEntries() {
        QMenu* menu = openMenu();
        if (!menu)
            return {};
        QList<Entry> entries;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                entries.clear();
            else
                entries << Entry{action->text(), action->isEnabled()};
        }
        menu->close();
        return entries;
    }

    // Clicks the entry `name` of a freshly opened menu, as a user does; the
    // entry's command runs once the menu has closed.
    bool choose(const char* name) {
        QMenu* menu = openMenu();
        if (!menu)
            return false;
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!action || !action->isEnabled()) {
            menu->close();
            return false;
        }
        const QPointer<QMenu> open(menu);  // it deletes itself once closed
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QCoreApplication::processEvents();
        return !open || !open->isVisible();
    }

    // Answers the title block dialog of the next sheet with `act`, which closes it.
    static void answerTitleBlock(std::function<void(kelvane::TTitleBlockDlg*)> act) {
        dialogtesting::whenOpen<kelvane::TTitleBlockDlg>(std::move(act));
    }

    void setTemperature(int value) {
        auto* box = child<QSpinBox>(face.get(), "seditTemperature");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }

  private slots:
    void initTestCase() { kelvane::setUpApplication(*qApp); }  // the questions' caption
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        folder = std::make_unique<facetesting::ProgramFolder>();
        folder->addFile("YJV.txt", boundaryLines());
        out = std::make_unique<QTemporaryDir>();
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
        fake->calls.clear();
    }
    void cleanup() {
        face.reset();
        out.reset();
        folder.reset();
        fake.reset();
    }

    // The box's own entries stay; the exports wait for a calculation that ran
    // to the end, and go again while a fault has left the chart half-filled.
    void exportsNeedACompleteCalculation() {
        QMenu* menu = openMenu();
        QVERIFY(menu);
        QVERIFY(menu->findChild<QAction*>("edit-copy"));
        QVERIFY(menu->findChild<QAction*>("select-all"));
        menu->close();

        using List = QList<Entry>;
        const List before = {{"打印预览…", true},
                             {"导出为 PDF…", false},
                             {"导出各截面数据…", false},
                             {"上级电源与短路校验…", false}};
        const List after = {{"打印预览…", true},
                            {"导出为 PDF…", true},
                            {"导出各截面数据…", true},
                            {"上级电源与短路校验…", true}};
        // After a fault the report on show is still the last complete one,
        // which the checks with the source read; the chart is not.
        const List afterFault = {{"打印预览…", true},
                                 {"导出为 PDF…", false},
                                 {"导出各截面数据…", false},
                                 {"上级电源与短路校验…", true}};
        QCOMPARE(resultEntries(), before);
        QVERIFY(!choose("ExportSections"));

        pressCalc(*face);
        QCOMPARE(resultEntries(), after);
        const QStringList report = memoLines(*face);

        setTemperature(0);  // the first section divides by zero
        pressCalc(*face);
        QCOMPARE(fake->errors, QStringList({"Floating point division by zero."}));
        QCOMPARE(memoLines(*face), report);
        QVERIFY(face->calculated());
        QCOMPARE(resultEntries(), afterFault);

        setTemperature(25);
        pressCalc(*face);
        QCOMPARE(resultEntries(), after);
        QCOMPARE(fake->calls.filter("save:"), QStringList());
    }

    // One row per section, read from the chart; the rating flag is the
    // selection's own test, which for the 50 mm² section differs from the
    // chart's colour. Changed inputs without a new calculation change nothing.
    void sectionsAreExportedAsTheChartHoldsThem() {
        pressCalc(*face);
        const kelvane::ChartData& chart = face->chartData();
        QCOMPARE(chart.series3.points.at(6).label, std::string("137A"));
        QCOMPARE(chart.series3.points.at(6).color, kelvane::colors::clYellow);

        fake->saveFileAnswers = {outFile("sections")};
        QVERIFY(choose("ExportSections"));
        QCOMPARE(fake->calls, QStringList({"save: 导出各截面数据"}));
        const qtcommon::FileDialogRequest& request = fake->fileRequests.at(0);
        QCOMPARE(request.filter, QString("CSV 表格 (*.csv);;所有文件 (*.*)"));
        QCOMPARE(request.defaultSuffix, QString("csv"));
        QCOMPARE(request.fileName, QString("各截面数据.csv"));
        QCOMPARE(fake->errors, QStringList());

        const QByteArray bytes = readAll(outFile("sections.csv"));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count("\n"));
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), 1 + calctesting::kYjvSections);
        QCOMPARE(lines.at(0), kCsvHeader);

        // The circuit's columns on every line, as the report quotes the boxes.
        const QStringList circuit = {"YJV", "50",  "0.70", "三相", "108.53", "125",
                                     "10",  "100", "4.00", "土壤", "25",     "0.70"};
        const QStringList sections = {"4", "6", "10", "16", "25", "35", "50", "70", "95", "120"};
        // Rating × 0.7 × 25 / 25, with two decimals as the report's line 17.
        const QStringList ratings = {"31.50",  "39.20",  "53.20",  "70.00",  "86.10",
                                     "106.40", "137.55", "160.30", "191.80", "219.80"};
        const QStringList ratingOk = {"0", "0", "0", "0", "0", "0", "1", "1", "1", "1"};
        // The proposed section is the one the report's first line names.
        const QString proposed = memoLines(*face).at(0).section(" S = ", 1).section(' ', 0, 0);
        QVERIFY(sections.contains(proposed));
        for (int i = 0; i < calctesting::kYjvSections; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const QStringList cells = lines.at(i + 1).split(',');
            QCOMPARE(cells.size(), 20);
            QCOMPARE(cells.mid(0, 12), circuit);
            QCOMPARE(cells[12], sections[i]);
            QCOMPARE(cells[13], sections[i] == proposed ? "1" : "0");
            // One decimal, and the value of the chart's bar.
            QVERIFY2(cells[14].indexOf('.') == cells[14].size() - 2, qPrintable(cells[14]));
            QVERIFY(qAbs(cells[14].toDouble() - chart.series1.points[k].value) <= 0.05);
            QVERIFY2(cells[15].indexOf('.') == cells[15].size() - 2, qPrintable(cells[15]));
            QVERIFY(qAbs(cells[15].toDouble() - chart.series2.points[k].value) <= 0.05);
            QCOMPARE(cells[16], ratings[i]);
            QCOMPARE(cells[17],
                     chart.series1.points[k].color == kelvane::colors::clBlue ? "1" : "0");
            QCOMPARE(cells[18],
                     chart.series2.points[k].color == kelvane::colors::clSilver ? "1" : "0");
            QCOMPARE(cells[19], ratingOk[i]);
        }
        // The flags are not all alike, so each is really read.
        QVERIFY(lines.at(1).endsWith(",0,0,0") && lines.at(10).endsWith(",1,1,1"));

        auto* coefficient = child<QLineEdit>(face.get(), "editCoefficient");
        coefficient->setFocus();
        coefficient->selectAll();
        QTest::keyClicks(coefficient, "0.4");
        fake->saveFileAnswers = {outFile("again.csv")};
        QVERIFY(choose("ExportSections"));
        QCOMPARE(fake->fileRequests.at(1).fileName, outFile("sections.csv"));
        QCOMPARE(readAll(outFile("again.csv")), bytes);
        QCOMPARE(QDir(out->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"again.csv", "sections.csv"}));
    }

    // 导出为 PDF… asks for the title block, proposes a name from the cable type
    // and the day, and writes the calculation sheet: the title block as typed
    // and every line of the report on show.
    void sheetHoldsTheTitleBlockAndTheReport() {
        if (!pdftext::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        face->setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
        fake->inputAnswers = {QStringLiteral("李明")};
        QTest::mouseClick(child<QToolButton>(face.get(), "btnLog"), Qt::LeftButton);
        pressCalc(*face);
        const QStringList report = memoLines(*face);
        QCOMPARE(report.size(), 19);
        fake->calls.clear();

        QString seenName;
        QString seenDate;
        answerTitleBlock([&](kelvane::TTitleBlockDlg* d) {
            seenName = child<QLineEdit>(d, "editCalculatedBy")->text();
            seenDate = child<QLineEdit>(d, "editCalculatedDate")->text();
            child<QLineEdit>(d, "editProject")->setText("滨江花园二期");
            child<QLineEdit>(d, "editNumber")->setText("JS-DQ-0417");
            child<QLineEdit>(d, "editCheckedBy")->setText("王芳");
            QTest::mouseClick(child<QPushButton>(d, "btnOK"), Qt::LeftButton);
        });
        fake->saveFileAnswers = {outFile("报告")};
        QVERIFY(choose("ExportPdf"));
        QCOMPARE(seenName, QString("李明"));
        QCOMPARE(seenDate, QString("2026-12-17"));
        QCOMPARE(fake->calls, QStringList({"save: 导出为 PDF"}));
        const qtcommon::FileDialogRequest& request = fake->fileRequests.at(0);
        QCOMPARE(request.filter, QString("PDF 文件 (*.pdf);;所有文件 (*.*)"));
        QCOMPARE(request.defaultSuffix, QString("pdf"));
        QCOMPARE(request.fileName, QString("YJV 计算书 2026-12-17.pdf"));
        QCOMPARE(fake->errors, QStringList());
        QVERIFY(readAll(outFile("报告.pdf")).startsWith("%PDF-"));
        const auto pages = pdftext::pages(outFile("报告.pdf"));
        QVERIFY(pages);
        QVERIFY(pages->size() >= 2);
        const QString first = pages->first().join('\n');
        for (const char* entry :
             {"工程名称", "滨江花园二期", "JS-DQ-0417", "李明", "2026-12-17", "校对", "王芳"}) {
            QVERIFY2(first.contains(QString::fromUtf8(entry)), entry);
        }
        QStringList printed;
        for (const QStringList& page : *pages) printed += page;
        for (const QString& line : pdftext::printedForm(report))
            QVERIFY2(printed.contains(line), qPrintable(line));
        QCOMPARE(QDir(out->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"报告.pdf"}));

        // The entries are kept for the next sheet, which is proposed in the
        // folder of the last one.
        QString keptProject;
        answerTitleBlock([&](kelvane::TTitleBlockDlg* d) {
            keptProject = child<QLineEdit>(d, "editProject")->text();
            QTest::mouseClick(child<QPushButton>(d, "btnOK"), Qt::LeftButton);
        });
        QVERIFY(choose("ExportPdf"));  // the file dialog is cancelled
        QCOMPARE(keptProject, QString("滨江花园二期"));
        QCOMPARE(fake->fileRequests.at(1).fileName, outFile("YJV 计算书 2026-12-17.pdf"));
    }

    // The withstand check joins the sheet of the calculation it was run on,
    // with its clause and k; a new calculation starts without it.
    void withstandCheckRunJoinsTheSheet() {
        if (!pdftext::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        pressCalc(*face);
        // The type's name "YJV" tells no insulation: the dialog asks for it.
        dialogtesting::whenOpen<kelvane::TSourceDlg>([](kelvane::TSourceDlg* d) {
            child<QLineEdit>(d, "editShortCircuitCurrent")->setText("8");
            child<QLineEdit>(d, "editClearingTime")->setText("0.1");
            auto* kind = child<QComboBox>(d, "cmbConductorInsulation");
            kind->setCurrentIndex(kind->findText("铜芯交联聚乙烯绝缘"));
            d->reject();
        });
        QVERIFY(choose("SourceCheck"));
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);

        const auto sheetText = [&](const QString& name) {
            answerTitleBlock([](kelvane::TTitleBlockDlg* d) { d->accept(); });
            fake->saveFileAnswers = {outFile(name)};
            if (!choose("ExportPdf"))
                return QString();
            const auto pages = pdftext::pages(outFile(name));
            QStringList lines;
            for (const QStringList& page : pages.value_or(QList<QStringList>())) lines += page;
            return lines.join('\n');
        };
        const QString checked = sheetText("checked.pdf");
        QVERIFY2(checked.contains("短路热稳定校验"), qPrintable(checked));
        QVERIFY(checked.contains("第6.2.3条"));
        // 8 kA for 0.1 s, k 143: 8000 × √0.1 / 143 = 17.7 mm².
        QVERIFY(checked.contains("= 17.7 mm²"));
        QVERIFY(checked.contains("表43A"));
        // The dialog's other tables join it too, the withstand only once.
        QVERIFY(checked.contains("保护导体"));
        QVERIFY(checked.contains("满足全部校验的最小截面"));
        QVERIFY(!checked.contains("短路热稳定（"));

        pressCalc(*face);
        const QString fresh = sheetText("fresh.pdf");
        QVERIFY(fresh.contains("计算过程"));
        QVERIFY(!fresh.contains("短路热稳定校验"));
        QVERIFY(!fresh.contains("第6.2.3条"));
        QVERIFY(!fresh.contains("保护导体"));
        QCOMPARE(fake->errors, QStringList());
    }

    // Cancelling the title block makes no sheet and asks for no file.
    void cancelledTitleBlockWritesNothing() {
        pressCalc(*face);
        answerTitleBlock([](kelvane::TTitleBlockDlg* d) {
            QTest::mouseClick(child<QPushButton>(d, "btnCancel"), Qt::LeftButton);
        });
        QVERIFY(choose("ExportPdf"));
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(fake->calls, QStringList());
        QCOMPARE(QDir(out->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A cancelled dialog writes nothing; a file that cannot be written is
    // reported in the standard error box and leaves an earlier file as it was.
    void failedOrCancelledExportsWriteNothing_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("PDF") << "ExportPdf";
        QTest::newRow("sections") << "ExportSections";
    }
    void failedOrCancelledExportsWriteNothing() {
        QFETCH(QString, entry);
        pressCalc(*face);
        // The sheet's title block is taken as it stands each time.
        const auto acceptTitleBlock = [&] {
            if (entry == "ExportPdf")
                answerTitleBlock([](kelvane::TTitleBlockDlg* d) { d->accept(); });
        };
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));  // no answer queued: cancelled
        QCOMPARE(fake->calls.filter("save:").size(), 1);
        QCOMPARE(QDir(out->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());

        fake->saveFileAnswers = {outFile("missing/export.out")};
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));
        QCOMPARE(fake->errors, QStringList({"Invalid filename."}));
        QVERIFY(!QDir(outFile("missing")).exists());

        // A folder in place of the file, replaced when asked: the folder
        // stays, nothing beside it.
        QVERIFY(QDir(out->path()).mkdir("taken.out"));
        fake->saveFileAnswers = {outFile("taken.out")};
        fake->questionAnswers = {QStringLiteral("替换")};
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));
        QCOMPARE(fake->calls.filter("question:").size(), 1);
        QCOMPARE(fake->errors.size(), 2);
        QCOMPARE(fake->errors.last(), QString("File access denied."));
        QVERIFY(QFileInfo(outFile("taken.out")).isDir());
        QCOMPARE(
            QDir(out->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"taken.out"}));
    }

    // An export onto a file that is there asks first, with 替换 and 取消 (the
    // default); 取消 leaves the file byte for byte, 替换 writes the export.
    void exportsAskBeforeReplacing_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PDF") << "ExportPdf" << QByteArray("%PDF-");
        QTest::newRow("sections") << "ExportSections" << QByteArray("\xEF\xBB\xBF");
    }
    void exportsAskBeforeReplacing() {
        QFETCH(QString, entry);
        QFETCH(QByteArray, start);
        pressCalc(*face);
        const QByteArray earlier("an earlier export\r\n");
        QFile file(outFile("导出.out"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();

        // The sheet's title block is taken as it stands each time.
        const auto acceptTitleBlock = [&] {
            if (entry == "ExportPdf")
                answerTitleBlock([](kelvane::TTitleBlockDlg* d) { d->accept(); });
        };
        fake->saveFileAnswers = {outFile("导出.out")};
        fake->questionAnswers = {QStringLiteral("取消")};
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));
        QCOMPARE(fake->questions.size(), 1);
        const qtcommon::Question& q = fake->questions.at(0);
        QCOMPARE(q.caption, QStringLiteral("Kelvane V1.1"));
        QCOMPARE(q.text, QStringLiteral("导出.out 已存在。"));
        QCOMPARE(q.buttons, QStringList({"替换", "取消"}));
        QCOMPARE(q.defaultButton, 1);
        QCOMPARE(q.escapeButton, 1);
        QCOMPARE(readAll(outFile("导出.out")), earlier);

        // Esc (no answer) cancels too. The CSV export offers the refused
        // name again; the sheet proposes its name from the type and the date.
        fake->saveFileAnswers = {outFile("导出.out")};
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));
        if (entry == "ExportSections")
            QCOMPARE(fake->fileRequests.at(1).fileName, outFile("导出.out"));
        QCOMPARE(readAll(outFile("导出.out")), earlier);

        fake->saveFileAnswers = {outFile("导出.out")};
        fake->questionAnswers = {QStringLiteral("替换")};
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));
        QCOMPARE(fake->questions.size(), 3);
        QVERIFY(readAll(outFile("导出.out")).startsWith(start));
        QCOMPARE(fake->errors, QStringList());

        // A new file is written without a question.
        fake->saveFileAnswers = {outFile("新.out")};
        acceptTitleBlock();
        QVERIFY(choose(qPrintable(entry)));
        QCOMPARE(fake->questions.size(), 3);
        QVERIFY(readAll(outFile("新.out")).startsWith(start));
    }

    // The preview draws the report as printing would: on one page here.
    void previewShowsTheReport() {
        if (!pdftext::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        pressCalc(*face);
        const QStringList report = memoLines(*face);
        const QString pdf = outFile("preview.pdf");
        fake->previewAnswers.push_back([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        QVERIFY(choose("PrintPreview"));
        QCOMPARE(fake->calls, QStringList({"print preview"}));
        QCOMPARE(fake->errors, QStringList());
        const auto pages = pdftext::pages(pdf);
        QVERIFY(pages);
        QCOMPARE(*pages, QList<QStringList>({pdftext::printedForm(report)}));
    }
};

QTEST_MAIN(ResultsTest)
#include "mainwindow_results_test.moc"
