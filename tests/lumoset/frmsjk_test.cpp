// Lumoset's window driven as a user would: buttons clicked, keys typed into the
// grid, dialogs answered by the fake UiServices, files read back from disk.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "lumoset/application.h"
#include "lumoset/cablegridmodel.h"
#include "lumoset/frmsjk.h"
#include "lumoset/okbottomdlg.h"
#include "qtcommon/testing/fakeuiservices.h"

using lumoset::TfrmSJK;
using qtcommon::FakeUiServices;

namespace {

// The leading zero, the exponent and the tiny decimals test the general display format on load:
// 2.50→2.5, 035→35, 1e3→1000, 0.00001→1E-5.
const QByteArray kLine1 = "2.50 035 1e3 0.0001 0.00001 95 0.2 0.3 0.4 30 25 0.7 1.2 70\r\n";
// Section 4, one of three records whose sections are out of order in the file.
const QByteArray kLine2 = "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";
// Section 1.5. Loaded after kLine1 (2.5) and kLine2 (4), it gives the order 2.5, 4, 1.5 that the
// sort and row-button tests start from.
const QByteArray kLine3 = "1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n";
// Fourteen empty cells joined by blanks give thirteen blanks: how rows() shows a row that holds no
// values.
const QString kEmptyRow = QString(13, QLatin1Char(' '));
// A row of fourteen zeros. An empty row becomes this once it is saved or once a blank trailing
// line is read.
const QString kZeroRow = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0");

// Every row of the grid as its cells joined by blanks.
QStringList rows(const TfrmSJK& window) {
    QStringList out;
    const auto& model = window.model();
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) cells << model.text(r, c);
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}

// "<missing>" stands in for a file that cannot be opened, so it never equals expected content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY returns only from this helper; the test is still marked failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types into whatever has the focus, as the keyboard does.
void type(const QString& keys) {
    // Each character becomes one key click on whatever has focus. toLatin1 limits the keys to
    // Latin-1, and "\b" arrives as Backspace, which the keys test relies on.
    for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
// Sends a named key, such as Down, F2 or Return, to the focus widget.
void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

}  // namespace

// init() makes a fresh folder, fake services and window for every test, and waits until the window
// is active so that key clicks reach its focus widget.
class FrmSJKTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Created before the window and destroyed after it, so the fake outlives the window.
    std::unique_ptr<FakeUiServices> m_fake;
    std::unique_ptr<TfrmSJK> m_window;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    TfrmSJK& window() { return *m_window; }
    // The grid is the table view named "sg". A missing view gives null.
    QTableView* grid() { return window().findChild<QTableView*>("sg"); }
    void click(const char* name) {
        auto* button = window().findChild<QPushButton*>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void open(const QString& file) {
        m_fake->openFileAnswers.push_back(file);
        click("btnOpen");
    }
    // Moves the current cell and then gives the grid focus, so type() and press() go to the grid
    // and not to a button.
    void selectCell(int row, int column) {
        grid()->setCurrentIndex(window().model().index(row, column));
        grid()->setFocus();
    }
    // Row of the grid's current index; -1 if there is none.
    int currentRow() { return grid()->currentIndex().row(); }

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    // Each test starts from a new, empty window and an empty fake.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_fake = std::make_unique<FakeUiServices>();
        m_window = std::make_unique<TfrmSJK>();
        m_window->show();
        // Without activation QApplication::focusWidget() would be null, and type() and press()
        // would have nowhere to go.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() {
        m_window.reset();
        m_fake.reset();
        m_dir.reset();
    }

    // Title "Lumoset []" with no file chosen. Focus is on cell (0,0), so typing works from the
    // start.
    void startsWithOneEmptyRow() {
        QCOMPARE(window().windowTitle(), QString("Lumoset []"));
        QVERIFY(!window().fileChosen());
        QCOMPARE(rows(window()), QStringList{kEmptyRow});
        QCOMPARE(grid()->currentIndex(), window().model().index(0, 0));
        QCOMPARE(QApplication::focusWidget(), grid());
        QVERIFY(!window().windowIcon().isNull());
    }

    // An empty caption marks a control that is not a push button (the grid, the arrow), so the
    // caption check is skipped. An empty hint means no tooltip may show.
    void controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");

        QTest::newRow("a cell of the grid") << "sg"
                                            << ""
                                            << "双击可编辑数据,按保存钮存盘";
        QTest::newRow("new section") << "btnInsert"
                                     << "新截面"
                                     << "加入新的截面";
        QTest::newRow("delete section") << "btnDel"
                                        << "删除截面"
                                        << "删除该截面所有数据";
        QTest::newRow("tidy up") << "btnSort"
                                 << "整理"
                                 << "按截面从大到小排列";
        QTest::newRow("help") << "btnHelp"
                              << "帮助"
                              << "显示数据格式要求";
        QTest::newRow("new cable") << "btnNew"
                                   << "新电缆"
                                   << "增加新的电缆种类";
        QTest::newRow("open") << "btnOpen"
                              << "打开"
                              << "打开现有的电缆数据库";
        QTest::newRow("save") << "btnSave"
                              << "保存"
                              << "保存当前电缆数据";
        QTest::newRow("save as") << "btnSaveAs"
                                 << "另存为"
                                 << "当前电缆换名存盘";
        QTest::newRow("exit, without a hint") << "btnExit"
                                              << "退出"
                                              << "";
        // "down" is the tool button of the row-moving arrows; it has no caption.
        QTest::newRow("an arrow of the spin button") << "down"
                                                     << ""
                                                     << "整行数据上下移动";
    }
    // Caption comes from the push button's text; the hint comes from a synthetic tooltip event.
    void controls() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        if (!caption.isEmpty()) {
            auto* button = window().findChild<QPushButton*>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
        }
        // The hint shows wherever the pointer rests on the control.
        QWidget* target =
            control == "sg" ? grid()->viewport() : window().findChild<QWidget*>(control);
        QVERIFY(target);
        QToolTip::hideText();
        const QPoint pos(10, 10);
        // Sending a ToolTip help event directly stands for the pointer resting on the control,
        // without waiting for the tooltip timer.
        QHelpEvent event(QEvent::ToolTip, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        // A hidden tooltip counts as empty text, so the exit button's missing hint compares equal
        // to "".
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
        QToolTip::hideText();
    }

    // Fourteen columns, checked for header text and minimum width.
    void gridColumns() {
        const QStringList headers = {"截面",     "直径",     "重量",     "空气A",    "土壤A",
                                     "正序电阻", "正序电抗", "相保电阻", "相保电抗", "空气温度",
                                     "土壤温度", "埋深m",    "土壤热阻", "耐热温度"};
        // Minimum pixel widths, in column order, matching headers.
        const int widths[] = {44, 44, 55, 55, 55, 88, 88, 88, 88, 88, 88, 55, 88, 88};
        QCOMPARE(window().model().columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(window().model().headerData(c, Qt::Horizontal).toString(), headers[c]);
            // At least the standard width; wider where the bold header needs it.
            QVERIFY2(grid()->columnWidth(c) >= widths[c], qPrintable(headers[c]));
        }
    }

    // Open is the only dialog that does not confirm replacing a file. Save with no file yet chosen
    // asks like Save As.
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
        QTest::newRow("save before a file is chosen") << "btnSave"
                                                      << "电缆数据库另存为..." << true;
    }
    void fileDialogs() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(bool, asksBeforeReplacing);
        // No answer is queued, so the fake cancels. Exactly one request must be recorded, with its
        // title, filter and flags.
        click(button.toLatin1().constData());  // the fake cancels
        QCOMPARE(m_fake->fileRequests.size(), 1);
        const qtcommon::FileDialogRequest& request = m_fake->fileRequests.front();
        QCOMPARE(request.title, title);
        QCOMPARE(request.filter, QString("电缆数据库 (*.txt);;所有文件 (*)"));
        // A name typed without an extension means the ".txt" file, in every dialog.
        QCOMPARE(request.defaultSuffix, QString("txt"));
        QCOMPARE(request.confirmOverwrite, asksBeforeReplacing);
    }

    // Allows 2 pixels of rounding between the window's centre and the centre of the available
    // screen area.
    void bothWindowsOpenCentredOnTheScreen() {
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((window().geometry().center() - centre).manhattanLength() <= 2);
        // Moving the main window away shows the help window is centred on the screen, not on the
        // main window.
        window().move(0, 0);  // the help window does not follow the main window
        click("btnHelp");
        QVERIFY((window().helpWindow().geometry().center() - centre).manhattanLength() <= 2);
        // The help window opens at a fixed size of 521 by 272.
        QCOMPARE(window().helpWindow().size(), QSize(521, 272));
    }

    // Columns: the file bytes, each expected row as joined cells, and the expected error text
    // (empty means none).
    void opening_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");

        QTest::newRow("numbers shown in the general format")
            << kLine1 << QStringList{"2.5 35 1000 0.0001 1E-5 95 0.2 0.3 0.4 30 25 0.7 1.2 70"}
            << "";
        QTest::newRow("empty file is one empty row")
            << QByteArray() << QStringList{kEmptyRow} << "";
        // The blank line after the last CRLF is read as one more record with no numbers and shows
        // as fourteen zeros.
        QTest::newRow("blank line after the last record adds a row of zeros")
            << kLine2 + "\r\n"
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70", kZeroRow} << "";
        // Trailing blanks without a line break are treated like the blank line above.
        QTest::newRow("blanks after the last line break add a row of zeros")
            << kLine2 + "  "
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70", kZeroRow} << "";
        // With LF alone, the two records give a single row holding the first record's values.
        QTest::newRow("lines ended by LF alone give the first record")
            << QByteArray(kLine2).replace("\r\n", "\n") + QByteArray(kLine3).replace("\r\n", "\n")
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70"} << "";
        // The last record is read even without a final CRLF.
        QTest::newRow("last line without a line break")
            << kLine2 + QByteArray(kLine3).chopped(2)
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70",
                           "1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70"}
            << "";
        // "1,5" uses a comma as decimal point and is refused. The row before it stays; the row
        // after it is not loaded.
        QTest::newRow("a bad number keeps the rows before it")
            << kLine2 + "1,5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n" + kLine3
            << QStringList{"4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70"}
            << "Invalid numeric input.";
    }
    // Each case writes cable.txt and opens it through the Open button with the fake's queued
    // answer.
    void opening() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        writeFile(path("cable.txt"), content);
        open(path("cable.txt"));

        QCOMPARE(rows(window()), expected);
        QCOMPARE(m_fake->errors, error.isEmpty() ? QStringList() : QStringList{error});
        // fileChosen() is true only for an error-free open; the current file and caption name the
        // file either way.
        QCOMPARE(window().fileChosen(), error.isEmpty());
        QCOMPARE(window().currentFile(), path("cable.txt"));
        QCOMPARE(window().windowTitle(), QString("Lumoset cable.txt"));
        QCOMPARE(m_fake->fileRequests.front().title, QString("选择电缆数据库"));
        // The current row goes back to 0 after each open.
        QCOMPARE(currentRow(), 0);
    }

    // A successful open first, so the test shows what the failed open changes and what it keeps.
    void aMissingFileIsReportedAndLeavesAnEmptyGrid() {
        writeFile(path("first.txt"), kLine2 + kLine3);
        open(path("first.txt"));
        open(path("missing.txt"));
        QCOMPARE(m_fake->errors, QStringList{"File not found."});
        QCOMPARE(QApplication::applicationDisplayName(), QString("Lumoset"));  // error box caption
        // The rows of first.txt are gone; the grid is one empty row.
        QCOMPARE(rows(window()), QStringList{kEmptyRow});
        QCOMPARE(window().windowTitle(), QString("Lumoset missing.txt"));
        QVERIFY(window().fileChosen());  // from the first file, unchanged
    }

    // Three rows, then one: no row of the longer file may remain.
    void aSecondFileReplacesEveryRow() {
        writeFile(path("long.txt"), kLine1 + kLine2 + kLine3);
        writeFile(path("short.txt"), kLine3);
        open(path("long.txt"));
        selectCell(2, 5);
        open(path("short.txt"));
        QCOMPARE(rows(window()),
                 QStringList{"1.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70"});
        // The row goes back to 0 and column 5 is kept across the open.
        QCOMPARE(grid()->currentIndex(), window().model().index(0, 5));
    }

    // Each button's dialog finds no queued answer and cancels.
    void cancelledDialogsChangeNothing() {
        writeFile(path("cable.txt"), kLine2);
        open(path("cable.txt"));
        for (const char* button : {"btnOpen", "btnNew", "btnSaveAs"}) click(button);
        QCOMPARE(window().windowTitle(), QString("Lumoset cable.txt"));
        QCOMPARE(window().currentFile(), path("cable.txt"));
        QCOMPARE(rows(window()).size(), 1);
        // The file on disk is untouched by the cancelled dialogs.
        QCOMPARE(readAll(path("cable.txt")), kLine2);
    }

    void savingWritesTypedTextAndLoadedTextAsTheyStand() {
        writeFile(path("cable.txt"), kLine2 + kLine1);
        open(path("cable.txt"));
        // Row 1 is kLine1 (section 2.5). Typing on a cell that is not being edited replaces its
        // "035" with "2.50".
        selectCell(1, 1);
        type("2.50");
        press(Qt::Key_Down);  // leaves the cell editor
        click("btnSave");
        // Sorted by section, "2.50" written as typed, the rest as loaded.
        QCOMPARE(readAll(path("cable.txt")),
                 QByteArray("2.5 2.50 1000 0.0001 1E-5 95 0.2 0.3 0.4 30 25 0.7 1.2 70\r\n"
                            "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n"));
        QVERIFY(m_fake->calls.filter("save:").isEmpty());  // no dialog once a file is chosen
    }

    // The answer "new" has no extension; the file must appear as new.txt.
    void saveWithoutAFileActsAsSaveAs() {
        m_fake->saveFileAnswers.push_back(path("new"));
        click("btnSave");
        QCOMPARE(m_fake->fileRequests.size(), 1);
        QCOMPARE(m_fake->fileRequests.front().title, QString("电缆数据库另存为..."));
        QVERIFY(m_fake->fileRequests.front().confirmOverwrite);
        // The dialog adds ".txt" to a typed name before it asks about replacing.
        QCOMPARE(m_fake->fileRequests.front().defaultSuffix, QString("txt"));
        // The empty grid is one line of fourteen zeros; the name gets ".txt".
        QCOMPARE(readAll(path("new.txt")), kZeroRow.toLatin1() + "\r\n");
        // The caption shows the name with its added suffix.
        QCOMPARE(window().windowTitle(), QString("Lumoset new.txt"));
        QVERIFY(window().fileChosen());
        QCOMPARE(rows(window()), QStringList{kZeroRow});
    }

    // New clears the grid and chooses the name, but writes nothing until Save.
    void newChoosesAFileWithoutWritingIt() {
        writeFile(path("old.txt"), kLine2 + kLine3);
        open(path("old.txt"));
        writeFile(path("existing.txt"), kLine1);
        m_fake->saveFileAnswers.push_back(path("existing.txt"));
        click("btnNew");
        QCOMPARE(m_fake->fileRequests.back().title, QString("输入新电缆数据库名称"));
        QCOMPARE(rows(window()), QStringList{kEmptyRow});
        QCOMPARE(readAll(path("existing.txt")), kLine1);  // not written yet
        click("btnSave");
        // After Save, the chosen file holds one line of zeros, the saved form of the empty row.
        QCOMPARE(readAll(path("existing.txt")), kZeroRow.toLatin1() + "\r\n");
        // Save As offers the name last chosen in the save dialog.
        click("btnSaveAs");
        QCOMPARE(m_fake->fileRequests.back().fileName, path("existing.txt"));
    }

    // Save As names a folder, so the write fails.
    void aFailedSaveKeepsTheFileAndFileChosen() {
        QVERIFY(QDir(m_dir->path()).mkdir("folder.txt"));
        writeFile(path("folder.txt/inside.txt"), kLine2);
        m_fake->saveFileAnswers.push_back(path("folder.txt"));
        click("btnSaveAs");
        QCOMPARE(m_fake->errors, QStringList{"File access denied."});
        // fileChosen() stays false after the failed save, while the caption already shows the
        // chosen name.
        QVERIFY(!window().fileChosen());
        QCOMPARE(window().windowTitle(), QString("Lumoset folder.txt"));
        // The folder's content is untouched.
        QCOMPARE(readAll(path("folder.txt/inside.txt")), kLine2);
        // No temporary file is left behind.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Cell (0,2) holds "35" in each case. Refused keys beep and are dropped. For example, "1a2E-"
    // in the editor keeps 1 and 2, gives "3512", and beeps for a, E and -.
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
        // Writes straight into the model, so the test starts from a known cell text without
        // typing.
        window().model().setData(window().model().index(0, 2), "35");
        window().model().insertEmptyRow(1);  // a row to move down to, which ends the edit
        selectCell(0, 2);
        if (editing) {
            // F2 opens the editor, and End puts the cursor after "35", so typed text is appended
            // instead of replacing it.
            press(Qt::Key_F2);
            press(Qt::Key_End);
        }
        type(typed);
        // The editor is open even when every typed key was refused. Down then commits its text,
        // unchanged in those cases.
        QVERIFY(QApplication::focusWidget() != grid());  // the editor is open
        press(Qt::Key_Down);
        QCOMPARE(window().model().text(0, 2), text);
        QCOMPARE(m_fake->beeps, beeps);
    }

    // On the grid, Return and Escape only beep. In the editor they neither commit nor cancel. Tab
    // beeps but commits and moves one column right.
    void enterEscapeAndTabAreRefused() {
        window().model().setData(window().model().index(0, 2), "35");
        selectCell(0, 2);
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), grid());  // no editor opened
        // Two beeps, one for each refused key on the grid.
        QCOMPARE(m_fake->beeps, 2);

        press(Qt::Key_F2);
        press(Qt::Key_End);
        type("7");
        QWidget* editor = QApplication::focusWidget();
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), editor);  // still editing, nothing undone
        // Two more beeps from the editor, four in all.
        QCOMPARE(m_fake->beeps, 4);

        press(Qt::Key_Tab);  // beeps, but moves on with the text kept
        QCOMPARE(m_fake->beeps, 5);
        QCOMPARE(window().model().text(0, 2), QString("357"));
        QCOMPARE(grid()->currentIndex().column(), 3);
    }

    // sections is column 0 of every row after the click, joined by commas; the file starts with
    // the order 2.5, 4, 1.5.
    void rowButtonsMoveTheSelection_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("sections");

        // Insert at row 1 adds an empty row there, which shows as an empty item between 2.5 and 4,
        // and keeps the selection on it.
        QTest::newRow("insert keeps the selection on the new row")
            << "btnInsert" << 1 << 1 << "2.5,,4,1.5";
        QTest::newRow("delete in the middle selects the row below")
            << "btnDel" << 1 << 1 << "2.5,1.5";
        QTest::newRow("delete of the last row selects the new last")
            << "btnDel" << 2 << 1 << "2.5,4";
        // After sorting, the order is 1.5, 2.5, 4. The selection keeps row number 2, which now
        // holds a different record.
        QTest::newRow("sort keeps the selected row number") << "btnSort" << 2 << 2 << "1.5,2.5,4";
    }
    void rowButtonsMoveTheSelection() {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(int, selected);
        QFETCH(QString, sections);
        writeFile(path("cable.txt"), kLine1 + kLine2 + kLine3);
        open(path("cable.txt"));
        // Column 4 is selected, so each case can check that the column survives the button.
        selectCell(row, 4);
        click(button.toLatin1().constData());
        QCOMPARE(grid()->currentIndex(), window().model().index(selected, 4));
        QStringList column;
        for (int r = 0; r < window().model().rowCount(); ++r) column << window().model().text(r, 0);
        QCOMPARE(column.join(','), sections);
    }

    // "99" is still in the open editor of cell (0,1) when the row moves.
    void aPendingEditIsWrittenBeforeARowMoves() {
        writeFile(path("cable.txt"), kLine2 + kLine3);
        open(path("cable.txt"));
        selectCell(0, 1);
        type("99");
        auto* down = window().findChild<QToolButton*>("down");
        // Press and release are sent separately, the way the hold-to-repeat test drives the same
        // button.
        QTest::mousePress(down, Qt::LeftButton);
        QTest::mouseRelease(down, Qt::LeftButton);
        QCOMPARE(window().model().text(1, 0), QString("4"));
        QCOMPARE(window().model().text(1, 1), QString("99"));
        // The edit was committed before the move, so "99" travels with section 4 to row 1, and row
        // 0 is the 1.5 record with its "11".
        QCOMPARE(window().model().text(0, 1), QString("11"));
    }

    // Row 0 (section 2.5) is carried down one row per repetition until it reaches the last row, 3.
    void holdingTheDownArrowRepeatsToTheLastRow() {
        writeFile(path("cable.txt"), kLine1 + kLine2 + kLine3 + kLine2);
        open(path("cable.txt"));
        selectCell(0, 3);
        auto* down = window().findChild<QToolButton*>("down");
        QTest::mousePress(down, Qt::LeftButton);
        QCOMPARE(currentRow(), 1);  // at once, before any repetition
        // Waits up to 2 seconds for the repetitions to reach the last row.
        QTRY_COMPARE_WITH_TIMEOUT(currentRow(), 3, 2000);
        QTest::qWait(300);  // more repetitions find nothing below
        QTest::mouseRelease(down, Qt::LeftButton);
        QCOMPARE(currentRow(), 3);
        QCOMPARE(window().model().text(3, 0), QString("2.5"));
        // Section 4, once row 1, has moved up to row 0.
        QCOMPARE(window().model().text(0, 0), QString("4"));

        auto* up = window().findChild<QToolButton*>("up");
        // One click of the up arrow moves the row back one step and keeps column 3 current.
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(currentRow(), 2);
        QCOMPARE(window().model().text(2, 0), QString("2.5"));
        QCOMPARE(grid()->currentIndex().column(), 3);
    }

    // The help window is a child of the main window, so findChildren sees it.
    void helpOpensOnceBesideTheWindow() {
        click("btnHelp");
        click("btnHelp");
        const auto helps = window().findChildren<lumoset::TOKBottomDlg*>();
        // The second click reuses the help window instead of making another.
        QCOMPARE(helps.size(), 1);
        auto* help = helps.front();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QString("帮助...电缆数据库"));
        // No modal widget is active, so the main window stays usable while help is shown.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        auto* memo = help->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo->toPlainText().startsWith("电缆数据库格式：\n一、"));
        QVERIFY(memo->toPlainText().contains("\n    14、样本中电缆最高工作温度\n\t单位：摄氏度\n"));
        // The memo can be typed into, even though it shows the format help.
        QVERIFY(!memo->isReadOnly());

        // The memo keeps what was typed into it; Enter there is a new line,
        // Tab goes on to OK, and Enter on OK closes the window.
        QApplication::setActiveWindow(help);  // the offscreen platform activates nothing itself
        QVERIFY(QTest::qWaitForWindowActive(help));
        // OK has the focus when the help window becomes active.
        QCOMPARE(QApplication::focusWidget(), help->findChild<QPushButton*>("OKBtn"));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        type("x");
        // Return in the memo adds a new line and does not close the window.
        press(Qt::Key_Return);
        QVERIFY(help->isVisible());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help->findChild<QPushButton*>("OKBtn"));
        press(Qt::Key_Return);
        // Return on OK hides the window.
        QVERIFY(!help->isVisible());
        click("btnHelp");
        // The memo pointer taken before the window was hidden is read again after reopening, so
        // the same memo still holds the typed "x" and the new line.
        QVERIFY(memo->toPlainText().endsWith("x\n"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(FrmSJKTest)
#include "frmsjk_test.moc"
