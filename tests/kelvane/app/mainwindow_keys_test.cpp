// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard shortcuts of the main window, pressed as a keyboard sends them
// (with the control character a real key press carries) while a box has the
// focus: the command runs, nothing is typed and nothing beeps. Keys that are
// not shortcuts keep going to the box and its key filter.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "calctesting.h"
#include "kelvane/app/helpdialog.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

namespace {

// One key as a real keyboard sends it: the Qt key, the modifiers held, and the text the event
// carries. The name labels the data rows, and the test also uses it to choose the expected
// outcome.
struct KeyPress {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what the keyboard sends with the key
};

// A row's index in this table is the "shortcut" data column. Ctrl+Shift+S carries the same text as
// Ctrl+S, so only the Shift modifier can tell the two apart. F1 and F9 carry no text at all.
const KeyPress kShortcuts[] = {
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13"},
    {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "\x13"},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, "\x10"},
    {"F1", Qt::Key_F1, Qt::NoModifier, ""},
    {"F9", Qt::Key_F9, Qt::NoModifier, ""},
};

// Every control of the window that takes the focus and the keyboard.
const char* const kFocusControls[] = {"editPjs",          "seditCOS",        "cmbPhase",
                                      "cmbSwitchCurrent", "editVoltageDrop", "editLength",
                                      "seditTemperature", "editCoefficient", "JGMemo"};

// Reads what the box shows, whatever its kind; QAbstractSpinBox covers the integer and the double
// spin boxes alike. Any other widget gives an empty string.
QString textOf(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

}  // namespace

// Every test function gets its own window from init and loses it in cleanup, so the state a
// shortcut leaves behind cannot reach the next row.
class KeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    // The program folder holds a single cable type file, and the window is built on its path.
    std::unique_ptr<facetesting::ProgramFolder> folder;
    // The window is reset first in cleanup, ahead of the folder it reads and the fake it calls.
    std::unique_ptr<TfrmFace> face;

    // Returns null when the control is missing or did not take the focus; callers QVERIFY the
    // result.
    QWidget* focusOn(const QString& name) {
        auto* w = face->findChild<QWidget*>(name);
        if (!w)
            return nullptr;
        w->setFocus();
        // end(false) puts the cursor after the text without selecting it, so a typed digit is
        // appended: "100" becomes "1009" in otherKeysKeepGoingToTheBox.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->end(false);
        // setFocus only takes effect in the active window, which init waits for.
        return QApplication::focusWidget() == w ? w : nullptr;
    }

    // Presses `key` in `target`; a modal help dialog it opens is noted and
    // closed, so the press returns.
    bool press(QWidget* target, const KeyPress& key) {
        // Captured by reference in the lambda below and read after the key event returns.
        bool helpOpened = false;
        // The timer keeps ticking inside the modal dialog's own event loop, which runs within
        // sendKeyEvent.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            // Only the help dialog counts; any other modal widget is left open.
            auto* dlg = qobject_cast<kelvane::TAboutDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            helpOpened = true;
            // Rejecting ends the dialog's modal loop, so the key event call can return.
            dlg->reject();
        });
        poll.start(10);
        // The text is decoded as Latin-1, so each control character becomes one character of the
        // event text.
        QTest::sendKeyEvent(QTest::KeyAction::Click, target, key.key, QString::fromLatin1(key.text),
                            key.modifiers);
        return helpOpened;
    }

  private slots:
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        folder = std::make_unique<facetesting::ProgramFolder>();
        // The cable table that F9 calculates with.
        folder->addFile("YJV.txt", calctesting::yjvLines());
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        // Waits for activation so the focus and the window's shortcuts work.
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
        // Forgets the calls made during start-up, so each row sees only the calls its own key
        // causes.
        fake->calls.clear();
    }
    void cleanup() {
        face.reset();
        folder.reset();
        fake.reset();
    }

    // Each row gives a button's object name and its whole tooltip. The last two rows show that
    // buttons without a shortcut get no key in brackets.
    void tipsNameTheKeys_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("save") << "btnSave"
                              << "存盘 (Ctrl+S)";
        QTest::newRow("save as, which had no tip") << "btnSaveAs"
                                                   << "另存为... (Ctrl+Shift+S)";
        QTest::newRow("print") << "btnPrint"
                               << "打印 (Ctrl+P)";
        QTest::newRow("help") << "btnHelp"
                              << "帮助 (F1)";
        QTest::newRow("calculate") << "btnJS"
                                   << "计算 (F9)";
        QTest::newRow("user name has no key") << "btnLog"
                                              << "用户名";
        QTest::newRow("exit has no key") << "btnExit"
                                         << "退出";
    }
    void tipsNameTheKeys() {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        QCOMPARE(face->findChild<QToolButton*>(button)->toolTip(), tip);
    }

    // The cross product of the two tables: 5 shortcuts times 9 controls gives 45 rows, named like
    // "F9 in editLength".
    void eachShortcutActsFromEveryControl_data() {
        QTest::addColumn<int>("shortcut");
        QTest::addColumn<QString>("control");
        for (int k = 0; k < int(std::size(kShortcuts)); ++k) {
            for (const char* control : kFocusControls) {
                QTest::addRow("%s in %s", kShortcuts[k].name, control) << k << control;
            }
        }
    }
    void eachShortcutActsFromEveryControl() {
        QFETCH(int, shortcut);
        QFETCH(QString, control);
        const KeyPress& key = kShortcuts[shortcut];
        QWidget* target = focusOn(control);
        QVERIFY(target);
        // Kept so the check afterwards can show the key typed nothing.
        const QString before = textOf(target);

        const bool helpOpened = press(target, key);

        QCOMPARE(fake->beeps, 0);
        QCOMPARE(fake->errors, QStringList());
        const QString name = QString::fromLatin1(key.name);
        // F1 is the only key that opens help.
        QCOMPARE(helpOpened, name == "F1");
        QStringList expectedCalls;
        if (name == "Ctrl+S")
            expectedCalls << "save: 计算结果存盘对话框";
        if (name == "Ctrl+Shift+S")
            expectedCalls << "save: 计算结果另存为对话框";
        if (name == "Ctrl+P")
            expectedCalls << "print dialog";
        // Only the save keys and the print key reach the fake; F1 and F9 leave the call list
        // empty.
        QCOMPARE(fake->calls, expectedCalls);
        QCOMPARE(face->calculated(), name == "F9");
        // F9 rewrites the result memo, one of the controls, so the typed-nothing check is skipped
        // for it. The report length is checked instead.
        if (name == "F9") {
            QCOMPARE(calctesting::memoLines(*face).size(), 19);
        } else {
            QCOMPARE(textOf(target), before);
        }
    }

    // Keys that are not shortcuts still reach the number boxes' key filter:
    // control characters and letters beep and type nothing, digits are typed,
    // keys without a character (another function key) pass silently.
    void otherKeysKeepGoingToTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("beeps");
        // Columns are plain ints because the key and modifier enums go through QFETCH as ints and
        // are cast back in the test.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03"
                                << "" << 1;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "\x1a"
                                << "" << 1;
        QTest::newRow("Ctrl+Shift+P")
            << int(Qt::Key_P) << int(Qt::ControlModifier | Qt::ShiftModifier) << "\x10"
            << "" << 1;
        QTest::newRow("S alone") << int(Qt::Key_S) << 0 << "s"
                                 << "" << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r"
                               << "" << 1;
        // The only row that types: its one character is appended to the box and nothing beeps.
        QTest::newRow("9 is typed, F9 is not") << int(Qt::Key_9) << 0 << "9"
                                               << "9" << 0;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << ""
                            << "" << 0;
    }
    void otherKeysKeepGoingToTheBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(int, beeps);
        auto* box = qobject_cast<QLineEdit*>(focusOn("editLength"));
        QVERIFY(box);
        QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        // The length box starts as "100", and focusOn put the cursor at its end.
        QCOMPARE(box->text(), "100" + typed);
        QCOMPARE(fake->beeps, beeps);
        QCOMPARE(fake->calls.filter("beep").size(), beeps);
        // Every recorded call is a beep, so any dialog would raise the count above the beep count.
        QCOMPARE(fake->calls.size(), beeps);  // no dialog opened
        QVERIFY(!face->calculated());
    }
};

// Builds the QApplication and runs the private slots, with init and cleanup around each test
// function.
QTEST_MAIN(KeysTest)
#include "mainwindow_keys_test.moc"
