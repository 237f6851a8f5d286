// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "qtcommon/handlerguard.h"
#include "qtcommon/numerickeyfilter.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/testing/fakeuiservices.h"

using qtcommon::FakeUiServices;

namespace {

// A window with handlers of the shapes windows bind: one that takes the
// signal's argument, one that takes none.
class Window : public QWidget {
  public:
    // Each handler appends its argument or "plain" before throwing, so the order in which both
    // handlers ran can be checked even though every call ends in an error.
    QStringList seen;
    void textHandler(const QString& text) {
        seen << text;
        throw std::runtime_error("File not found");
    }
    // Bound to textChanged although it takes no argument, so connectGuarded must drop the signal's
    // QString; "plain" in seen shows that it did.
    void plainHandler() {
        seen << QStringLiteral("plain");
        throw std::runtime_error("Invalid numeric input");
    }
};

// A part of a window that is no widget itself: its errors show over the window.
class Part : public QObject {
  public:
    using QObject::QObject;
    // Counts the runs; it stays at 1 after the object is deleted, which shows that no handler of a
    // deleted object runs.
    int calls = 0;
    void handler() {
        ++calls;
        throw std::runtime_error("I/O error 5");
    }
};

}  // namespace

class QtCommonTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the keys typed, the text left in the box and the beeps heard, one beep per
    // refused key: "-1E5" loses '-' and 'E', leaving "15" with 2 beeps.
    void keyFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits and point pass") << "12.5"
                                               << "12.5" << 0;
        QTest::newRow("letters are dropped with a beep") << "1a2"
                                                         << "12" << 1;
        QTest::newRow("minus and exponent are refused") << "-1E5"
                                                        << "15" << 2;
        QTest::newRow("comma and blank are refused") << "1, 2"
                                                     << "12" << 2;
    }
    void keyFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        // The fake takes the beeps the filter makes, so fake.beeps counts the refused keys.
        FakeUiServices fake;
        QLineEdit edit;
        // The filter is parented to the edit, so it is deleted along with it.
        edit.installEventFilter(new qtcommon::NumericKeyFilter(&edit));
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(fake.beeps, beeps);
    }
    // "123", then Backspace gives "12", Home moves to the start and Delete removes '1', leaving
    // "2"; only Return is refused, so there is one beep.
    void keyFilterLetsEditingKeysThrough() {
        FakeUiServices fake;
        QLineEdit edit;
        edit.installEventFilter(new qtcommon::NumericKeyFilter(&edit));
        QTest::keyClicks(&edit, "123");
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QString("2"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(fake.beeps, 1);
    }
    // A path held as a QString keeps its bytes, also those that are not UTF-8,
    // and shows them as they read.
    void pathsRoundTripThroughQString_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("/tmp/电缆.txt") << QStringLiteral("/tmp/电缆.txt");
        QTest::newRow("GBK") << QByteArray("/tmp/\xB5\xE7\xC0\xC2.txt")
                             << QStringLiteral("/tmp/电缆.txt");
        // Both this row and the last show "a\xFF.txt", but each must come back as its own bytes,
        // so the held QString cannot simply be the shown text.
        QTest::newRow("byte of neither") << QByteArray("a\xFF.txt") << QStringLiteral("a\\xFF.txt");
        // Surrogate pairs of real characters beside escaped bytes; how it is
        // shown is the GBK decoder's business (common's tests).
        QTest::newRow("beside a character outside the BMP")
            << QByteArray("\xF0\x9F\x98\x80\x80\xF0\x9F\x98") << QString();
        QTest::newRow("a UTF-8 name that looks escaped")
            << QByteArray("a\\xFF.txt") << QStringLiteral("a\\xFF.txt");
    }
    void pathsRoundTripThroughQString() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const std::filesystem::path path(bytes.toStdString());
        const QString held = qtcommon::fromPath(path);
        // The core rule: bytes to QString and back to a path give exactly the same bytes.
        QCOMPARE(QByteArray::fromStdString(qtcommon::toPath(held).native()), bytes);
        // A null shown value skips the display check and keeps only the round trip.
        if (!shown.isNull())
            QCOMPARE(qtcommon::fileNameText(held), shown);
        // Valid UTF-8 is held as its plain decoding, so only bytes that are not UTF-8 get a
        // special form in the QString.
        if (bytes.isValidUtf8())
            QCOMPARE(held, QString::fromUtf8(bytes));
    }

    // The code before the throw still ran, and a message gets a full stop added only when it has
    // none, so "Ends already." is not doubled.
    void guardShowsTheErrorWithAFullStop() {
        FakeUiServices fake;
        int after = 0;
        qtcommon::guarded(nullptr, [&] {
            after = 1;
            throw std::runtime_error("File not found");
        });
        qtcommon::guarded(nullptr, [] { throw std::runtime_error("Ends already."); });
        QCOMPARE(after, 1);
        QCOMPARE(fake.errors, QStringList({"File not found.", "Ends already."}));
    }

    void connectGuardedRunsEachHandlerInsideTheGuard() {
        FakeUiServices fake;
        Window window;
        QLineEdit edit;
        qtcommon::connectGuarded(&edit, &QLineEdit::textChanged, &window, &Window::textHandler);
        qtcommon::connectGuarded(&edit, &QLineEdit::textChanged, &window, &Window::plainHandler);
        auto* part = new Part(&window);
        qtcommon::connectGuarded(&edit, &QLineEdit::returnPressed, part, &Part::handler);
        int lambdaCalls = 0;
        qtcommon::connectGuarded(&edit, &QLineEdit::returnPressed, part, [&] {
            ++lambdaCalls;
            throw std::runtime_error("Invalid filename");
        });
        // A callable taking the signal's arguments gets them (textEdited comes
        // before textChanged).
        QStringList edits;
        qtcommon::connectGuarded(&edit, &QLineEdit::textEdited, part, [&](const QString& text) {
            edits << text;
            throw std::runtime_error("Disk full");
        });

        // setText emits textChanged but not textEdited, so the two window handlers give errors 1
        // and 2 and edits stays empty.
        edit.setText(QStringLiteral("7"));
        QCOMPARE(window.seen, QStringList({"7", "plain"}));
        // Return emits returnPressed for Part's handler and the lambda, which give errors 3 and 4.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(part->calls, 1);
        QCOMPARE(lambdaCalls, 1);
        // A typed key emits textEdited with "78" (error 5) and then textChanged, which reruns both
        // window handlers for errors 6 and 7.
        QTest::keyClick(&edit, Qt::Key_8);
        QCOMPARE(edits, QStringList({"78"}));
        QCOMPARE(fake.errors, QStringList({"File not found.", "Invalid numeric input.",
                                           "I/O error 5.", "Invalid filename.", "Disk full.",
                                           "File not found.", "Invalid numeric input."}));
        // Every error, Part's and its lambda's included, is shown over window, the widget that
        // Part belongs to.
        QCOMPARE(fake.errorParents, QList<QWidget*>(7, &window));

        // A handler's object that is gone is not called.
        delete part;
        // With part gone, Return runs nothing and the textEdited lambda is skipped; the two window
        // handlers on textChanged still throw, which makes 9 errors.
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_9);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(fake.errors.size(), 9);
    }
};

// QTEST_MAIN builds a QApplication, which the QLineEdit and QWidget objects here need.
QTEST_MAIN(QtCommonTest)
#include "qtcommon_test.moc"
