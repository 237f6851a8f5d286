// SPDX-License-Identifier: GPL-3.0-or-later
// Lumoset's window driven as a user would for its files and rows: buttons
// clicked, keys typed into the grid, dialogs answered by the fake UiServices,
// files read back from disk.
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "lumoset/application.h"
#include "qtcommon/filedialog.h"
#include "qtcommon/qstrings.h"
#include "tests/support/modalwindows.h"
#include "windowfixture.h"

using namespace lumoset_test;

namespace {

// Each record is fourteen blank-separated numbers ended by CR LF. The first five fields here are
// written in forms that loading rewrites in the general format: 2.50 becomes 2.5, 035 becomes 35,
// 1e3 becomes 1000 and 0.00001 becomes 1E-5. That is why the expected grid row and the saved file
// differ from this text.
const QByteArray kLine1 = "2.50 035 1e3 0.0001 0.00001 95 0.2 0.3 0.4 30 25 0.7 1.2 70\r\n";
const QByteArray kLine2 = "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";
const QByteArray kLine3 = "1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n";
// Thirteen blanks is the text the tests expect from rows() for a row whose cells are all empty.
// This is what an emptied or new grid shows before anything is saved.
const QString kEmptyRow = QString(13, QLatin1Char(' '));
// Fourteen zeros is what an empty row becomes once saved, and what a blank line or trailing blanks
// at the end of a file read as.
const QString kZeroRow = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0");

}  // namespace

// Every test gets a new WindowFixture from init() and loses it in cleanup(). Queued fake answers,
// recorded errors, beeps and files in its folder never carry over from one test to the next.
class FrmSJKTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> m;

  private slots:
    // Runs once, before the first test, so every fixture's window is made inside a prepared
    // application.
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m = std::make_unique<WindowFixture>();
        // If the window cannot be shown, the test stops here, because the key and mouse events
        // below need a visible, focusable window.
        QVERIFY(m->show());
    }
    void cleanup() { m.reset(); }

    // One row per file button. Open only reads, so it is the one dialog that is not asked to
    // confirm replacing a file.
    void fileDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("asksBeforeReplacing");

        QTest::newRow("open") << "btnOpen"
                              << "选择电缆数据库" << false;
        QTest::newRow("new") << "btnNew"
                             << "输入新电缆数据库名称" << true;
        QTest::newRow("save as") << "btnSaveAs"
                                 << "电缆数据库另存为..." << true;
        // With no file chosen yet, Save shows the same Save As dialog, title included, instead of
        // writing anywhere.
        QTest::newRow("save before a file is chosen") << "btnSave"
                                                      << "电缆数据库另存为..." << true;
    }
    void fileDialogs() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(bool, asksBeforeReplacing);
        // No answer is queued, so the fake cancels the dialog. click() takes the widget's object
        // name as a C string, hence the Latin-1 conversion.
        m->click(button.toLatin1().constData());  // the fake cancels
        // A single click must make exactly one dialog request, or the request checks below would
        // compare the wrong one.
        QCOMPARE(m->fake.fileRequests.size(), 1);
        const qtcommon::FileDialogRequest& request = m->fake.fileRequests.front();
        QCOMPARE(request.title, title);
        QCOMPARE(request.filter, QString("电缆数据库 (*.txt);;所有文件 (*.*)"));
        // A name typed without an extension means the ".txt" file, in every dialog.
        QCOMPARE(request.defaultSuffix, QString("txt"));
        QCOMPARE(request.confirmOverwrite, asksBeforeReplacing);
    }

    void opening_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");

        QTest::newRow("numbers shown in the general format")
            << kLine1 << QStringList{"2.5 35 1000 0.0001 1E-5 95 0.2 0.3 0.4 30 25 0.7 1.2 70"}
            << "";
        QTest::newRow("empty file is one empty row")
            << QByteArray() << QStringList{kEmptyRow} << "";
        // The record's own CR LF is followed by a second, empty line. That empty line becomes a
        // second row, read as zeros rather than being dropped.
        QTest::newRow("blank line after the last record adds a row of zeros")
            << kLine2 + "\r\n"
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70", kZeroRow} << "";
        QTest::newRow("blanks after the last line break add a row of zeros")
            << kLine2 + "  "
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70", kZeroRow} << "";
        // Reading splits on LF, so two LF-ended records give two rows, not one long row.
        QTest::newRow("lines ended by LF alone give one row each")
            << QByteArray(kLine2).replace("\r\n", "\n") + QByteArray(kLine3).replace("\r\n", "\n")
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70",
                           "1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70"}
            << "";
        // chopped(2) removes the final CR LF. The unterminated record is still read in full.
        QTest::newRow("last line without a line break")
            << kLine2 + QByteArray(kLine3).chopped(2)
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70",
                           "1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70"}
            << "";
        // The comma in "1,5" is not accepted as a decimal point. Reading stops at that record: the
        // row before it stays, and the valid record after it is lost too. The single error message
        // is reported through the fake.
        QTest::newRow("a bad number keeps the rows before it")
            << kLine2 + "1,5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n" + kLine3
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70"}
            << "Invalid numeric input.";
    }
    void opening() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        // The file is written as raw bytes, so the line-end and trailing-blank cases reach the
        // reader exactly as built.
        writeFile(m->path("cable.txt"), content);
        m->open(m->path("cable.txt"));

        QCOMPARE(m->rows(), expected);
        QCOMPARE(m->fake.errors, error.isEmpty() ? QStringList() : QStringList{error});
        // A read error leaves no file chosen, so a later Save asks for a name instead of
        // overwriting the partly read file.
        QCOMPARE(m->window.fileChosen(), error.isEmpty());
        // The name and caption follow the file asked for even when reading failed.
        QCOMPARE(m->window.currentFile(), m->path("cable.txt"));
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        // m->open() goes through the open dialog, so the first recorded request is that dialog's.
        QCOMPARE(m->fake.fileRequests.front().title, QString("选择电缆数据库"));
        // Loading puts the current cell back on the first row.
        QCOMPARE(m->currentRow(), 0);
    }

    void aMissingFileIsReportedAndLeavesAnEmptyGrid() {
        writeFile(m->path("first.txt"), kLine2 + kLine3);
        m->open(m->path("first.txt"));
        m->open(m->path("missing.txt"));
        // A missing file gives this one message. The grid then holds a single empty row, and
        // nothing from the earlier file survives.
        QCOMPARE(m->fake.errors, QStringList{"File not found."});
        QCOMPARE(QApplication::applicationDisplayName(), QString("Lumoset"));  // error box caption
        QCOMPARE(m->rows(), QStringList{kEmptyRow});
        QCOMPARE(m->window.windowTitle(), QString("Lumoset missing.txt"));
        // Only a successful read sets fileChosen. A failed open leaves the earlier value
        // untouched, even though the caption now names the missing file.
        QVERIFY(m->window.fileChosen());  // from the first file, unchanged
    }

    void aSecondFileReplacesEveryRow() {
        writeFile(m->path("long.txt"), kLine1 + kLine2 + kLine3);
        writeFile(m->path("short.txt"), kLine3);
        m->open(m->path("long.txt"));
        // Row 2, column 5 is selected, so the second open can be seen to reset the row while
        // keeping the column.
        m->selectCell(2, 5);
        m->open(m->path("short.txt"));
        QCOMPARE(m->rows(), QStringList{"1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70"});
        // The three rows are replaced by one, and the current cell is row 0 of the same column 5.
        QCOMPARE(m->grid()->currentIndex(), m->window.model().index(0, 5));
    }

    void cancelledDialogsChangeNothing() {
        writeFile(m->path("cable.txt"), kLine2);
        m->open(m->path("cable.txt"));
        // No answers are queued, so each of the three dialogs is cancelled by the fake.
        for (const char* button : {"btnOpen", "btnNew", "btnSaveAs"}) m->click(button);
        QCOMPARE(m->window.windowTitle(), QString("Lumoset cable.txt"));
        QCOMPARE(m->window.currentFile(), m->path("cable.txt"));
        QCOMPARE(m->rows().size(), 1);
        // The file on disk must be byte for byte what was written, proving that no cancelled
        // dialog wrote to it.
        QCOMPARE(readAll(m->path("cable.txt")), kLine2);
    }

    // A file made on Linux: every row survives opening and saving, and the
    // file comes back with CR LF line ends.
    void aFileWithLfLineEndsSavesBackEveryRowWithCrLf() {
        // The rows are built out of order (4, 2.5, 1.5). The saved file below lists them as 1.5,
        // 2.5, 4, so Save sorts by the first column.
        const QByteArray crlf = kLine2 + kLine1 + kLine3;
        writeFile(m->path("linux.txt"), QByteArray(crlf).replace("\r\n", "\n"));
        m->open(m->path("linux.txt"));
        QCOMPARE(m->rows().size(), 3);
        m->click("btnSave");
        QCOMPARE(m->fake.errors, QStringList());
        QCOMPARE(readAll(m->path("linux.txt")),
                 QByteArray("1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n"
                            "2.5 35 1000 0.0001 1E-5 95 0.2 0.3 0.4 30 25 0.7 1.2 70\r\n"
                            "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"));
    }

    // A cable file unpacked from a Windows archive keeps its GBK name. The real
    // open dialog lists it as it reads, the caption shows that name, the file
    // opens, and Save writes that same file back, beside which nothing appears.
    void aFileNamedInGbkOpensAndSavesBack() {
        const std::filesystem::path folder = qtcommon::toPath(m->folder());
        const std::string gbkName = "\xB5\xE7\xC0\xC2.txt";  // 电缆.txt in GBK
        // Writing through std::filesystem puts the raw GBK bytes into the name, with no conversion
        // by Qt.
        std::ofstream(folder / gbkName, std::ios::binary) << (kLine2 + kLine1).toStdString();
        // QTemporaryDir cannot remove a name that is not UTF-8.
        struct RemovedAfterwards {
            std::filesystem::path path;
            ~RemovedAfterwards() {
                std::error_code ec;
                std::filesystem::remove(path, ec);
            }
        } removed{folder / gbkName};

        QStringList listed;
        // Clearing the services makes the window show the real file dialog. The fake is restored
        // after the click, before any check can return early.
        qtcommon::setUiServices(nullptr);  // the real dialogs
        // The callback runs once the dialog is open and drives it by keyboard, so the click below
        // returns only after the dialog closes.
        dialogtesting::whenOpen<qtcommon::FileDialog>([&](qtcommon::FileDialog* d) {
            // Goes to the folder as a user types it into the file-name box.
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->clear();
            QTest::keyClicks(edit, m->folder());
            QTest::keyClick(edit, Qt::Key_Return);
            // The listing is filled while the folder is read. A timeout is not fatal here, because
            // the list compared afterwards already shows what was found.
            const bool listedInTime = QTest::qWaitFor([d] { return !d->isListing(); });
            Q_UNUSED(listedInTime);  // the list below shows whether it was
            auto* list = d->findChild<QTreeView*>(QStringLiteral("fileList"));
            for (int row = 0; row < list->model()->rowCount(); ++row)
                listed << list->model()->index(row, 0).data().toString();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            // Home then Return picks the first listed file, which is the only one in the folder.
            QTest::keyClick(list, Qt::Key_Return);
            // If Return chose nothing, the dialog stays open. Rejecting it lets the click return
            // instead of waiting forever.
            if (d->isVisible())
                d->reject();
        });
        m->click("btnOpen");
        qtcommon::setUiServices(&m->fake);

        // The GBK name must appear exactly once, decoded to the Chinese name, or the dialog could
        // not have opened it.
        QCOMPARE(listed, QStringList{QStringLiteral("电缆.txt")});
        QCOMPARE(m->fake.errors, QStringList());
        QVERIFY(m->window.fileChosen());
        QCOMPARE(m->window.windowTitle(), QStringLiteral("Lumoset 电缆.txt"));
        QCOMPARE(m->rows().size(), 2);
        m->click("btnSave");
        QCOMPARE(m->fake.errors, QStringList());
        std::ifstream in(folder / gbkName, std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)), {});
        QCOMPARE(QByteArray::fromStdString(saved),
                 QByteArray("2.5 35 1000 0.0001 1E-5 95 0.2 0.3 0.4 30 25 0.7 1.2 70\r\n"
                            "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"));
        // After Save the folder holds one entry, so the file was written back under its own name,
        // with no second name and no temporary file beside it.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }

    void savingWritesTypedTextAndLoadedTextAsTheyStand() {
        writeFile(m->path("cable.txt"), kLine2 + kLine1);
        m->open(m->path("cable.txt"));
        // The rows load as 4, then 2.5, so cell (1, 1) holds the 35 loaded from 035. Typing on the
        // cell replaces that text.
        m->selectCell(1, 1);
        type("2.50");
        // Moving down ends the edit, which stores "2.50" in the model before Save runs.
        press(Qt::Key_Down);  // leaves the cell editor
        m->click("btnSave");
        // Sorted by section, "2.50" written as typed, the rest as loaded.
        QCOMPARE(readAll(m->path("cable.txt")),
                 QByteArray("2.5 2.50 1000 0.0001 1E-5 95 0.2 0.3 0.4 30 25 0.7 1.2 70\r\n"
                            "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"));
        // Once a file is chosen, Save writes straight to it. No "save:" call is recorded in the
        // fake.
        QVERIFY(m->fake.calls.filter("save:").isEmpty());  // no dialog once a file is chosen
    }

    void saveWithoutAFileActsAsSaveAs() {
        // The queued answer has no extension. The saved file is new.txt, which matches the "txt"
        // default suffix in the request.
        m->fake.saveFileAnswers.push_back(m->path("new"));
        m->click("btnSave");
        QCOMPARE(m->fake.fileRequests.size(), 1);
        QCOMPARE(m->fake.fileRequests.front().title, QString("电缆数据库另存为..."));
        QVERIFY(m->fake.fileRequests.front().confirmOverwrite);
        // The dialog adds ".txt" to a typed name before it asks about replacing.
        QCOMPARE(m->fake.fileRequests.front().defaultSuffix, QString("txt"));
        // The empty grid is one line of fourteen zeros; the name gets ".txt".
        QCOMPARE(readAll(m->path("new.txt")), kZeroRow.toLatin1() + "\r\n");
        QCOMPARE(m->window.windowTitle(), QString("Lumoset new.txt"));
        QVERIFY(m->window.fileChosen());
        // After saving, the grid shows the zeros it wrote, not the empty row it held before.
        QCOMPARE(m->rows(), QStringList{kZeroRow});
    }

    void newChoosesAFileWithoutWritingIt() {
        writeFile(m->path("old.txt"), kLine2 + kLine3);
        m->open(m->path("old.txt"));
        writeFile(m->path("existing.txt"), kLine1);
        // Choosing an existing file for New must not overwrite it at once.
        m->fake.saveFileAnswers.push_back(m->path("existing.txt"));
        m->click("btnNew");
        QCOMPARE(m->fake.fileRequests.back().title, QString("输入新电缆数据库名称"));
        // New clears the grid to a single empty row.
        QCOMPARE(m->rows(), QStringList{kEmptyRow});
        QCOMPARE(readAll(m->path("existing.txt")), kLine1);  // not written yet
        m->click("btnSave");
        // Only Save replaces the old contents, here with the one row of zeros.
        QCOMPARE(readAll(m->path("existing.txt")), kZeroRow.toLatin1() + "\r\n");
        // Save As offers the name last chosen in the save dialog.
        m->click("btnSaveAs");
        QCOMPARE(m->fake.fileRequests.back().fileName, m->path("existing.txt"));
    }

    // The save target is a directory named like a cable file, so writing fails.
    void aFailedSaveKeepsTheFileAndFileChosen() {
        QVERIFY(QDir(m->folder()).mkdir("folder.txt"));
        writeFile(m->path("folder.txt/inside.txt"), kLine2);
        m->fake.saveFileAnswers.push_back(m->path("folder.txt"));
        m->click("btnSaveAs");
        QCOMPARE(m->fake.errors, QStringList{"File access denied."});
        // A failed save leaves no file chosen, so the next Save asks for a name again.
        QVERIFY(!m->window.fileChosen());
        QCOMPARE(m->window.windowTitle(), QString("*Lumoset folder.txt"));  // tidied, not saved
        // The directory and its contents are untouched by the failed write.
        QCOMPARE(readAll(m->path("folder.txt/inside.txt")), kLine2);
        // No temporary file is left behind.
        QCOMPARE(QDir(m->folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The beep count is the number of refused keys. For example, "1a2E-" in the editor keeps 1 and
    // 2, giving "3512", and beeps for a, E and -.
    void keys_data() {
        QTest::addColumn<bool>("editing");  // typed into an open cell editor
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");

        QTest::newRow("digits and point replace the cell") << false << "12.5"
                                                           << "12.5" << 0;
        QTest::newRow("digits and point append in the editor") << true << "0.5"
                                                               << "350.5" << 0;
        QTest::newRow("letter on the cell") << false << "a"
                                            << "35" << 1;
        QTest::newRow("minus, E and blank on the cell") << false << "-E "
                                                        << "35" << 3;
        QTest::newRow("letters among digits in the editor") << true << "1a2E-"
                                                            << "3512" << 3;
        QTest::newRow("backspace in the editor") << true << "\b"
                                                 << "3" << 0;
    }
    void keys() {
        QFETCH(bool, editing);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        m->window.model().setData(m->window.model().index(0, 2), "35");
        // Row 1 gives Down a row to move to. Leaving the cell is what ends the edit.
        m->window.model().insertEmptyRow(1);  // a row to move down to, which ends the edit
        m->selectCell(0, 2);
        if (editing) {
            // F2 opens the editor on the existing text, and End puts the cursor after it, so typed
            // text appends ("35" plus "0.5" gives "350.5").
            press(Qt::Key_F2);
            press(Qt::Key_End);
        }
        type(typed);
        // This is checked for every row, including those whose keys are all refused. Focus has
        // left the grid by now.
        QVERIFY(QApplication::focusWidget() != m->grid());  // the editor is open
        press(Qt::Key_Down);
        QCOMPARE(m->window.model().text(0, 2), text);
        QCOMPARE(m->fake.beeps, beeps);
    }

    void enterEscapeAndTabAreRefused() {
        m->window.model().setData(m->window.model().index(0, 2), "35");
        m->selectCell(0, 2);
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        // Return and Escape on the grid each beep, and neither opens an editor.
        QCOMPARE(QApplication::focusWidget(), m->grid());  // no editor opened
        QCOMPARE(m->fake.beeps, 2);

        press(Qt::Key_F2);
        press(Qt::Key_End);
        type("7");
        QWidget* editor = QApplication::focusWidget();
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        // Inside the editor, Return and Escape beep again. The editor keeps focus and the typed 7
        // is not undone.
        QCOMPARE(QApplication::focusWidget(), editor);  // still editing, nothing undone
        QCOMPARE(m->fake.beeps, 4);

        // Tab beeps as well, but still stores "357" and moves to the next column.
        press(Qt::Key_Tab);  // beeps, but moves on with the text kept
        QCOMPARE(m->fake.beeps, 5);
        QCOMPARE(m->window.model().text(0, 2), QString("357"));
        QCOMPARE(m->grid()->currentIndex().column(), 3);
    }

    void rowButtonsMoveTheSelection_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("sections");

        // With the file's rows 2.5, 4 and 1.5, inserting at row 1 puts an empty row there, and the
        // selection stays on row 1.
        QTest::newRow("insert keeps the selection on the new row")
            << "btnInsert" << 1 << 1 << "2.5,,4,1.5";
        QTest::newRow("delete in the middle selects the row below")
            << "btnDel" << 1 << 1 << "2.5,1.5";
        QTest::newRow("delete of the last row selects the new last")
            << "btnDel" << 2 << 1 << "2.5,4";
        // Sorting moves 1.5 from row 2 to row 0, yet row 2 stays selected. The selection keeps its
        // row number, not the record it was on.
        QTest::newRow("sort keeps the selected row number") << "btnSort" << 2 << 2 << "1.5,2.5,4";
    }
    void rowButtonsMoveTheSelection() {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(int, selected);
        QFETCH(QString, sections);
        writeFile(m->path("cable.txt"), kLine1 + kLine2 + kLine3);
        m->open(m->path("cable.txt"));
        m->selectCell(row, 4);
        m->click(button.toLatin1().constData());
        // Column 4 stays current in every case. Only the row changes.
        QCOMPARE(m->grid()->currentIndex(), m->window.model().index(selected, 4));
        QStringList column;
        for (int r = 0; r < m->window.model().rowCount(); ++r)
            column << m->window.model().text(r, 0);
        QCOMPARE(column.join(','), sections);
    }

    void aPendingEditIsWrittenBeforeARowMoves() {
        writeFile(m->path("cable.txt"), kLine2 + kLine3);
        m->open(m->path("cable.txt"));
        m->selectCell(0, 1);
        // Typing on the cell opens an editor on row 0's "13" and leaves "99" uncommitted.
        type("99");
        auto* down = m->window.findChild<QToolButton*>("down");
        // Press and release are sent separately, matching a held button. The row moves on the
        // press.
        QTest::mousePress(down, Qt::LeftButton);
        QTest::mouseRelease(down, Qt::LeftButton);
        QCOMPARE(m->window.model().text(1, 0), QString("4"));
        QCOMPARE(m->window.model().text(1, 1), QString("99"));
        // The "99" went with its row to row 1, and the row that moved up still holds its loaded
        // 11. So the edit was stored before the move.
        QCOMPARE(m->window.model().text(0, 1), QString("11"));
    }

    void holdingTheDownArrowRepeatsToTheLastRow() {
        // The rows are 2.5, 4, 1.5, 4. Row 0 is carried down past the other three.
        writeFile(m->path("cable.txt"), kLine1 + kLine2 + kLine3 + kLine2);
        m->open(m->path("cable.txt"));
        m->selectCell(0, 3);
        auto* down = m->window.findChild<QToolButton*>("down");
        QTest::mousePress(down, Qt::LeftButton);
        // The first move happens on the press itself, before the repeat timer fires.
        QCOMPARE(m->currentRow(), 1);  // at once, before any repetition
        // Repetition keeps moving the row down until it reaches the last row, 3, within two
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(m->currentRow(), 3, 2000);
        // Waiting longer while still holding checks that repetitions on the last row change
        // nothing.
        QTest::qWait(300);  // more repetitions find nothing below
        QTest::mouseRelease(down, Qt::LeftButton);
        QCOMPARE(m->currentRow(), 3);
        QCOMPARE(m->window.model().text(3, 0), QString("2.5"));
        // The rows that were passed each moved up by one, so row 0 is now the first "4" record.
        QCOMPARE(m->window.model().text(0, 0), QString("4"));

        auto* up = m->window.findChild<QToolButton*>("up");
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(m->currentRow(), 2);
        QCOMPARE(m->window.model().text(2, 0), QString("2.5"));
        // The up button moves the row back one place and keeps the current column 3.
        QCOMPARE(m->grid()->currentIndex().column(), 3);
    }
};

// QTEST_MAIN provides main(). The .moc include is needed because this Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(FrmSJKTest)
#include "editorwindow_test.moc"
