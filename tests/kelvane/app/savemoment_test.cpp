// SPDX-License-Identifier: GPL-3.0-or-later
// The moment on a saved result block in the regional formats of several
// locales: the short date, the long time without the zone, midnight left out.

#include <QTest>

#include "kelvane/app/savemoment.h"

// Table-driven test: Qt runs texts once for each row that texts_data adds, and texts fetches the
// row's columns by name and type.
class SaveMomentTest : public QObject {
    Q_OBJECT
  private slots:
    void texts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Every row but the two midnight ones uses this day, so only the locale's short-date
        // format changes the date column: 7 June 2024 gives 2024/6/7 for zh_CN, 6/7/24 for en_US
        // and 07.06.24 for de_DE.
        const QDate day(2024, 6, 7);
        QTest::newRow("Chinese: zone in front of the time")
            << "zh_CN" << QDateTime(day, QTime(14, 3, 5)) << "2024/6/7"
            << "14:03:05";
        QTest::newRow("Chinese: hours with a leading zero")
            << "zh_CN" << QDateTime(day, QTime(9, 5, 7)) << "2024/6/7"
            << "09:05:07";
        QTest::newRow("US: AM/PM kept, zone after it")
            << "en_US" << QDateTime(day, QTime(14, 3, 5)) << "6/7/24"
            << "2:03:05 PM";
        QTest::newRow("German") << "de_DE" << QDateTime(day, QTime(14, 3, 5)) << "07.06.24"
                                << "14:03:05";
        QTest::newRow("Canadian French: quoted words stay")
            << "fr_CA" << QDateTime(day, QTime(14, 3, 5)) << "2024-06-07"
            << "14 h 03 min 05 s";
        QTest::newRow("Spanish: zone in brackets")
            << "es_ES" << QDateTime(day, QTime(14, 3, 5)) << "7/6/24"
            << "14:03:05";
        // Only a moment of exactly 00:00:00.000 gives an empty time; the next row shows that one
        // millisecond later the time is printed, without its milliseconds.
        QTest::newRow("exactly midnight: no time")
            << "zh_CN" << QDateTime(QDate(2024, 6, 8), QTime(0, 0)) << "2024/6/8"
            << "";
        QTest::newRow("a millisecond after midnight: time shown")
            << "zh_CN" << QDateTime(QDate(2024, 6, 8), QTime(0, 0, 0, 1)) << "2024/6/8"
            << "00:00:00";
    }
    // QFETCH must use the same names and types that texts_data gave its columns, or the row fails.
    void texts() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, moment);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const kelvane::SaveMoment texts = kelvane::saveMoment(moment, QLocale(locale));
        // The texts are std::string, so they are turned into QString before comparing.
        QCOMPARE(QString::fromStdString(texts.date), date);
        QCOMPARE(QString::fromStdString(texts.time), time);
    }
};

// QTEST_GUILESS_MAIN starts only a QCoreApplication, since no widget is made.
QTEST_GUILESS_MAIN(SaveMomentTest)
#include "savemoment_test.moc"
