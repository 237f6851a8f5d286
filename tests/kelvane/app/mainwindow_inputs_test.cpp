// SPDX-License-Identifier: GPL-3.0-or-later
// The design inputs of the main window, driven by key clicks and list choices.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "kelvane/app/cosspinedit.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

// Each test gets a fresh fake of the UI services, which counts beeps and records errors, a program
// folder whose VV.txt holds records for 16 and 25, and a shown, active main window that opens at
// three-phase 50 kW.
class InputsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<TfrmFace> face;
    // These four point at the window's own boxes, looked up by object name in init; they are not
    // reset in cleanup and are looked up again for each test.
    QLineEdit* editPjs = nullptr;
    QComboBox* cmbPhase = nullptr;
    QComboBox* cmbSwitchCurrent = nullptr;
    QLabel* labCurrent = nullptr;

    // Selecting all first makes the typed text replace the box's content rather than add to it;
    // keyClicks sends one key per character, so every character passes the box's own key checks
    // the way typing would.
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

  private slots:
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        folder = std::make_unique<facetesting::ProgramFolder>();
        folder->addFile("VV.txt", facetesting::recordLines({16, 25}));
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
        editPjs = child<QLineEdit>(face.get(), "editPjs");
        cmbPhase = child<QComboBox>(face.get(), "cmbPhase");
        cmbSwitchCurrent = child<QComboBox>(face.get(), "cmbSwitchCurrent");
        labCurrent = child<QLabel>(face.get(), "labCurrent");
        // A missing box fails init, so the test function after it does not run.
        QVERIFY(editPjs && cmbPhase && cmbSwitchCurrent && labCurrent);
    }
    void cleanup() {
        // The window goes first, before the folder it was opened on and the fake it may still
        // call.
        face.reset();
        folder.reset();
        fake.reset();
    }

    // Each row gives the index in the phase box, the power typed, the current label text (two
    // decimals and "A") and the breaker setting chosen. The setting is the first rating above 1.1
    // × current: 1.1 × 108.53 = 119.4 gives 125, 1.1 × 324.68 = 357.1 gives 400 and 1.1 × 187.97 =
    // 206.8 gives 225. Phases A and C give the same figures.
    void loadCurrentAndBreaker_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("breaker");
        QTest::newRow("three-phase 50 kW") << 0 << "50"
                                           << "108.53A"
                                           << "125";
        QTest::newRow("phase A 50 kW") << 1 << "50"
                                       << "324.68A"
                                       << "400";
        QTest::newRow("phase C 50 kW") << 3 << "50"
                                       << "324.68A"
                                       << "400";
        QTest::newRow("phase AB 50 kW") << 4 << "50"
                                        << "187.97A"
                                        << "225";
        QTest::newRow("power 0 takes the smallest") << 0 << "0"
                                                    << "0.00A"
                                                    << "5";
        // Five digits is as long as the power text gets here; with a current far above every
        // rating, the choice stops at 630.
        QTest::newRow("longest power text takes 630") << 0 << "99999"
                                                      << "217053.17A"
                                                      << "630";
        QTest::newRow("a point alone is 0 kW") << 0 << "."
                                               << "0.00A"
                                               << "5";
    }
    void loadCurrentAndBreaker() {
        QFETCH(int, phase);
        QFETCH(QString, power);
        QFETCH(QString, current);
        QFETCH(QString, breaker);
        facetesting::chooseItem(cmbPhase, phase);
        QCOMPARE(cmbPhase->currentIndex(), phase);
        typeInto(editPjs, power);
        QCOMPARE(editPjs->text(), power);
        QCOMPARE(labCurrent->text(), current);
        QCOMPARE(cmbSwitchCurrent->currentText(), breaker);
        // The rating shown in the box is the one the window uses as Idz.
        QCOMPARE(face->Idz(), cmbSwitchCurrent->currentText().toDouble());
        // Accepted input makes no beep.
        QCOMPARE(fake->beeps, 0);
    }

    void ratingEqualToTheNeedPicksTheNextOne() {
        // Phase A at power factor 0.1: 2 kW gives 1.1 x Ijs exactly 100 A.
        facetesting::chooseItem(cmbPhase, 1);
        auto* cos = child<kelvane::TCosSpinEdit>(face.get(), "seditCOS");
        cos->setFocus();
        // Twelve Down steps from the opening power factor reach 0.1.
        for (int i = 0; i < 12; ++i) QTest::keyClick(cos, Qt::Key_Down);
        QCOMPARE(cos->text(), QString("0.1"));
        typeInto(editPjs, "2");
        QCOMPARE(face->Ijs() * 1.1L, 100.0L);
        QCOMPARE(cmbSwitchCurrent->currentText(), QString("125"));
    }

    void handChosenSettingLastsUntilTheNextChange() {
        // Item 19 is the 200 A rating.
        facetesting::chooseItem(cmbSwitchCurrent, 19);
        QCOMPARE(cmbSwitchCurrent->currentText(), QString("200"));
        QCOMPARE(face->Idz(), 200.0L);
        // Any later input change picks the rating again: at the opening 50 kW, phase AB gives 225,
        // as in the data row.
        facetesting::chooseItem(cmbPhase, 4);
        QCOMPARE(cmbSwitchCurrent->currentText(), QString("225"));
        QCOMPARE(face->Idz(), 225.0L);
    }

    void refusedKeysBeepAndTypeNothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        // Each of the four number boxes is tried with all five keys. The text column is the
        // character the key would carry, and "\x16" is the control character that Ctrl+V produces.
        for (const char* box : {"editPjs", "editLength", "editVoltageDrop", "editCoefficient"}) {
            QTest::addRow("comma in %s", box) << box << int(Qt::Key_Comma) << "," << 0;
            QTest::addRow("minus in %s", box) << box << int(Qt::Key_Minus) << "-" << 0;
            QTest::addRow("Enter in %s", box) << box << int(Qt::Key_Return) << "\r" << 0;
            QTest::addRow("letter in %s", box) << box << int(Qt::Key_E) << "e" << 0;
            QTest::addRow("Ctrl+V in %s", box)
                << box << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier);
        }
    }
    void refusedKeysBeepAndTypeNothing() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        // The clipboard holds a digit, so a paste that got through would change the text and show
        // up in the comparison at 541.
        QApplication::clipboard()->setText("9");  // what a paste would bring in
        QCOMPARE(QApplication::clipboard()->text(), QString("9"));
        auto* edit = face->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        // With the cursor at the end, an accepted key would add to the existing number instead of
        // replacing a selection.
        edit->end(false);
        const QString before = edit->text();
        QTest::sendKeyEvent(QTest::KeyAction::Click, edit, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->text(), before);
        // Exactly one beep per refused key.
        QCOMPARE(fake->beeps, 1);
    }

    void secondPointBeepsAndKeepsTheLastLength() {
        auto* editLength = child<QLineEdit>(face.get(), "editLength");
        typeInto(editLength, "1.2");
        QCOMPARE(face->lineLength(), 1.2L);
        QCOMPARE(fake->beeps, 0);
        // A second point is let into the box but beeps and is left selected. The length keeps its
        // last good value until the text parses again.
        QTest::keyClick(editLength, Qt::Key_Period);
        QCOMPARE(editLength->text(), QString("1.2."));
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(editLength->selectedText(), QString("."));
        QCOMPARE(face->lineLength(), 1.2L);
        // Leaving the box is refused while it holds no number.
        QTest::keyClick(editLength, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editLength);
        QCOMPARE(fake->beeps, 2);
        // Because the stray point is selected, the next digit overwrites it and the text parses
        // again as 1.25.
        QTest::keyClick(editLength, Qt::Key_5);  // replaces the selected point
        QCOMPARE(editLength->text(), QString("1.25"));
        QCOMPARE(face->lineLength(), 1.25L);
        QTest::keyClick(editLength, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != editLength);
    }

    void otherBoxesFollowTheirText() {
        typeInto(child<QLineEdit>(face.get(), "editVoltageDrop"), "5.5");
        QCOMPARE(face->voltageDrop(), 5.5L);
        typeInto(child<QLineEdit>(face.get(), "editCoefficient"), "0.65");
        QCOMPARE(face->JZ(), 0.65L);
        QCOMPARE(fake->beeps, 0);
    }

    // The box is emptied with a single Backspace over the selection, which beeps. The current
    // label and Pjs keep the opening 50 kW figures rather than dropping to zero.
    void emptiedPowerKeepsTheCurrent() {
        editPjs->setFocus();
        editPjs->selectAll();
        QTest::keyClick(editPjs, Qt::Key_Backspace);
        QCOMPARE(editPjs->text(), QString());
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(labCurrent->text(), QString("108.53A"));
        QCOMPARE(face->Pjs(), 50.0L);
        // The phase box checks the power box too and sends the focus back there.
        facetesting::chooseItem(cmbPhase, 1);
        QCOMPARE(fake->beeps, 2);
        QCOMPARE(labCurrent->text(), QString("108.53A"));
        QCOMPARE(QApplication::focusWidget(), editPjs);
        // Typing 2 into the empty box gives phase A at 2 kW: 12.99A. Then 1.1 × 12.99 = 14.3 picks
        // 15.
        QTest::keyClick(editPjs, Qt::Key_2);
        QCOMPARE(labCurrent->text(), QString("12.99A"));
        QCOMPARE(cmbSwitchCurrent->currentText(), QString("15"));
    }

    void speedButtonsLeaveABadBoxAlone() {
        auto* editLength = child<QLineEdit>(face.get(), "editLength");
        // "3." is still a number, so the length becomes 3; only the second point beeps.
        typeInto(editLength, "3..");
        QCOMPARE(fake->beeps, 1);
        // Clicking a zoom tool button does not check the boxes again: no new beep and no error for
        // the bad length.
        QTest::mouseClick(child<QToolButton>(face.get(), "btnZoomOut"), Qt::LeftButton);
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(face->lineLength(), 3.0L);
        QCOMPARE(fake->errors, QStringList());
    }
};

// QTEST_MAIN makes the QApplication and runs every private slot, with init before and cleanup
// after each one. The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(InputsTest)
#include "mainwindow_inputs_test.moc"
