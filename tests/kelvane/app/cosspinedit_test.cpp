// SPDX-License-Identifier: GPL-3.0-or-later
// The power-factor box on its own: arrows, keys, limits and change events.

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "kelvane/app/cosspinedit.h"
#include "qtcommon/testing/fakeuiservices.h"

using kelvane::TCosSpinEdit;

// Drives one TCosSpinEdit per test: Value() is the power factor in hundredths, text() shows it as
// a decimal, and FakeUiServices counts the beeps the box makes.
class CosSpinEditTest : public QObject {
    Q_OBJECT
  private slots:
    // The box starts at 70 hundredths, shown as "0.7". It is read-only, so keys only step it, and
    // its arrows take no focus.
    void startsAtPointSeven() {
        TCosSpinEdit box;
        QCOMPARE(box.text(), QString("0.7"));
        QCOMPARE(box.Value(), 70);
        QVERIFY(box.isReadOnly());
        QCOMPARE(box.maxLength(), 4);
        QCOMPARE(box.upButton()->focusPolicy(), Qt::NoFocus);
    }

    // Writes below 5 or above 100 land on those limits. Trailing zeros are dropped, so 100 shows
    // as "1".
    void writesAreLimitedAndShownAsHundredths_data() {
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("read");
        QTest::newRow("75") << 75 << "0.75" << 75;
        QTest::newRow("lowest") << 5 << "0.05" << 5;
        QTest::newRow("highest shows no point") << 100 << "1" << 100;
        QTest::newRow("below the limit") << 0 << "0.05" << 5;
        QTest::newRow("above the limit") << 150 << "1" << 100;
    }
    void writesAreLimitedAndShownAsHundredths() {
        QFETCH(int, written);
        QFETCH(QString, shown);
        QFETCH(int, read);
        TCosSpinEdit box;
        box.setValue(written);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.Value(), read);
    }

    // When the two limits are equal, no clamping happens: 130 passes through and shows as "1.3".
    void equalLimitsLetEveryValueThrough() {
        TCosSpinEdit box;
        box.setMinValue(50);
        box.setMaxValue(50);
        box.setValue(130);
        QCOMPARE(box.text(), QString("1.3"));
    }

    // Each arrow click moves the value 5 hundredths and emits changed once. After a click the box
    // itself holds focus.
    void arrowsStepAndStopAtTheLimits() {
        qtcommon::FakeUiServices fake;
        TCosSpinEdit box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QSignalSpy changes(&box, &TCosSpinEdit::changed);
        QTest::mouseClick(box.upButton(), Qt::LeftButton);
        QCOMPARE(box.text(), QString("0.75"));
        QTest::mouseClick(box.downButton(), Qt::LeftButton);
        QTest::mouseClick(box.downButton(), Qt::LeftButton);
        QCOMPARE(box.text(), QString("0.65"));
        QCOMPARE(changes.count(), 3);
        QVERIFY(box.hasFocus());

        changes.clear();
        box.setValue(70);
        // Counting restarts at 70. Twenty-one down clicks then reach 5 after (70 − 5) / 5 = 13
        // steps, and the other 8 clicks emit nothing.
        changes.clear();
        for (int i = 0; i < 21; ++i) QTest::mouseClick(box.downButton(), Qt::LeftButton);
        QCOMPARE(box.text(), QString("0.05"));
        QCOMPARE(changes.count(), 13);  // 0.65 ... 0.05, nothing below

        box.setValue(100);
        changes.clear();
        // At the upper limit an up click changes nothing, emits nothing and does not beep.
        QTest::mouseClick(box.upButton(), Qt::LeftButton);
        QCOMPARE(box.text(), QString("1"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(fake.beeps, 0);
    }

    // The Up and Down keys step the value just as the arrows do.
    void upAndDownKeysStep() {
        qtcommon::FakeUiServices fake;
        TCosSpinEdit box;
        QSignalSpy changes(&box, &TCosSpinEdit::changed);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.text(), QString("0.75"));
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.text(), QString("0.65"));
        QCOMPARE(changes.count(), 3);
    }

    // Pressing the down arrow steps once at once, to 65. Holding it repeats the step until the
    // value reaches 50 or less within 5 s. After release, the value stays put for 300 ms.
    void heldArrowRepeatsUntilReleased() {
        TCosSpinEdit box;
        box.show();
        QTest::mousePress(box.downButton(), Qt::LeftButton);
        QCOMPARE(box.Value(), 65);  // the press itself steps at once
        QTRY_VERIFY_WITH_TIMEOUT(box.Value() <= 50, 5000);
        QTest::mouseRelease(box.downButton(), Qt::LeftButton);
        const int released = box.Value();
        QTest::qWait(300);
        QCOMPARE(box.Value(), released);
    }

    // Each key is sent with its text. Letters, signs and Enter beep once. Digits, the point and
    // backspace are quiet, yet none of them changes the text.
    void typedCharacters_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("letter beeps") << int(Qt::Key_A) << "a" << 1;
        QTest::newRow("minus beeps") << int(Qt::Key_Minus) << "-" << 1;
        QTest::newRow("plus beeps") << int(Qt::Key_Plus) << "+" << 1;
        QTest::newRow("Enter beeps") << int(Qt::Key_Return) << "\r" << 1;
        QTest::newRow("digit is quiet") << int(Qt::Key_5) << "5" << 0;
        QTest::newRow("point is quiet") << int(Qt::Key_Period) << "." << 0;
        QTest::newRow("backspace is quiet") << int(Qt::Key_Backspace) << "\b" << 0;
    }
    void typedCharacters() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        qtcommon::FakeUiServices fake;
        TCosSpinEdit box;
        // Puts the cursor at the end of "0.7", so a typed character would be appended there if it
        // were accepted.
        box.end(false);
        QTest::sendKeyEvent(QTest::KeyAction::Click, &box, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(box.text(), QString("0.7"));  // nothing is ever typed in
        QCOMPARE(fake.beeps, beeps);
    }

    // With the editor disabled, CharAllowed refuses digits and backspace but still lets Escape
    // (27) through. A typed digit then beeps once.
    void withoutEditorEvenDigitsAreRefused() {
        qtcommon::FakeUiServices fake;
        TCosSpinEdit box;
        box.setEditorEnabled(false);
        QVERIFY(!box.CharAllowed(QLatin1Char('5')));
        QVERIFY(!box.CharAllowed(QLatin1Char('\b')));
        QVERIFY(box.CharAllowed(QChar(27)));  // Escape still passes
        QTest::keyClick(&box, Qt::Key_5);
        QCOMPARE(fake.beeps, 1);
    }
};

QTEST_MAIN(CosSpinEditTest)
#include "cosspinedit_test.moc"
