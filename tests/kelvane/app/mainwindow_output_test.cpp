// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, printing and the user name through the real window: result files
// read back from disk (GBK decoded, compared whole), dialogs answered by the
// UiServices fake, the printed PDF read back as text.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "calctesting.h"
#include "common/gbk.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "pdftext.h"
#include "qtcommon/testing/fakeuiservices.h"
#include "tests/support/diskfaults.h"

using facetesting::child;
using kelvane::TfrmFace;

namespace {

const QString kSaveTitle = QStringLiteral("save: 计算结果存盘对话框");
const QString kSaveAsTitle = QStringLiteral("save: 计算结果另存为对话框");

// A result file as text: GBK decoded; CR LF kept so line ends are compared too.
QString resultText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromStdString(common::gbkToUtf8(file.readAll().toStdString()));
}

}  // namespace

class OutputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<QTemporaryDir> out;
    std::unique_ptr<TfrmFace> face;
    QDateTime now;

    QString outFile(const QString& name) const { return out->filePath(name); }
    void click(const char* button) {
        QTest::mouseClick(child<QToolButton>(face.get(), button), Qt::LeftButton);
    }
    void setMemo(const QStringList& lines) {
        child<QPlainTextEdit>(face.get(), "JGMemo")->setPlainText(lines.join(QLatin1Char('\n')));
    }
    // Saves with the clock at `time` on 7 June 2024.
    void saveAt(const char* button, QTime time) {
        now = QDateTime(QDate(2024, 6, 7), time);
        click(button);
    }

  private slots:
    void initTestCase() {
        // The block header takes the system's formats; Chinese ones make the
        // expected texts below plain to read.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        kelvane::setUpApplication(*qApp);  // the caption of its questions
    }
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        folder = std::make_unique<facetesting::ProgramFolder>();
        folder->addFile("YJV.txt", calctesting::yjvLines());
        out = std::make_unique<QTemporaryDir>();
        face = std::make_unique<TfrmFace>(folder->path());
        face->setClock([this] { return now; });
        face->show();
        QVERIFY(QTest::qWaitForWindowExposed(face.get()));
        fake->calls.clear();
    }
    void cleanup() {
        face.reset();
        out.reset();
        folder.reset();
        fake.reset();
    }

    void saveThreeTimesNumbersTheBlocks() {
        fake->saveFileAnswers = {outFile("result.txt")};
        setMemo({"用户:张工 计算结果: 截面 S = 70 平方", "", "     170.10A/1.1=154.64A>125A"});
        saveAt("btnSave", QTime(14, 3, 5));
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [result.txt]"));
        // The memo is taken as it stands at each save.
        setMemo({"第二次"});
        saveAt("btnSave", QTime(9, 0, 0));
        saveAt("btnSave", QTime(0, 0));

        QCOMPARE(resultText(outFile("result.txt")),
                 QString("\r\n"
                         "第1次保存计算结果 2024/6/7 14:03:05\r\n"
                         "用户:张工 计算结果: 截面 S = 70 平方\r\n"
                         "\r\n"
                         "     170.10A/1.1=154.64A>125A\r\n"
                         "\r\n"
                         "第2次保存计算结果 2024/6/7 09:00:00\r\n"
                         "第二次\r\n"
                         "\r\n"
                         "第3次保存计算结果 2024/6/7\r\n"
                         "第二次\r\n"));
        QCOMPARE(fake->calls, QStringList({kSaveTitle}));
        QCOMPARE(face->saveCount(), 3);
        QVERIFY(face->saveFileChosen());
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [result.txt]"));

        const qtcommon::FileDialogRequest& request = fake->fileRequests.at(0);
        QCOMPARE(request.filter, QString("计算结果文件 (*.txt);;所有文件 (*.*)"));
        QCOMPARE(request.defaultSuffix, QString("txt"));
        QVERIFY(!request.confirmOverwrite);
    }

    void emptyMemoGivesHeaderOnlyAndNameGetsTheExtension() {
        fake->saveFileAnswers = {outFile("report")};
        saveAt("btnSave", QTime(14, 3, 5));
        QCOMPARE(resultText(outFile("report.txt")),
                 QString("\r\n"
                         "第1次保存计算结果 2024/6/7 14:03:05\r\n"));
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [report.txt]"));
    }

    void saveAsStartsAnotherFileAndSaveFollowsIt() {
        setMemo({"报告"});
        fake->saveFileAnswers = {outFile("first.txt"), outFile("second.txt")};
        saveAt("btnSave", QTime(10, 0, 0));
        saveAt("btnSave", QTime(10, 0, 1));
        const QString firstBefore = resultText(outFile("first.txt"));
        // An existing file is replaced once the user says so.
        QFile old(outFile("second.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents that must go\r\n");
        old.close();

        fake->questionAnswers = {QStringLiteral("替换")};
        saveAt("btnSaveAs", QTime(11, 0, 0));
        QCOMPARE(face->saveCount(), 1);
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [second.txt]"));
        saveAt("btnSave", QTime(11, 0, 1));

        QCOMPARE(resultText(outFile("second.txt")),
                 QString("\r\n"
                         "第1次保存计算结果 2024/6/7 11:00:00\r\n"
                         "报告\r\n"
                         "\r\n"
                         "第2次保存计算结果 2024/6/7 11:00:01\r\n"
                         "报告\r\n"));
        QCOMPARE(resultText(outFile("first.txt")), firstBefore);
        QCOMPARE(fake->calls,
                 QStringList({kSaveTitle, kSaveAsTitle,
                              "question: Kelvane V1.1 | second.txt 已存在。 | 替换/取消"}));
        // The dialog proposes the result file chosen last.
        QCOMPARE(fake->fileRequests.at(1).fileName, outFile("first.txt"));
        QCOMPARE(face->saveCount(), 2);
        // No temporary file is left beside the result files.
        QCOMPARE(QDir(out->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"first.txt", "second.txt"}));
    }

    // A first Save onto a result file of an earlier run offers to go on in it:
    // 追加 numbers the new block after the file's highest one and makes it the
    // current file; 取消 (the default) leaves file and window as they were.
    // Save As onto the current file asks too, without 追加.
    void firstSaveOntoAResultFileAsks() {
        const QByteArray earlier = QByteArray::fromStdString(
            common::utf8ToGbk("\r\n第1次保存计算结果 2024/6/1 10:00:00\r\n旧报告\r\n"
                              "\r\n第3次保存计算结果 2024/6/1 10:05:00\r\n旧报告\r\n"));
        QFile file(outFile("result.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        setMemo({"新报告"});
        const QString question =
            QStringLiteral("question: Kelvane V1.1 | result.txt 已存在。 | 替换/追加/取消");

        fake->saveFileAnswers = {outFile("result.txt")};
        fake->questionAnswers = {QStringLiteral("取消")};
        saveAt("btnSave", QTime(14, 0, 0));
        QCOMPARE(fake->calls, QStringList({kSaveTitle, question}));
        QCOMPARE(fake->questions.at(0).defaultButton, 2);
        QCOMPARE(fake->questions.at(0).escapeButton, 2);
        QVERIFY(!face->saveFileChosen());
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 []"));
        QCOMPARE(resultText(outFile("result.txt")),
                 QString::fromStdString(common::gbkToUtf8(earlier.toStdString())));

        fake->saveFileAnswers = {outFile("result.txt")};
        fake->questionAnswers = {QStringLiteral("追加")};
        saveAt("btnSave", QTime(14, 0, 1));
        QCOMPARE(face->saveCount(), 4);
        QVERIFY(face->saveFileChosen());
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [result.txt]"));
        saveAt("btnSave", QTime(14, 0, 2));  // appends without a question
        QCOMPARE(fake->calls.filter("question:").size(), 2);
        QCOMPARE(resultText(outFile("result.txt")),
                 QString("\r\n第1次保存计算结果 2024/6/1 10:00:00\r\n旧报告\r\n"
                         "\r\n第3次保存计算结果 2024/6/1 10:05:00\r\n旧报告\r\n"
                         "\r\n第4次保存计算结果 2024/6/7 14:00:01\r\n新报告\r\n"
                         "\r\n第5次保存计算结果 2024/6/7 14:00:02\r\n新报告\r\n"));

        // Save As proposes the current file; Enter there meets the question,
        // whose 取消 keeps the five blocks, and 替换 starts the file afresh.
        fake->saveFileAnswers = {outFile("result.txt"), outFile("result.txt")};
        fake->questionAnswers = {QStringLiteral("取消"), QStringLiteral("替换")};
        saveAt("btnSaveAs", QTime(15, 0, 0));
        QCOMPARE(fake->fileRequests.last().fileName, outFile("result.txt"));
        QCOMPARE(fake->calls.last(),
                 QStringLiteral("question: Kelvane V1.1 | result.txt 已存在。 | 替换/取消"));
        QCOMPARE(face->saveCount(), 5);
        QVERIFY(resultText(outFile("result.txt")).contains("第5次"));
        saveAt("btnSaveAs", QTime(15, 0, 1));
        QCOMPARE(face->saveCount(), 1);
        QCOMPARE(resultText(outFile("result.txt")),
                 QString("\r\n第1次保存计算结果 2024/6/7 15:00:01\r\n新报告\r\n"));
    }

    // A first Save onto a file that is no result file offers 替换 and 取消 only.
    void firstSaveOntoOtherFilesOffersNoAppend() {
        QFile file(outFile("notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("16 19.8 812.4\r\n第1次保存计算结果 \r\n");  // second line, but UTF-8
        file.close();
        setMemo({"报告"});
        fake->saveFileAnswers = {outFile("notes.txt")};
        fake->questionAnswers = {QStringLiteral("追加")};  // not offered: taken as Esc
        saveAt("btnSave", QTime(9, 0, 0));
        QCOMPARE(fake->calls.last(),
                 QStringLiteral("question: Kelvane V1.1 | notes.txt 已存在。 | 替换/取消"));
        QVERIFY(!face->saveFileChosen());
        fake->saveFileAnswers = {outFile("notes.txt")};
        fake->questionAnswers = {QStringLiteral("替换")};
        saveAt("btnSave", QTime(9, 0, 1));
        QCOMPARE(face->saveCount(), 1);
        QCOMPARE(resultText(outFile("notes.txt")),
                 QString("\r\n第1次保存计算结果 2024/6/7 09:00:01\r\n报告\r\n"));
    }

    void cancelledFirstSaveAsksAgain() {
        saveAt("btnSave", QTime(8, 0, 0));  // no answer queued: cancel
        QVERIFY(!face->saveFileChosen());
        QCOMPARE(face->saveCount(), 0);
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 []"));

        fake->saveFileAnswers = {outFile("late.txt")};
        saveAt("btnSave", QTime(8, 0, 1));
        QCOMPARE(fake->calls, QStringList({kSaveTitle, kSaveTitle}));
        QCOMPARE(resultText(outFile("late.txt")),
                 QString("\r\n"
                         "第1次保存计算结果 2024/6/7 08:00:01\r\n"));

        // A cancelled Save As leaves the current file as it was.
        saveAt("btnSaveAs", QTime(8, 0, 2));
        saveAt("btnSave", QTime(8, 0, 3));
        QCOMPARE(face->saveCount(), 2);
        QVERIFY(
            resultText(outFile("late.txt")).endsWith("第2次保存计算结果 2024/6/7 08:00:03\r\n"));
    }

    void failedWritesChangeNothing() {
        setMemo({"报告"});
        fake->saveFileAnswers = {outFile("missing/first.txt")};
        saveAt("btnSave", QTime(12, 0, 0));
        QCOMPARE(fake->errors, QStringList({"Invalid filename."}));
        QVERIFY(!face->saveFileChosen());
        QCOMPARE(face->saveCount(), 0);
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 []"));
        QVERIFY(!QDir(outFile("missing")).exists());

        // The next Save asks again; then a Save As into the missing folder fails
        // and Save goes on appending to the file that worked.
        fake->saveFileAnswers = {outFile("good.txt"), outFile("missing/other.txt")};
        saveAt("btnSave", QTime(12, 0, 1));
        saveAt("btnSaveAs", QTime(12, 0, 2));
        QCOMPARE(fake->errors.size(), 2);
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [good.txt]"));
        saveAt("btnSave", QTime(12, 0, 3));
        QCOMPARE(resultText(outFile("good.txt")), QString("\r\n"
                                                          "第1次保存计算结果 2024/6/7 12:00:01\r\n"
                                                          "报告\r\n"
                                                          "\r\n"
                                                          "第2次保存计算结果 2024/6/7 12:00:03\r\n"
                                                          "报告\r\n"));

        // A result file deleted after it was chosen is reported, not made anew.
        QVERIFY(QFile::remove(outFile("good.txt")));
        saveAt("btnSave", QTime(12, 0, 4));
        QCOMPARE(fake->errors.last(), QString("File not found."));
        QCOMPARE(face->saveCount(), 2);
        QVERIFY(!QFile::exists(outFile("good.txt")));
        QCOMPARE(fake->calls.filter("save:").size(), 3);
    }

    // Result files on hostile targets: a device (reached through a link named
    // like a result file) and a pipe, refused at once, a folder that appears
    // in place of the file after it was chosen, and a Chinese file name.
    void hostileResultTargets() {
        setMemo({"截面 S = 70 平方"});
        QCOMPARE(::mkfifo(QFile::encodeName(outFile("pipe.txt")).constData(), 0600), 0);
        fake->saveFileAnswers = {outFile("pipe.txt")};
        fake->questionAnswers = {QStringLiteral("替换")};  // it is there: asked first
        saveAt("btnSave", QTime(9, 0, 0));
        QCOMPARE(fake->errors, QStringList({"File access denied."}));
        QVERIFY(!face->saveFileChosen());
        fake->errors.clear();
        if (QFile::exists("/dev/full")) {
            QVERIFY(QFile::link("/dev/full", outFile("full.txt")));
            fake->saveFileAnswers = {outFile("full.txt")};
            fake->questionAnswers = {QStringLiteral("替换")};
            saveAt("btnSave", QTime(9, 0, 0));
            QCOMPARE(fake->errors, QStringList({"File access denied."}));
            QVERIFY(!face->saveFileChosen());
            QCOMPARE(face->saveCount(), 0);
            QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
            fake->errors.clear();
        }

        fake->saveFileAnswers = {outFile("电缆计算结果.txt")};
        saveAt("btnSave", QTime(9, 0, 1));
        QCOMPARE(fake->errors, QStringList());
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [电缆计算结果.txt]"));
        const QString first = resultText(outFile("电缆计算结果.txt"));
        QVERIFY(first.endsWith(QString("截面 S = 70 平方\r\n")));

        // Someone moves the file away and leaves a folder of that name.
        QVERIFY(QFile::rename(outFile("电缆计算结果.txt"), outFile("kept.txt")));
        QVERIFY(QDir(out->path()).mkdir("电缆计算结果.txt"));
        saveAt("btnSave", QTime(9, 0, 2));
        QCOMPARE(fake->errors, QStringList({"File access denied."}));
        QCOMPARE(face->saveCount(), 1);
        QCOMPARE(resultText(outFile("kept.txt")), first);
    }

    // A disk that gives out part-way through a Save, made by a small file
    // system that fills up (where the test may mount one) or by a limit on the
    // size of files: the result file stays byte for byte as it was, the count
    // stays, and the next Save once there is room writes that block number once.
    void aSaveOnAFullDiskLeavesTheFileAsItWas_data() {
        QTest::addColumn<bool>("smallFileSystem");
        QTest::addColumn<QString>("error");
        QTest::newRow("small file system") << true << "I/O error 28.";
        QTest::newRow("file size limit") << false << "I/O error 27.";
    }
    void aSaveOnAFullDiskLeavesTheFileAsItWas() {
        QFETCH(bool, smallFileSystem);
        QFETCH(QString, error);
        std::unique_ptr<testsupport::SmallFileSystem> disk;
        QString folder = out->path();
        if (smallFileSystem) {
            disk = std::make_unique<testsupport::SmallFileSystem>(64 * 1024);
            if (!disk->made())
                QSKIP(disk->whyNot().c_str());
            folder = QString::fromStdString(disk->path().string());
        }
        // A report longer than the room left, so the block is cut off mid-way.
        QStringList report;
        for (int i = 0; i < 300; ++i) report << QString("第%1行 截面 S = 70 平方").arg(i);
        setMemo(report);
        const QString file = folder + "/result.txt";
        fake->saveFileAnswers = {file};
        saveAt("btnSave", QTime(10, 0, 0));
        QCOMPARE(fake->errors, QStringList());
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        std::unique_ptr<testsupport::FileSizeLimit> limit;
        if (disk) {
            QVERIFY(disk->fillLeaving(4096));
        } else {
            limit = std::make_unique<testsupport::FileSizeLimit>(bytes.size() + 4096);
        }
        saveAt("btnSave", QTime(10, 0, 1));
        QCOMPARE(fake->errors, QStringList({error}));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), bytes);
        before.close();
        QCOMPARE(face->saveCount(), 1);
        QCOMPARE(face->windowTitle(), QString("Kelvane V1.1 [result.txt]"));

        limit.reset();
        if (disk)
            disk->removeFiller();
        saveAt("btnSave", QTime(10, 0, 2));
        QCOMPARE(fake->errors.size(), 1);
        QCOMPARE(face->saveCount(), 2);
        const QString text = resultText(file);
        QCOMPARE(text, QString::fromStdString(common::gbkToUtf8(bytes.toStdString())) +
                           "\r\n第2次保存计算结果 2024/6/7 10:00:02\r\n" + report.join("\r\n") +
                           "\r\n");
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"result.txt"}));
    }

    void userNameGoesIntoTheNextReportAndTheFile() {
        fake->inputAnswers = {QString("张工"), std::nullopt, QString()};
        click("btnLog");
        QCOMPARE(face->userName(), QString("张工"));
        calctesting::pressCalc(*face);
        QStringList report = calctesting::memoLines(*face);
        QCOMPARE(report.size(), 19);
        QVERIFY2(report[0].startsWith("用户:张工 计算结果: 截面 S = "), qPrintable(report[0]));

        // The file holds the report exactly as the result box shows it.
        fake->saveFileAnswers = {outFile("named.txt")};
        saveAt("btnSave", QTime(16, 30, 0));
        QCOMPARE(resultText(outFile("named.txt")),
                 "\r\n第1次保存计算结果 2024/6/7 16:30:00\r\n" + report.join("\r\n") + "\r\n");

        click("btnLog");  // Cancel keeps the name
        QCOMPARE(face->userName(), QString("张工"));
        click("btnLog");  // OK on an empty box clears it
        QCOMPARE(face->userName(), QString());
        // The report on show keeps the name it was made with ...
        QCOMPARE(calctesting::memoLines(*face), report);
        // ... and the next one has none.
        calctesting::pressCalc(*face);
        report = calctesting::memoLines(*face);
        QVERIFY2(report[0].startsWith("用户: 计算结果: 截面 S = "), qPrintable(report[0]));
        QCOMPARE(fake->calls.filter("input:"),
                 QStringList(3, "input: 用户名对话框 | 请在下面输入您的用户名:"));
    }

    void printWritesTheReportLines() {
        if (!pdftext::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        calctesting::pressCalc(*face);
        const QStringList report = calctesting::memoLines(*face);
        QCOMPARE(report.size(), 19);
        const QString pdf = outFile("report.pdf");
        fake->printAnswers.push_back([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        click("btnPrint");
        QCOMPARE(fake->calls, QStringList({"print dialog"}));
        QCOMPARE(fake->errors, QStringList());
        const auto pages = pdftext::pages(pdf);
        QVERIFY(pages);
        QCOMPARE(*pages, QList<QStringList>({pdftext::printedForm(report)}));
    }

    void cancelledOrFailedPrintWritesNothing() {
        const QString pdf = outFile("missing/report.pdf");
        click("btnPrint");  // no answer queued: the dialog is cancelled
        QCOMPARE(fake->errors, QStringList());
        // A printer that cannot start the job: the platform's text, nothing written.
        fake->printAnswers.push_back([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        click("btnPrint");
        QCOMPARE(fake->calls.filter("print"), QStringList(2, "print dialog"));
        QCOMPARE(fake->errors, QStringList({"Printer selected is not valid."}));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(OutputTest)
#include "mainwindow_output_test.moc"
