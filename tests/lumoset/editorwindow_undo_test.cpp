// SPDX-License-Identifier: GPL-3.0-or-later
// Lumoset's window keys and undo, driven through the real window: the file
// commands, help, undo and redo pressed with the grid or an open cell editor
// in focus, and every kind of grid step taken back and done again.
#include <QLineEdit>
#include <QUndoStack>
#include <functional>

#include "lumoset/application.h"
#include "lumoset/helpwindow.h"
#include "windowfixture.h"

Q_DECLARE_METATYPE(std::function<void(lumoset_test::WindowFixture&)>)

using namespace lumoset_test;

namespace {

// Unsorted, with a cell that is not a number in row 3.
const QByteArray kFile =
    "95 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"
    "4 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n"
    "35 12 250 30 40 2.5 0.1 5.1 0.2 30 25 0.7 1.2 70\r\n";

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A closed cell editor is hidden at once and deleted later.
bool editorOpen(QTableView* grid) {
    for (const QLineEdit* editor : grid->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return true;
    return false;
}

}  // namespace

class FrmSJKUndoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> m;
    QString m_file;

    // Opens the three-row file and selects cell (row, column).
    void openFile(int row, int column) {
        m_file = m->path("cable.txt");
        writeFile(m_file, kFile);
        m->open(m_file);
        QCOMPARE(m->window.model().rowCount(), 3);
        m->selectCell(row, column);
    }

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m = std::make_unique<WindowFixture>();
        QVERIFY(m->show());
    }
    void cleanup() { m.reset(); }

    // Each key acts with the grid or an open cell editor in focus, without a
    // beep and without opening an editor; an open editor's text is in the
    // cell before the command runs.
    void windowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("editing");
        for (bool editing : {false, true}) {
            const char* where = editing ? " in the cell editor" : " on the grid";
            QTest::addRow("Ctrl+O%s", where)
                << int(Qt::Key_O) << int(Qt::ControlModifier) << editing;
            QTest::addRow("Ctrl+S%s", where)
                << int(Qt::Key_S) << int(Qt::ControlModifier) << editing;
            QTest::addRow("Ctrl+Shift+S%s", where)
                << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << editing;
            QTest::addRow("F1%s", where) << int(Qt::Key_F1) << int(Qt::NoModifier) << editing;
        }
    }
    void windowKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, editing);
        openFile(0, 1);
        QVERIFY(QFile::remove(m_file));  // a save must write it again
        const QString copy = m->path("copy.txt");
        m->fake.saveFileAnswers.push_back(copy);
        const qsizetype dialogsBefore = m->fake.fileRequests.size();
        m->fake.questionAnswers = {QStringLiteral("不保存")};  // Ctrl+O after an edit
        if (editing) {
            type("7");  // opens the editor on 13, which becomes 7
            QVERIFY(editorOpen(m->grid()));
        }

        pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(m->fake.beeps, 0);
        QVERIFY(!editorOpen(m->grid()));
        const QString cell = editing ? "7" : "13";
        const bool shift = modifiers & Qt::ShiftModifier;
        if (key == Qt::Key_O || key == Qt::Key_F1)  // the saves sort the rows
            QCOMPARE(m->window.model().text(0, 1), cell);
        if (key == Qt::Key_O) {
            QCOMPARE(m->fake.fileRequests.size(), dialogsBefore + 1);
            QCOMPARE(m->fake.fileRequests.back().title, QString("选择电缆数据库"));
        } else if (key == Qt::Key_S && !shift) {
            QCOMPARE(m->fake.fileRequests.size(), dialogsBefore);  // the file was chosen
            QVERIFY(readAll(m_file).startsWith("4 11 180"));       // tidied and sorted
            QVERIFY(readAll(m_file).contains("95 " + cell.toLatin1() + " 300"));
        } else if (key == Qt::Key_S) {
            QCOMPARE(m->fake.fileRequests.back().title, QString("电缆数据库另存为..."));
            QCOMPARE(m->window.currentFile(), copy);
            QVERIFY(readAll(copy).contains("95 " + cell.toLatin1() + " 300"));
        } else {
            QVERIFY(m->window.helpWindow().isVisible());
        }
    }

    void otherControlKeysStillBeep() {
        openFile(0, 1);
        pressKey(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(m->fake.beeps, 1);
        QCOMPARE(m->window.model().text(0, 1), QString("13"));
        QCOMPARE(m->fake.fileRequests.size(), 1);  // only the open of the file
    }

    // Each kind of step, taken back with Ctrl+Z and done again with Ctrl+Y
    // and with Ctrl+Shift+Z: the grid and the selected row come back exactly.
    void undoAndRedo_data() {
        using Action = std::function<void(WindowFixture&)>;
        QTest::addColumn<int>("row");       // selected after opening the file
        QTest::addColumn<Action>("setUp");  // before the step, not part of it
        QTest::addColumn<Action>("step");
        QTest::addColumn<int>("redoRow");  // selected after a redo; -1: as after the step

        const Action nothing = [](WindowFixture&) {};
        auto click = [](const char* name) -> Action {
            return [name](WindowFixture& w) { w.click(name); };
        };
        QTest::newRow("cell edit") << 1 << nothing << Action([](WindowFixture&) {
            press(Qt::Key_F2);
            type("5");
            press(Qt::Key_Down);  // commits the edit
        }) << 1;                  // a redo shows the edited cell
        QTest::newRow("new row") << 1 << nothing << click("btnInsert") << -1;
        QTest::newRow("new row at the end") << 2 << nothing << click("btnInsert") << -1;
        QTest::newRow("delete a middle row") << 1 << nothing << click("btnDel") << -1;
        QTest::newRow("delete the last row") << 2 << nothing << click("btnDel") << -1;
        QTest::newRow("delete the only row") << 0 << Action([](WindowFixture& w) {
            w.window.model().clear();
            w.window.model().setData(w.window.model().index(0, 3), "8");
            w.selectCell(0, 1);
        }) << click("btnDel") << -1;
        QTest::newRow("row down") << 0 << nothing << Action([](WindowFixture& w) {
            w.window.SpinButton1DownClick();
        }) << -1;
        QTest::newRow("row up") << 2 << nothing
                                << Action([](WindowFixture& w) { w.window.SpinButton1UpClick(); })
                                << -1;
        QTest::newRow("tidy-up and sort") << 1 << Action([](WindowFixture& w) {
            w.window.model().setData(w.window.model().index(2, 5), "1..2");
            w.window.model().setData(w.window.model().index(0, 0), "");
            w.window.model().setData(w.window.model().index(1, 0), "4.0");
        }) << click("btnSort") << -1;
        QTest::newRow("tidy-up of sorted rows") << 1 << Action([](WindowFixture& w) {
            w.window.model().sortBySection();
            w.window.model().setData(w.window.model().index(1, 3), "abc");
        }) << click("btnSort") << -1;
    }
    void undoAndRedo() {
        using Action = std::function<void(WindowFixture&)>;
        QFETCH(int, row);
        QFETCH(Action, setUp);
        QFETCH(Action, step);
        QFETCH(int, redoRow);
        openFile(row, 1);
        QVERIFY(!m->window.undoStack().canUndo());
        setUp(*m);
        m->grid()->setFocus();
        const QStringList before = m->rows();
        const int selected = m->currentRow();

        step(*m);
        const QStringList after = m->rows();
        const int selectedAfter = m->currentRow();
        QVERIFY(after != before);
        QCOMPARE(m->window.undoStack().count(), 1);

        m->grid()->setFocus();
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->rows(), before);
        QCOMPARE(m->currentRow(), selected);
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m->rows(), after);
        QCOMPARE(m->currentRow(), redoRow < 0 ? selectedAfter : redoRow);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->rows(), before);
        pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m->rows(), after);
        QCOMPARE(m->fake.beeps, 0);
        QVERIFY(!editorOpen(m->grid()));
    }

    // Undo and redo commit an open editor first: its text is a step of its own.
    void undoCommitsTheEditorFirst() {
        openFile(1, 2);
        m->click("btnInsert");  // an earlier step
        const QStringList withNewRow = m->rows();
        m->selectCell(1, 2);
        type("66");
        QVERIFY(editorOpen(m->grid()));
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!editorOpen(m->grid()));
        QCOMPARE(m->rows(), withNewRow);  // the edit was taken back, not the new row
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m->window.model().text(1, 2), QString("66"));
        QCOMPARE(m->window.undoStack().count(), 2);

        // An editor left unchanged adds no step, so the redo still comes.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        m->selectCell(0, 2);
        press(Qt::Key_F2);
        QVERIFY(editorOpen(m->grid()));
        pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!editorOpen(m->grid()));
        QCOMPARE(m->window.model().text(1, 2), QString("66"));
        QCOMPARE(m->fake.beeps, 0);
    }

    void moveRowsStepByStep() {
        openFile(0, 0);
        const QStringList before = m->rows();
        m->window.SpinButton1DownClick();
        m->window.SpinButton1DownClick();
        m->window.SpinButton1DownClick();  // on the last row: no step
        QCOMPARE(m->window.undoStack().count(), 2);
        QCOMPARE(m->currentRow(), 2);
        m->window.undo();
        QCOMPARE(m->currentRow(), 1);
        m->window.undo();
        QCOMPARE(m->rows(), before);
        QCOMPARE(m->currentRow(), 0);
    }

    // A save's tidy-up and sort is one step; a second save with nothing left
    // to sort adds none.
    void saveSortIsOneStep() {
        openFile(0, 0);
        m->window.model().setData(m->window.model().index(1, 4), "x");
        m->window.undoStack().clear();
        const QStringList before = m->rows();
        pressKey(Qt::Key_S, Qt::ControlModifier);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(readAll(m_file).startsWith("4 11 180 20 0 "));
        QCOMPARE(m->window.undoStack().count(), 1);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->rows(), before);
        QVERIFY(!m->window.undoStack().canUndo());
    }

    void openAndNewClearTheHistory_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("open") << "open" << true;
        QTest::newRow("open that fails part-way") << "bad" << true;
        QTest::newRow("new") << "new" << true;
        QTest::newRow("cancelled open") << "cancel" << false;
    }
    void openAndNewClearTheHistory() {
        QFETCH(QString, command);
        QFETCH(bool, cleared);
        openFile(1, 0);
        m->click("btnInsert");
        m->click("btnSort");
        QCOMPARE(m->window.undoStack().count(), 2);
        m->fake.questionAnswers = {QStringLiteral("不保存")};
        if (command == "open") {
            m->open(m_file);
        } else if (command == "bad") {
            writeFile(m->path("bad.txt"), "4 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n5 x");
            m->open(m->path("bad.txt"));
            QCOMPARE(m->fake.errors.size(), 1);
        } else if (command == "new") {
            m->fake.saveFileAnswers.push_back(m->path("new.txt"));
            m->click("btnNew");
        } else {
            m->click("btnOpen");
        }
        const QStringList now = m->rows();
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->window.undoStack().canUndo(), !cleared);
        QCOMPARE(m->rows() == now, cleared);
    }
};

QTEST_MAIN(FrmSJKUndoTest)
#include "editorwindow_undo_test.moc"
