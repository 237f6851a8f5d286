// SPDX-License-Identifier: GPL-3.0-or-later
// Lumoset keeps track of unsaved edits, through the real window: the "*" of
// the caption comes with an edit and goes with Save and with undo back to the
// saved grid; every way of leaving the grid (退出, the close box, New, Open, a
// dropped file) asks first, and each answer does what it says.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>

#include "lumoset/application.h"
#include "windowfixture.h"

using namespace lumoset_test;

namespace {

const QByteArray kFile =
    "35 12 250 30 40 2.5 0.1 5.1 0.2 30 25 0.7 1.2 70\r\n"
    "95 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";
const QByteArray kOther = "4 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n";
const QString kQuestion =
    QStringLiteral("question: Lumoset | 电缆数据库已修改。是否保存修改？ | 保存/不保存/取消");

// Drops `url` on the window as a file manager does.
bool drop(QWidget* window, const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    QCoreApplication::processEvents();  // the open runs once the drop is over
    return true;
}

}  // namespace

class FrmSJKUnsavedTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> m;
    QString m_file;

    // Opens the two-row file and types 2.50 into the first cell.
    void openAndEdit() {
        m_file = m->path("cable.txt");
        writeFile(m_file, kFile);
        m->open(m_file);
        m->selectCell(0, 0);
        type("2.50");
        press(Qt::Key_Down);  // ends the edit
        QCOMPARE(m->window.model().text(0, 0), QString("2.50"));
    }

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m = std::make_unique<WindowFixture>();
        QVERIFY(m->show());
    }
    void cleanup() { m.reset(); }

    void captionMarksUnsavedEdits() {
        QCOMPARE(m->window.windowTitle(), QString("Lumoset []"));
        openAndEdit();
        QCOMPARE(m->window.windowTitle(), QString("*Lumoset cable.txt"));
        m->window.undo();
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        m->window.redo();
        QCOMPARE(m->window.windowTitle(), QString("*Lumoset cable.txt"));
        m->click("btnSave");
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        QVERIFY(readAll(m_file).startsWith("2.50 "));
        // After a save, undo leaves the saved grid and redo comes back to it.
        m->click("btnInsert");
        QCOMPARE(m->window.windowTitle(), QString("*Lumoset cable.txt"));
        m->window.undo();
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        m->window.undo();  // the tidy-up of the save
        QCOMPARE(m->window.windowTitle(), QString("*Lumoset cable.txt"));
        m->window.redo();
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        // A grid never saved: Save As clears the mark too.
        m->saveAs(m->path("new.txt"));
        QCOMPARE(m->window.windowTitle(), QString("Lumoset new.txt"));
        QCOMPARE(m->fake.questions.size(), 0);
    }

    // Each way of leaving an edited grid asks; 取消 leaves everything as it
    // was, 不保存 goes on without writing, 保存 writes (tidied and sorted)
    // and goes on.
    void everyWayOutAsks_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        for (const char* way : {"btnExit", "close box", "btnNew", "btnOpen", "drop"})
            for (const char* answer : {"取消", "不保存", "保存"})
                QTest::addRow("%s %s", way, answer) << way << QString::fromUtf8(answer);
    }
    void everyWayOutAsks() {
        QFETCH(QString, way);
        QFETCH(QString, answer);
        openAndEdit();
        const QString other = m->path("other.txt");
        writeFile(other, kOther);
        m->fake.calls.clear();
        m->fake.questionAnswers = {answer};
        m->fake.saveFileAnswers = {m->path("fresh.txt")};
        m->fake.openFileAnswers = {other};

        if (way == "btnExit" || way == "btnNew" || way == "btnOpen")
            m->click(qPrintable(way));
        else if (way == "close box")
            m->window.close();
        else
            QVERIFY(drop(&m->window, QUrl::fromLocalFile(other)));

        QVERIFY(!m->fake.calls.isEmpty());
        QCOMPARE(m->fake.calls.first(), kQuestion);
        const qtcommon::Question& q = m->fake.questions.first();
        QCOMPARE(q.defaultButton, 0);
        QCOMPARE(q.escapeButton, 2);
        if (answer == "取消") {
            QCOMPARE(m->fake.calls.size(), 1);
            QVERIFY(m->window.isVisible());
            QCOMPARE(m->window.windowTitle(), QString("*Lumoset cable.txt"));
            QCOMPARE(m->window.model().text(0, 0), QString("2.50"));
            QCOMPARE(readAll(m_file), kFile);
            return;
        }
        QCOMPARE(readAll(m_file), answer == "保存" ? QByteArray("2.50 " + kFile.mid(3)) : kFile);
        if (way == "btnExit" || way == "close box") {
            QVERIFY(!m->window.isVisible());
        } else if (way == "btnNew") {
            QCOMPARE(m->fake.calls.last(), QString("save: 输入新电缆数据库名称"));
            QCOMPARE(m->window.windowTitle(), QString("Lumoset fresh.txt"));
        } else {
            QCOMPARE(m->window.windowTitle(), QString("Lumoset other.txt"));
            QCOMPARE(m->window.model().text(0, 0), QString("4"));
        }
    }

    // Nothing is asked when nothing is unsaved; 保存 whose Save As dialog is
    // cancelled keeps the window and its edits.
    void askedOnlyAboutEditsThatWouldBeLost() {
        m->click("btnExit");
        QVERIFY(!m->window.isVisible());
        QCOMPARE(m->fake.questions.size(), 0);

        QVERIFY(m->show());
        m->click("btnInsert");
        QCOMPARE(m->window.windowTitle(), QString("*Lumoset []"));
        m->fake.questionAnswers = {QStringLiteral("保存")};  // no file: Save As, cancelled
        m->window.close();
        QVERIFY(m->window.isVisible());
        QCOMPARE(m->fake.calls, QStringList({kQuestion, "save: 电缆数据库另存为..."}));
        QCOMPARE(m->window.model().rowCount(), 2);
    }

    // A file dropped on an untouched window opens at once, a GBK name too;
    // anything but one local file is not taken.
    void droppedFilesOpen() {
        const QString file = m->path("cable.txt");
        writeFile(file, kFile);
        QVERIFY(drop(&m->window, QUrl::fromLocalFile(file)));
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        QCOMPARE(m->window.currentFile(), file);
        QVERIFY(m->window.fileChosen());
        QCOMPARE(m->window.model().rowCount(), 2);

        const std::string gbkName = "\xB5\xE7\xC0\xC2.txt";  // 电缆.txt in GBK
        const std::string folder = QFile::encodeName(m->folder()).toStdString();
        std::ofstream(folder + "/" + gbkName, std::ios::binary) << kOther.toStdString();
        const QUrl gbkUrl = QUrl::fromEncoded(
            "file://" + QByteArray::fromStdString(folder + "/").toPercentEncoding("/") +
            QByteArray::fromStdString(gbkName).toPercentEncoding());
        QVERIFY(drop(&m->window, gbkUrl));
        QCOMPARE(m->fake.errors, QStringList());
        QCOMPARE(m->window.windowTitle(), QString("Lumoset 电缆.txt"));
        QCOMPARE(m->window.model().text(0, 0), QString("4"));

        QVERIFY(!drop(&m->window, QUrl("https://example.com/cable.txt")));
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m->window, &enter);
        QVERIFY(!enter.isAccepted());
        std::filesystem::remove(folder + "/" + gbkName);  // QTemporaryDir cannot
    }
};

QTEST_MAIN(FrmSJKUnsavedTest)
#include "editorwindow_unsaved_test.moc"
