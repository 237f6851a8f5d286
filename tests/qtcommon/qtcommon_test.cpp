#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

#include "qtcommon/handlerguard.h"
#include "qtcommon/numerickeyfilter.h"
#include "qtcommon/testing/fakeuiservices.h"

using qtcommon::FakeUiServices;

class QtCommonTest : public QObject {
    Q_OBJECT
  private slots:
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
        FakeUiServices fake;
        QLineEdit edit;
        edit.installEventFilter(new qtcommon::NumericKeyFilter(&edit));
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(fake.beeps, beeps);
    }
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
};

QTEST_MAIN(QtCommonTest)
#include "qtcommon_test.moc"
