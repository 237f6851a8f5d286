// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at start: its controls and start state, the choice of the
// first cable type for libraries of every size, tab order and the exit.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>

#include "kelvane/app/cosspinedit.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

// Checks the main window right after construction: the values and captions of its controls, its
// derived quantities, and the fact that a clean start makes no fake UI calls. Each test builds its
// own FakeUiServices, a temporary ProgramFolder whose LIB files are made to order, and a TfrmFace
// on that folder. Data-driven tests vary the font size, the number of cable-type files and whether
// LIB exists at all. Other tests drive real input: Tab keys through the inputs, a held spin arrow,
// and clicks on both exit buttons.
class StartTest : public QObject {
    Q_OBJECT
  private slots:
    void startState() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("VV.txt", facetesting::recordLines({16, 25, 35}));
        TfrmFace face(folder.path());

        QCOMPARE(face.windowTitle(), QString("Kelvane V1.1 []"));
        // The label shows Ijs rounded to two places, so it matches the 108.525 to 108.535 range
        // that is checked below.
        QCOMPARE(child<QLabel>(&face, "labCurrent")->text(), QString("108.53A"));
        QCOMPARE(child<QComboBox>(&face, "cmbSwitchCurrent")->currentText(), QString("125"));
        QCOMPARE(child<QSpinBox>(&face, "seditTemperature")->value(), 25);
        QCOMPARE(child<QComboBox>(&face, "cmbPosition")->currentText(), QString("土壤"));
        QCOMPARE(child<QComboBox>(&face, "cmbPhase")->currentText(), QString("三相"));
        QCOMPARE(child<kelvane::TCosSpinEdit>(&face, "seditCOS")->text(), QString("0.7"));
        QCOMPARE(child<QLineEdit>(&face, "editCoefficient")->text(), QString("0.70"));
        QVERIFY(child<QPlainTextEdit>(&face, "JGMemo")->toPlainText().isEmpty());

        QCOMPARE(face.Pjs(), 50.0L);
        QCOMPARE(face.cosPhi(), 0.7L);
        // A range is used because the current is computed in long double and only its two-place
        // rounding is fixed.
        QVERIFY(face.Ijs() > 108.525L && face.Ijs() < 108.535L);
        QCOMPARE(face.Idz(), 125.0L);
        QCOMPARE(face.JZ(), 0.7L);
        QCOMPARE(face.lineLength(), 100.0L);
        QCOMPARE(face.voltageDrop(), 4.0L);
        QCOMPARE(face.Ki(), 10);
        QCOMPARE(face.crossX(), -1);
        QCOMPARE(face.crossColor(), QColor(Qt::yellow));
        QCOMPARE(face.crossStyle(), Qt::SolidLine);
        QVERIFY(!face.calculated());
        QCOMPARE(face.saveCount(), 0);
        QVERIFY(!face.saveFileChosen());
        QVERIFY(face.userName().isEmpty());
        QVERIFY(face.exePath().endsWith('/'));
        // VV.txt holds three records, and with only one type present it is the one loaded.
        QCOMPARE(face.cables().Count(), 3);
        // A start with cable files present makes no dialog or message call.
        QCOMPARE(fake.calls, QStringList());
    }

    void captionsAndHints() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        TfrmFace face(folder.path());
        QCOMPARE(child<QGroupBox>(&face, "GroupBox5")->title(), QString("计算功率输入:"));
        QCOMPARE(child<QGroupBox>(&face, "GroupBox6")->title(), QString("自动开关整定电流输入:"));
        QCOMPARE(child<QGroupBox>(&face, "GroupBox7")->title(), QString("线路电压降输入:"));
        QCOMPARE(child<QLineEdit>(&face, "editPjs")->toolTip(), QString("建议1000KW以内"));
        QCOMPARE(child<QLineEdit>(&face, "editPjs")->maxLength(), 5);
        QCOMPARE(child<QLineEdit>(&face, "editLength")->maxLength(), 5);
        QCOMPARE(child<QLineEdit>(&face, "editVoltageDrop")->toolTip(), QString("建议15％以内"));
        QCOMPARE(child<QComboBox>(&face, "cmbCableType")->toolTip(),
                 QString("可使用“Lumoset”修改电缆数据"));
        QCOMPARE(child<QToolButton>(&face, "btnJZ")->toolTip(), QString("校正系数快捷..."));
        QCOMPARE(child<QToolButton>(&face, "btnSaveAs")->toolTip(),
                 QString("另存为... (Ctrl+Shift+S)"));
        QCOMPARE(child<QPushButton>(&face, "btnCalc")->text(), QString("计算"));
        QCOMPARE(child<QComboBox>(&face, "cmbSwitchCurrent")->count(), 28);
        QCOMPARE(child<QComboBox>(&face, "cmbPhase")->itemText(6), QString("AC相"));
        // Every tool button refuses focus, which is why none of them appears in the tab order
        // checked below.
        for (const char* name :
             {"btnSave", "btnSaveAs", "btnPrint", "btnJZ", "btnIdz3K", "btnJS", "btnLog", "btnHelp",
              "btnExit", "btnShow", "btnIdz3K2", "btnJZMore", "btnCableMore", "btnZoomIn",
              "btnZoomOut", "btnZoomRes", "btnLabel"}) {
            auto* button = child<QToolButton>(&face, name);
            QVERIFY2(button, name);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        // Only existence under these names is required; the widget type is not checked.
        for (const char* name :
             {"Chart1", "ShowL", "ShowM", "ShowR", "JZPopupMenu", "KiPopupMenu"}) {
            QVERIFY2(face.findChild<QWidget*>(name), name);
        }
    }

    void opensAtTheDesignedSizeWithNothingClipped_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("usual font") << 9;
        QTest::newRow("large font") << 16;
    }
    void opensAtTheDesignedSizeWithNothingClipped() {
        QFETCH(int, pointSize);
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        // A long non-ASCII file name makes the cable combo carry a wide item.
        folder.addFile("VV-0.6／1kV 4芯铜电缆.txt", facetesting::recordLines({16}));
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(pointSize);
        // The font is set application-wide before the window is built so that its layout uses it;
        // the previous font is put back afterwards.
        QApplication::setFont(font);
        {
            TfrmFace face(folder.path());
            face.show();
            QVERIFY(QTest::qWaitForWindowExposed(&face));
            // 750 x 395 outside; the frame and caption take about 8 x 27.
            QVERIFY(face.width() >= 742 && face.height() >= 368);
            for (QWidget* w : face.findChildren<QWidget*>()) {
                const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                  qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
                // Spin box parts are drawn inside their box at its size.
                const auto* arrow = qobject_cast<QToolButton*>(w);
                // Non-text widgets, hidden ones, spin box internals and arrow tool buttons are
                // skipped, since their size comes from their parent.
                if (!text || !w->isVisible() || w->parentWidget()->inherits("QAbstractSpinBox") ||
                    (arrow && arrow->arrowType() != Qt::NoArrow)) {
                    continue;
                }
                const QSize needed = w->minimumSizeHint();
                // A text widget smaller than its minimum size hint would clip its text. The
                // failure message names the widget and its text.
                QVERIFY2(w->width() >= needed.width() && w->height() >= needed.height(),
                         qPrintable(w->objectName() + " " + w->property("text").toString()));
            }
        }
        QApplication::setFont(before);
    }

    void tabOrderFollowsTheInputs() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("VV.txt", facetesting::recordLines({16}));
        TfrmFace face(folder.path());
        face.show();
        // The window has to be active because key clicks go to the focused widget.
        QVERIFY(QTest::qWaitForWindowActive(&face));
        child<QLineEdit>(&face, "editPjs")->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Thirteen Tab presses visit fourteen widgets, counting the one the walk starts on.
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            // A spin box's focus sits on its inner line edit.
            while (now && now->objectName().isEmpty()) now = now->parentWidget();
            visited << (now ? now->objectName() : QString());
        }
        QCOMPARE(visited, QStringList({"editPjs", "seditCOS", "cmbPhase", "cmbSwitchCurrent",
                                       "editVoltageDrop", "editLength", "cmbPosition",
                                       "seditTemperature", "editCoefficient", "cmbCableType",
                                       "JGMemo", "btnHelp2", "btnCalc", "btnExit2"}));
        // The whole walk completes without a single beep.
        QCOMPARE(fake.beeps, 0);
    }

    void heldSpinArrowsRepeatAtThePlatformPace() {
        // Both spin controls: the first repeat after 400 ms, then every 100 ms.
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.makeEmptyLib();
        TfrmFace face(folder.path());
        auto* temperature = child<QSpinBox>(&face, "seditTemperature");
        const QStyle* style = temperature->style();
        // The platform style gives the pace for QSpinBox. TCosSpinEdit exposes its own arrow
        // buttons, so their repeat settings are checked directly.
        QCOMPARE(
            style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, temperature),
            400);
        QCOMPARE(style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, temperature),
                 100);
        auto* cos = child<kelvane::TCosSpinEdit>(&face, "seditCOS");
        for (const QToolButton* arrow : {cos->upButton(), cos->downButton()}) {
            QCOMPARE(arrow->autoRepeatDelay(), 400);
            QCOMPARE(arrow->autoRepeatInterval(), 100);
        }

        // The temperature's arrows step by 5 at the press and go on while held.
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        // The option is built the way the spin box builds it, so the style reports the same
        // up-arrow rectangle the widget uses.
        QStyleOptionSpinBox option;
        option.initFrom(temperature);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.frame = true;
        const QPoint up =
            style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, temperature)
                .center();
        QElapsedTimer held;
        held.start();
        QTest::mousePress(temperature, Qt::LeftButton, {}, up);
        // The press alone steps once, from the default 25 to 30.
        QCOMPARE(temperature->value(), 30);
        // Reaching 50 takes three repeats after the press step: 35 at 400 ms, 40 at 500 ms and 45
        // at 600 ms, with 50 not before 700 ms.
        QTRY_VERIFY_WITH_TIMEOUT(temperature->value() >= 50, 5000);
        QTest::mouseRelease(temperature, Qt::LeftButton, {}, up);
        // The 50 ms margin allows for timer slack around the 700 ms minimum.
        QVERIFY(held.elapsed() >= 400 + 3 * 100 - 50);  // never sooner than the pace allows
        const int released = temperature->value();
        // No further step during 250 ms shows that repeating stopped on release.
        QTest::qWait(250);
        QCOMPARE(temperature->value(), released);
    }

    // Up to 22 types the first is selected; with 23 or more the 23rd (index 22) is.
    void startSelection_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("selected");
        QTest::newRow("one type starts on it") << 1 << 0;
        QTest::newRow("22 types start on the first") << 22 << 0;
        QTest::newRow("23 types start on the 23rd") << 23 << 22;
        QTest::newRow("30 types start on the 23rd") << 30 << 22;
    }
    void startSelection() {
        QFETCH(int, files);
        QFETCH(int, selected);
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        for (int i = 0; i < files; ++i) {
            // Type k holds k + 1 records, so the table shows which type loaded.
            QByteArray bytes;
            // Type i holds i + 1 records, so the loaded record count, selected + 1, identifies
            // which type was chosen.
            for (int r = 0; r <= i; ++r) bytes += facetesting::recordLine(10 + r);
            // Two-digit zero padding (T00, T01 ... T29) makes the file order match i.
            folder.addFile(QString("T%1.txt").arg(i, 2, 10, QChar('0')), bytes);
        }
        TfrmFace face(folder.path());
        auto* types = child<QComboBox>(&face, "cmbCableType");
        QCOMPARE(types->count(), files);
        QCOMPARE(types->currentIndex(), selected);
        QCOMPARE(face.cables().Count(), selected + 1);
        QCOMPARE(fake.calls, QStringList());
    }

    void withoutCableFilesTheUserIsToldOnce_data() {
        QTest::addColumn<bool>("libExists");
        QTest::newRow("empty LIB") << true;
        QTest::newRow("no LIB") << false;
    }
    void withoutCableFilesTheUserIsToldOnce() {
        QFETCH(bool, libExists);
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        if (libExists)
            folder.makeEmptyLib();
        TfrmFace face(folder.path());
        // Exactly one information message is shown, whether LIB is empty or missing.
        QCOMPARE(fake.calls, QStringList({"information: Kelvane V1.1 | 没有*.txt ?"}));
        QCOMPARE(child<QComboBox>(&face, "cmbCableType")->count(), 0);
        QCOMPARE(face.cables().Count(), 0);
        // The rest of the start ran.
        QCOMPARE(child<QSpinBox>(&face, "seditTemperature")->value(), 25);
        QCOMPARE(face.Idz(), 125.0L);
    }

    void exitButtonsCloseTheWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("tool bar") << "btnExit";
        QTest::newRow("push button") << "btnExit2";
    }
    void exitButtonsCloseTheWindow() {
        QFETCH(QString, button);
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.makeEmptyLib();
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        // Looking the button up as QAbstractButton covers both the tool button and the push
        // button.
        QTest::mouseClick(face.findChild<QAbstractButton*>(button), Qt::LeftButton);
        QVERIFY(!face.isVisible());
        QCOMPARE(fake.errors, QStringList());
    }
};

QTEST_MAIN(StartTest)
#include "mainwindow_start_test.moc"
