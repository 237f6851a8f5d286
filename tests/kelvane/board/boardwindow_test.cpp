// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's window driven as a user drives it: typing into cells, undo
// and redo, pasting from a spreadsheet, saving and opening again, a file in
// GBK, a file it cannot read, and the question before changes are lost.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <sstream>

#include "kelvane/board/boarddetails.h"
#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardpanel.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/core/boardfile.h"
#include "kelvane/board/programicon.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/cli/kelvanecalc.h"
#include "kelvane/dialogs/coefficientdialog.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/testing/fakeuiservices.h"
#include "tests/kelvane/board/core/boardfixture.h"
#include "tests/kelvane/sheet/pdfpoppler.h"
#include "tests/support/modalwindows.h"

using namespace kelvaneboard;

namespace {

// Starts with a UTF-8 byte order mark and uses CRLF line ends, which savesAndOpensAgain expects
// back unchanged after a save. WL1 leaves the breaker empty, so it is chosen automatically. WL2
// types 100. Both rows name cable type T, whose table init writes into LIB.
const QByteArray kBoard =
    "\xEF\xBB\xBF# name=AP1\r\n"
    "id,_用途,phase,power,cos,breaker,ki,type,length,drop,medium,temp,coef\r\n"
    "WL1,照明,三相,26.3264,0.8,,10,T,100,5,土壤,25,0.7\r\n"
    "WL2,插座,B相,12,0.9,100,5,T,60,4,空气,35,0.8\r\n";

// Gives back a marker text instead of an empty array when the file cannot be opened, so a missing
// file fails the contains and startsWith checks visibly rather than quietly comparing as empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failing QVERIFY here returns only from this helper. The calling test is still marked failed,
// but it carries on to its next line.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Each test slot gets a new temporary directory, fake UI services and window from init(), and
// loses them in cleanup(). No state carries from one slot to the next.
class BoardWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Stands in for the window's dialogs. Tests queue answers in questionAnswers and
    // saveFileAnswers, then read back the questions asked and errors shown.
    std::unique_ptr<qtcommon::FakeUiServices> m_fake;
    std::unique_ptr<TfrmBoard> m_window;

    // Files live in the per-test temporary directory, so saved files and libraries never outlast
    // one slot.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QTableView& grid() { return m_window->grid(); }
    // Reads the display text through the view's model. That model follows any sorting of the view,
    // so the row number here is a view row, not necessarily a file row.
    QString shown(int row, BoardColumn column) {
        return grid().model()->index(row, static_cast<int>(column)).data().toString();
    }
    // ClearAndSelect makes this cell the only selection and the current index, so keyboard actions
    // that follow apply to it alone.
    void goTo(int row, BoardColumn column) {
        grid().selectionModel()->setCurrentIndex(
            grid().model()->index(row, static_cast<int>(column)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Sends the key to whichever widget has focus. Callers set the focus first, or the key goes to
    // the wrong widget.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Types a cell's new text as a user does: typing opens the editor, Enter commits.
    void typeInto(int row, BoardColumn column, const QString& text) {
        // The first character goes to the grid and opens the editor. The rest go to that editor,
        // which now holds focus.
        goTo(row, column);
        grid().setFocus();
        QTest::keyClicks(&grid(), text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        key(Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits on a queued call
    }

  private slots:
    // Runs once, before any slot.
    void initTestCase() { setUpApplication(); }

    // The rows name type T, so the library directory gets T.txt from the fixture before the window
    // that reads it is created.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkdir("LIB"));
        writeFile(path("LIB/T.txt"), boardtest::kCableT);
        writeFile(path("AP1.csv"), kBoard);
        m_fake = std::make_unique<qtcommon::FakeUiServices>();
        m_window = std::make_unique<TfrmBoard>(qtcommon::toPath(path("LIB")));
        m_window->show();
        // Key clicks land on the focus widget, which needs an active window, so the test waits for
        // activation before typing anything.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // openFile reports failure by returning false. Here every later slot depends on AP1.csv
        // being loaded.
        QVERIFY(m_window->openFile(path("AP1.csv")));
    }

    // The window may ask whether to save while it is destroyed, so an answer is queued first. The
    // window is destroyed before the fake it asks, and the directory goes last.
    void cleanup() {
        m_fake->questionAnswers = {QStringLiteral("不保存")};
        m_window.reset();
        m_fake.reset();
        m_dir.reset();
    }

    // The title names the file. The rows are computed as soon as the file opens, with no extra
    // action.
    void opensAndComputesEveryRow() {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("AP1.csv - 配电回路表"));
        QCOMPARE(grid().model()->rowCount(), 2);
        QCOMPARE(shown(0, BoardColumn::Use), QStringLiteral("照明"));
        QCOMPARE(shown(0, BoardColumn::Ijs), QStringLiteral("50.00"));
        // With the breaker cell empty, the rating is picked and shown with the automatic prefix.
        // WL2 below shows its typed 100 as typed.
        QCOMPARE(shown(0, BoardColumn::Breaker), QStringLiteral("自动 60"));  // empty: automatic
        QCOMPARE(shown(0, BoardColumn::Chosen), QStringLiteral("25"));
        QCOMPARE(shown(0, BoardColumn::Governing), QStringLiteral("灵敏度"));
        QCOMPARE(shown(0, BoardColumn::DropPercent), QStringLiteral("1.435"));
        QCOMPARE(shown(1, BoardColumn::Breaker), QStringLiteral("100"));
    }

    // The test expects twice WL1's power to give twice its current: 50.00 A becomes 100.00 A, and
    // the automatic breaker moves from 60 to 125.
    void editFollowsAtOnceAndUndoes() {
        typeInto(0, BoardColumn::Power, QStringLiteral("52.6528"));  // twice the load: 100 A
        // The board keeps the exact text typed, not a reformatted number.
        QCOMPARE(m_window->model().board().text(0, "power"), std::string_view("52.6528"));
        QCOMPARE(shown(0, BoardColumn::Ijs), QStringLiteral("100.00"));
        QCOMPARE(shown(0, BoardColumn::Breaker), QStringLiteral("自动 125"));
        // The asterisk marks unsaved changes. It disappears after undo brings the stack back to
        // where it was at opening.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("*AP1.csv - 配电回路表"));

        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(0, BoardColumn::Ijs), QStringLiteral("50.00"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("AP1.csv - 配电回路表"));
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown(0, BoardColumn::Ijs), QStringLiteral("100.00"));

        // A bad text is kept, and the row says why it cannot be computed.
        const QString chosen = shown(1, BoardColumn::Chosen);
        // Records the section before the bad edit, so that undo can be shown to bring back the
        // same result.
        QVERIFY(!chosen.isEmpty());
        // 0.33 is not on the 0.05 step, so the row cannot be computed. The cell keeps the text,
        // the section is blank, and the remark names the value and the allowed range.
        typeInto(1, BoardColumn::Cos, QStringLiteral("0.33"));
        QCOMPARE(shown(1, BoardColumn::Chosen), QString());
        QCOMPARE(shown(1, BoardColumn::Remark),
                 QStringLiteral("输入有误：“cos φ”的值“0.33”应为 0.05 至 1、步长 0.05 的功率因数"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(1, BoardColumn::Remark), QString());
        QCOMPARE(shown(1, BoardColumn::Chosen), chosen);
    }

    void pastesATabSeparatedRangeAndUndoesItInOneStep() {
        // Two rows of a spreadsheet over the second row: the second becomes a new circuit.
        QApplication::clipboard()->setText(
            QStringLiteral("WL5\t动力\tA相\t20\n"
                           "WL6\t\"备用,\n二\"\tC相\t6\n"));
        // The paste starts at row 1's first column. The four pasted columns, Id, Use, Phase and
        // Power, overwrite WL2's cells, and the second pasted line adds a row.
        goTo(1, BoardColumn::Id);
        grid().setFocus();
        // The second clipboard line has a quoted field holding a comma and a newline, so the paste
        // must parse quotes rather than split on every newline.
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid().model()->rowCount(), 3);
        QCOMPARE(shown(1, BoardColumn::Id), QStringLiteral("WL5"));
        QCOMPARE(shown(1, BoardColumn::Phase), QStringLiteral("A相"));
        QCOMPARE(shown(1, BoardColumn::Power), QStringLiteral("20"));
        QCOMPARE(shown(1, BoardColumn::Breaker), QStringLiteral("100"));   // kept: not pasted over
        // The newline inside the quoted field becomes a blank, so the use stays on one line.
        QCOMPARE(shown(2, BoardColumn::Use), QStringLiteral("备用, 二"));  // one line in the file
        QCOMPARE(shown(2, BoardColumn::Power), QStringLiteral("6"));
        // The new row has only what was pasted: its type is missing, and it says so.
        QVERIFY(!shown(2, BoardColumn::Remark).isEmpty());
        // Overwriting cells and adding a row form a single undo command, so one Ctrl+Z below
        // restores both the row count and WL2's cells.
        QCOMPARE(m_window->undoStack().count(), 1);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid().model()->rowCount(), 2);
        QCOMPARE(shown(1, BoardColumn::Id), QStringLiteral("WL2"));
        QCOMPARE(shown(1, BoardColumn::Phase), QStringLiteral("B相"));
    }

    void copiesCellsForASpreadsheet() {
        grid().setFocus();
        // The rectangle spans columns Id to Phase over both rows.
        grid().selectionModel()->select(
            QItemSelection(grid().model()->index(0, static_cast<int>(BoardColumn::Id)),
                           grid().model()->index(1, static_cast<int>(BoardColumn::Phase))),
            QItemSelectionModel::ClearAndSelect);
        key(Qt::Key_C, Qt::ControlModifier);
        // Cells within a row are joined by tabs. Every row ends with a newline, the last one
        // included, which matches what a spreadsheet pastes.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("WL1\t照明\t三相\nWL2\t插座\tB相\n"));
    }

    void rowsInsertDuplicateMoveDeleteAndComeBack() {
        goTo(0, BoardColumn::Id);
        // The current row is row 0, so the new row goes in at index 1. With WL1 and WL2 present,
        // it is named WL3 and copies the current row's type.
        m_window->actions().actInsertRow->trigger();
        QCOMPARE(grid().model()->rowCount(), 3);
        QCOMPARE(shown(1, BoardColumn::Id), QStringLiteral("WL3"));
        QCOMPARE(shown(1, BoardColumn::Type), QStringLiteral("T"));     // the current row's
        QCOMPARE(shown(1, BoardColumn::Chosen), QStringLiteral("35"));  // Kelvane's start circuit
        // Duplicating copies row 1 below it with the same id. Ids are not made unique.
        m_window->actions().actDuplicateRow->trigger();
        QCOMPARE(shown(2, BoardColumn::Id), QStringLiteral("WL3"));
        // The copy at row 2 is current after duplicating. Moving it up puts a WL3 at row 1 again.
        m_window->actions().actMoveUp->trigger();
        QCOMPARE(shown(1, BoardColumn::Id), QStringLiteral("WL3"));
        goTo(0, BoardColumn::Id);
        // Deleting WL1 leaves WL3, WL3, WL2. Undoing every step then restores the file's two rows
        // and clears the modified mark.
        m_window->actions().actDeleteRow->trigger();
        QCOMPARE(grid().model()->rowCount(), 3);
        QCOMPARE(shown(0, BoardColumn::Id), QStringLiteral("WL3"));
        while (m_window->undoStack().canUndo()) m_window->undoStack().undo();
        QCOMPARE(grid().model()->rowCount(), 2);
        QCOMPARE(shown(0, BoardColumn::Id), QStringLiteral("WL1"));
        QCOMPARE(shown(1, BoardColumn::Id), QStringLiteral("WL2"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("AP1.csv - 配电回路表"));
    }

    void fillsDownAndClears() {
        // Selects Length in both rows. Fill down copies the top cell, 100, into the cell below.
        grid().selectionModel()->select(
            QItemSelection(grid().model()->index(0, static_cast<int>(BoardColumn::Length)),
                           grid().model()->index(1, static_cast<int>(BoardColumn::Length))),
            QItemSelectionModel::ClearAndSelect);
        grid().setFocus();
        key(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(shown(1, BoardColumn::Length), QStringLiteral("100"));
        // Delete clears the selected cells in the board. The grid then shows the start value for
        // the empty length instead of a blank.
        key(Qt::Key_Delete);
        QCOMPARE(m_window->model().board().text(0, "length"), std::string_view());
        QCOMPARE(shown(0, BoardColumn::Length), QStringLiteral("100"));  // the start value, grey
        // Fill and clear are one undo step each.
        QCOMPARE(m_window->undoStack().count(), 2);
    }

    void sortsTheViewButSavesTheFileOrder() {
        // Sorting by power puts WL2 (12 kW) first. View row 1 is now WL1, which is file row 0.
        grid().horizontalHeader()->setSortIndicator(static_cast<int>(BoardColumn::Power),
                                                    Qt::AscendingOrder);
        QCOMPARE(shown(0, BoardColumn::Id), QStringLiteral("WL2"));  // 12 kW before 26.3 kW
        goTo(1, BoardColumn::Use);
        // The edit is made in view row 1 but lands in board row 0, which shows that view rows are
        // mapped back to file rows.
        typeInto(1, BoardColumn::Use, QStringLiteral("X"));
        QCOMPARE(m_window->model().board().text(0, "_用途"), std::string_view("X"));
        m_fake->saveFileAnswers = {path("sorted.csv")};
        // Ctrl+Shift+S saves under the name queued in saveFileAnswers. The saved rows keep file
        // order even though the view is sorted.
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const BoardFile saved = readBoard(readAll(path("sorted.csv")).toStdString());
        QCOMPARE(saved.rows.at(0).at(0), std::string("WL1"));
        QCOMPARE(saved.rows.at(1).at(0), std::string("WL2"));
        // Goes back to file order, so view row 0 is WL1 again.
        m_window->actions().actFileOrder->trigger();
        QCOMPARE(shown(0, BoardColumn::Id), QStringLiteral("WL1"));
    }

    void savesAndOpensAgain() {
        // Only WL2's length changes. The saved line must match the original except for 75.
        typeInto(1, BoardColumn::Length, QStringLiteral("75"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("AP1.csv - 配电回路表"));
        const QByteArray bytes = readAll(path("AP1.csv"));
        // The save keeps the byte order mark, the note line, the column order and the CRLF line
        // ends of the file that was opened.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF# name=AP1\r\nid,_用途,phase"));
        QVERIFY(bytes.contains("WL2,插座,B相,12,0.9,100,5,T,75,4,空气,35,0.8\r\n"));

        // A second window reading the saved file must get the same rows and work out the same
        // section, so nothing is lost in the round trip.
        TfrmBoard again(qtcommon::toPath(path("LIB")));
        QVERIFY(again.openFile(path("AP1.csv")));
        QCOMPARE(again.model().board().file(), m_window->model().board().file());
        QCOMPARE(again.model().result(1).chosenSection, m_window->model().result(1).chosenSection);
    }

    void opensAGbkFileAndNamesABadLine() {
        // "照明" and "插座" in GBK, as Chinese Excel saves it, LF line ends.
        writeFile(path("gbk.csv"),
                  "id,_\xD3\xC3\xCD\xBE,power,type\n"
                  "WL1,\xD5\xD5\xC3\xF7,10,T\n"
                  "WL2,\xB2\xE5\xD7\xF9,5,T\n");
        // The file has no byte order mark, uses LF line ends, and lacks the phase, cos and other
        // columns. It still opens, and WL2 at 5 kW gets 16 mm².
        QVERIFY(m_window->openFile(path("gbk.csv")));
        QCOMPARE(grid().model()->rowCount(), 2);
        QCOMPARE(shown(0, BoardColumn::Use), QStringLiteral("照明"));
        QCOMPARE(shown(1, BoardColumn::Use), QStringLiteral("插座"));
        QCOMPARE(shown(1, BoardColumn::Chosen), QStringLiteral("16"));

        writeFile(path("bad.csv"), "id,power,type\nWL1,1,T\nWL2,2,T,9\n");
        QVERIFY(!m_window->openFile(path("bad.csv")));
        QCOMPARE(m_fake->errors.size(), 1);
        QVERIFY2(m_fake->errors.front().contains(QStringLiteral("bad.csv：第 3 行")),
                 qPrintable(m_fake->errors.front()));
        // A failed open leaves the board that was loaded before in place.
        QCOMPARE(m_window->currentFile(), path("gbk.csv"));  // the board before stays
        QCOMPARE(grid().model()->rowCount(), 2);
    }

    void keepsTheCoefficientCalculatorsChoicesInTheRow() {
        // Bunched in air, four circuits: 0.65 (IEC 60364-5-52 Table B.52.17, item 1).
        goTo(0, BoardColumn::Coef);
        // The handler is registered before the action that opens the dialog, so it runs while the
        // dialog is up and closes it with OK.
        dialogtesting::whenOpen<kelvane::TCoefficientDlg>([](kelvane::TCoefficientDlg* dialog) {
            auto* arrangement = dialog->findChild<QComboBox*>("cmbArrangement");
            arrangement->setCurrentIndex(
                arrangement->findData(static_cast<int>(kelvane::Arrangement::Bunched)));
            dialog->findChild<QSpinBox*>("spinCircuits")->setValue(4);
            dialog->findChild<QPushButton*>("btnOK")->click();
        });
        m_window->actions().actCoefficient->trigger();
        const Board& b = m_window->model().board();
        // With laying columns in use, the coefficient cell is emptied and the row keeps the
        // choices instead. The grid shows the figure worked out from them, marked as calculated.
        QCOMPARE(b.text(0, "coef"), std::string_view());
        QCOMPARE(b.text(0, "arrangement"), std::string_view("bunched"));
        QCOMPARE(b.text(0, "circuits"), std::string_view("4"));
        QCOMPARE(b.text(0, "medium"),
                 std::string_view("空气"));  // the arrangement lays them in air
        QCOMPARE(shown(0, BoardColumn::Coef), QStringLiteral("0.65（计算）"));
        QVERIFY(m_window->model().result(0).computed);

        // Typing a coefficient again gives the laying columns up, in one step.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Typing a coefficient clears arrangement and circuits. Undo brings both back together
        // with the empty coefficient, so this is one command.
        typeInto(0, BoardColumn::Coef, QStringLiteral("0.7"));
        QCOMPARE(b.text(0, "arrangement"), std::string_view());
        QCOMPARE(b.text(0, "circuits"), std::string_view());
        QCOMPARE(shown(0, BoardColumn::Coef), QStringLiteral("0.7"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b.text(0, "arrangement"), std::string_view("bunched"));
        QCOMPARE(b.text(0, "coef"), std::string_view());
    }

    // The calculator opens on the row's kept choices (here from the file: in
    // the ground, three circuits 0.25 m apart, soil of 2 K·m/W), and OK
    // without a change keeps them as they were.
    void theCoefficientCalculatorOpensOnTheRowsChoices() {
        // The row stores a direct-in-ground arrangement with spacing and soil resistivity. The
        // dialog must open with these choices set.
        writeFile(path("ground.csv"),
                  "id,phase,power,cos,type,length,medium,coef,arrangement,circuits,spacing,"
                  "soil-resistivity\r\n"
                  "WL1,三相,20,0.8,T,50,土壤,,ground,3,0.25,2\r\n");
        QVERIFY(m_window->openFile(path("ground.csv")));
        QVERIFY(m_window->model().result(0).computed);
        const std::vector<std::pair<std::string, std::string>> laying{{"arrangement", "ground"},
                                                                      {"circuits", "3"},
                                                                      {"spacing", "0.25"},
                                                                      {"soil-resistivity", "2"},
                                                                      {"medium", "土壤"}};
        bool seen = false;
        QString product;
        // Checks are made inside the handler because the dialog exists only while it is open. seen
        // proves that the handler actually ran.
        dialogtesting::whenOpen<kelvane::TCoefficientDlg>([&](kelvane::TCoefficientDlg* dialog) {
            auto* arrangement = dialog->findChild<QComboBox*>("cmbArrangement");
            QCOMPARE(arrangement->currentData().toInt(),
                     static_cast<int>(kelvane::Arrangement::DirectInGround));
            QCOMPARE(dialog->findChild<QSpinBox*>("spinCircuits")->value(), 3);
            QCOMPARE(dialog->findChild<QComboBox*>("cmbSpacing")->currentData().toInt(),
                     static_cast<int>(kelvane::iec60364::GroundSpacing::M025));
            QCOMPARE(dialog->findChild<QLineEdit*>("editSoilResistivity")->text(),
                     QStringLiteral("2"));
            seen = true;
            // Keeps the coefficient the dialog displays, for comparison with the row's own result
            // after OK.
            product = dialog->findChild<QLabel*>("labProduct")->text();
            dialog->findChild<QPushButton*>("btnOK")->click();
        });
        goTo(0, BoardColumn::Coef);
        m_window->actions().actCoefficient->trigger();
        QVERIFY(seen);
        // OK without changes writes every laying column back exactly as it was, the medium
        // included.
        for (const auto& [column, text] : laying)
            QCOMPARE(qtcommon::toQString(m_window->model().board().text(0, column)),
                     qtcommon::toQString(text));
        // The row works out the coefficient the calculator showed.
        QCOMPARE(qtcommon::toQString(m_window->model().result(0).coefficient), product);
    }

    // The panel edits the board's notes, each edit a step; the source it
    // gives is every row's at once.
    void thePanelEditsTheBoardsNotes() {
        // Note boxes are looked up by their key in the file's note lines.
        BoardPanel& panel = m_window->panel();
        QCOMPARE(panel.box("name")->text(), QStringLiteral("AP1"));
        const auto typeNote = [&](const char* key, const QString& text) {
            QLineEdit* box = panel.box(key);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        };
        const QString before = shown(0, BoardColumn::Remark);
        // A transformer rating on its own is rejected: the remark asks for the impedance voltage.
        // Each row reads the board's source, so every row is affected at once.
        typeNote("source-kva", QStringLiteral("1000"));
        QCOMPARE(shown(0, BoardColumn::Remark),
                 QStringLiteral("输入有误：给出“变压器容量”时还须给出“阻抗电压”"));
        typeNote("source-uk", QStringLiteral("6"));
        // With all three transformer values given, the remark returns to what it was before, and
        // row 1 computes again.
        typeNote("source-pk", QStringLiteral("10.3"));
        QCOMPARE(shown(0, BoardColumn::Remark), before);
        QVERIFY(m_window->model().result(1).computed);
        // Three note edits give three undo steps.
        QCOMPARE(m_window->undoStack().count(), 3);
        QVERIFY(m_window->windowTitle().startsWith('*'));

        m_window->actions().actSave->trigger();
        // Notes are saved as "# key=value" lines in the order they were entered.
        QVERIFY(readAll(path("AP1.csv")).contains("# source-kva=1000\r\n# source-uk=6\r\n"));
        // Undoing the last note clears both the box and the board's note, and the remark asks for
        // the missing load loss.
        m_window->undoStack().undo();
        QCOMPARE(panel.box("source-pk")->text(), QString());
        QCOMPARE(m_window->model().board().note("source-pk"), std::string());
        QCOMPARE(shown(0, BoardColumn::Remark),
                 QStringLiteral("输入有误：给出“变压器容量”时还须给出“负载损耗”"));
    }

    // Text still being typed in a panel box counts: Save writes it, and the
    // question before closing sees it.
    void aNoteBeingTypedIsNotLost() {
        QLineEdit* name = m_window->panel().box("name");
        name->setFocus();
        name->selectAll();
        // No Enter is pressed, yet Save writes the pending text.
        QTest::keyClicks(name, QStringLiteral("AP2"));
        m_window->actions().actSave->trigger();
        QVERIFY(readAll(path("AP1.csv")).contains("# name=AP2\r\n"));

        // One more character, still uncommitted, counts as a change. So close asks the question,
        // and Cancel makes close return false.
        QTest::keyClicks(name, QStringLiteral("b"));
        m_fake->questionAnswers = {QStringLiteral("取消")};
        QVERIFY(!m_window->close());
        QCOMPARE(m_fake->questions.size(), 1);
    }

    // Below the grid: WL1 三相 26.3264 kW gives 8.7755 kW to each phase, WL2
    // B相 12 kW; ΣPjs = 38.3264 kW. The totals follow cells, rows and factors.
    void theTotalsFollowEveryChange() {
        // WL1's three-phase power is split equally over A, B and C. WL2 adds its 12 kW to B only,
        // so B is 8.7755 + 12 = 20.7755, shown as 20.78.
        const QString& text = m_window->totalsLabel().text();
        QVERIFY2(text.startsWith(QStringLiteral("合计：ΣPjs 38.33 kW，K∑p 0.9，")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("A相 8.78 kW，B相 20.78 kW，C相 8.78 kW")),
                 qPrintable(text));
        typeInto(1, BoardColumn::Power, QStringLiteral("3"));  // B = 8.7755 + 3
        // 8.7755 + 3 = 11.7755 shows as 11.78.
        QVERIFY(m_window->totalsLabel().text().contains(QStringLiteral("B相 11.78 kW")));
        QLineEdit* kp = m_window->panel().box("kp");
        kp->setFocus();
        // The box starts empty, so typing 0.8 replaces the 0.9 shown in the totals.
        QTest::keyClicks(kp, QStringLiteral("0.8"));
        QTest::keyClick(kp, Qt::Key_Return);
        QVERIFY(m_window->totalsLabel().text().contains(QStringLiteral("K∑p 0.8，")));
        // Two undos reverse the factor and the power edit. The label must then match its first
        // text exactly.
        m_window->undoStack().undo();
        m_window->undoStack().undo();
        QCOMPARE(m_window->totalsLabel().text(), text);
    }

    // The current row in full beside the grid: Kelvane's own 19-line report,
    // as kelvane-calc prints it for the same circuit, and its chart.
    void theCurrentRowShowsItsReportAndChart() {
        goTo(1, BoardColumn::Power);
        // The details pane updates after the current row changes, through the event loop, so
        // events are let through before it is read.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        BoardDetails& details = m_window->details();
        std::ostringstream out, err;
        // The command line is given WL2's own inputs. Its first 19 lines must equal the pane's
        // report.
        QCOMPARE(kelvanecalc::runKelvaneCalc(
                     {"--type",  "T",   "--lib",     qtcommon::toStdString(path("LIB")),
                      "--phase", "B相", "--power",   "12",
                      "--cos",   "0.9", "--breaker", "100",
                      "--ki",    "5",   "--length",  "60",
                      "--drop",  "4",   "--medium",  "空气",
                      "--temp",  "35",  "--coef",    "0.8"},
                     out, err, qtcommon::toStdString(m_dir->path())),
                 0);
        const QStringList printed = qtcommon::toQString(out.str()).split('\n');
        QCOMPARE(details.report().toPlainText(), printed.mid(0, 19).join('\n'));
        QVERIFY(details.caption().text().startsWith(QStringLiteral("WL2 插座：T")));
        QVERIFY(details.chart().data() != nullptr);
        // The chart has one point for each section listed.
        QCOMPARE(details.chart().data()->series1.points.size(), std::size_t(3));  // 16, 25, 35 mm²

        // A row that cannot be computed says why, and shows no stale report.
        typeInto(1, BoardColumn::Cos, QStringLiteral("0.33"));
        // After the bad cos, the caption gives the reason, and both the report and the chart are
        // cleared.
        QTest::qWait(0);
        QVERIFY(details.caption().text().contains(QStringLiteral("输入有误")));
        QCOMPARE(details.report().toPlainText(), QString());
        QVERIFY(details.chart().data() == nullptr);
    }

    // The schedule as a PDF on A4 landscape: the header row and the page
    // number on every page, every circuit once, the totals on the last page.
    void exportsTheScheduleAsAPdf() {
        if (!poppler::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Seventy rows, with powers cycling from 2 to 10 kW, are enough to need more than one
        // landscape page.
        QByteArray bytes = "\xEF\xBB\xBF# name=AP1\r\nid,phase,power,cos,type,length\r\n";
        for (int n = 1; n <= 70; ++n)
            bytes += "WL" + QByteArray::number(n) + ",三相," + QByteArray::number(n % 9 + 2) +
                     ",0.8,T,40\r\n";
        writeFile(path("long.csv"), bytes);
        QVERIFY(m_window->openFile(path("long.csv")));
        // The queued answer picks the orientation, and the save name says where the PDF goes.
        m_fake->questionAnswers = {QStringLiteral("A4 横向")};
        m_fake->saveFileAnswers = {path("long.pdf")};
        m_window->actions().actExportPdf->trigger();
        const auto pages = poppler::layoutPages(path("long.pdf"));
        QVERIFY(pages);
        QVERIFY2(pages->size() >= 2, qPrintable(QString::number(pages->size())));
        QStringList ids;
        for (qsizetype i = 0; i < pages->size(); ++i) {
            const QString& page = pages->at(i);
            // pdftotext drops the blanks between Chinese and numbers.
            const QString compact = QString(page).remove(QLatin1Char(' '));
            QVERIFY(compact.contains(QStringLiteral("AP1配电回路表")));
            QVERIFY(page.contains(QStringLiteral("回路编号")));
            const QString footer = QStringLiteral("第%1页共%2页").arg(i + 1).arg(pages->size());
            QVERIFY2(compact.contains(footer), qPrintable(page.right(400)));
            // Word boundaries stop WL1 from matching inside WL10. Finding seventy ids, all
            // different, shows that each circuit is printed once.
            static const QRegularExpression id(QStringLiteral("\\bWL\\d+\\b"));
            for (auto it = id.globalMatch(page); it.hasNext();) ids << it.next().captured();
        }
        QCOMPARE(ids.size(), 70);
        ids.removeDuplicates();
        QCOMPARE(ids.size(), 70);
        // The totals and the incoming breaker setting appear on the last page only.
        QVERIFY(pages->last().contains(QStringLiteral("合计：ΣPjs")));
        QVERIFY(pages->last().contains(QStringLiteral("进线整定")));
    }

    void asksBeforeChangesAreLost() {
        typeInto(0, BoardColumn::Id, QStringLiteral("N1"));
        m_fake->questionAnswers = {QStringLiteral("取消")};
        // Ctrl+N with unsaved changes asks first. Cancel leaves the edited board as it was.
        key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(shown(0, BoardColumn::Id), QStringLiteral("N1"));
        QCOMPARE(m_fake->questions.size(), 1);
        QCOMPARE(m_fake->questions.last().caption, QStringLiteral("配电回路表"));
        QCOMPARE(m_fake->questions.last().text, QStringLiteral("“AP1.csv”已修改，是否保存？"));
        QCOMPARE(m_fake->questions.last().buttons,
                 (QStringList{QStringLiteral("保存"), QStringLiteral("不保存"),
                              QStringLiteral("取消")}));

        // Answering Save writes AP1.csv and then opens an empty, untitled board.
        m_fake->questionAnswers = {QStringLiteral("保存")};
        key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(grid().model()->rowCount(), 0);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("未命名 - 配电回路表"));
        // The new id reaches the file at the start of its CRLF line, with the other cells
        // unchanged.
        QVERIFY(readAll(path("AP1.csv")).contains("\r\nN1,照明,"));

        // Closing with changes asks too; Cancel keeps the window open.
        m_window->actions().actInsertRow->trigger();
        m_fake->questionAnswers = {QStringLiteral("取消")};
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
    }
};

// Creates the application and runs every private slot in turn, with init before each slot and
// cleanup after it.
QTEST_MAIN(BoardWindowTest)
#include "boardwindow_test.moc"
