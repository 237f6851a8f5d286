// SPDX-License-Identifier: GPL-3.0-or-later
// Cable types: the scan of LIB at start and the loading of a chosen type, with
// its errors shown in the standard error box.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using facetesting::itemsOf;
using facetesting::recordLines;
using kelvane::TfrmFace;

class LibraryTest : public QObject {
    Q_OBJECT

    static int indexOf(const QComboBox* box, const QString& type) { return box->findText(type); }

  private slots:
    void typesAreListedSortedIgnoringCase() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("B.txt", recordLines({16}));
        folder.addFile("a.TXT", recordLines({16, 25}));
        folder.addFile("C.txt", recordLines({16, 25, 35}));
        folder.addFile("readme.md", "not a cable type");
        TfrmFace face(folder.path());
        auto* types = child<QComboBox>(&face, "cmbCableType");
        QCOMPARE(itemsOf(types), QStringList({"a", "B", "C"}));
        // The first type, listed from a.TXT, loaded at start.
        QCOMPARE(types->currentText(), QString("a"));
        QCOMPARE(face.cables().Count(), 2);
        QCOMPARE(fake.calls, QStringList());
    }

    void choosingTypesLoadsThem() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("a.txt", recordLines({16}));
        folder.addFile("Five.Txt", recordLines({16, 25, 35, 50, 70}) +
                                       "95 1 1 1 1 x 1 1 1 1 1 1 1 1\r\n" + recordLines({120}));
        folder.addFolder("X.txt");
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        auto* types = child<QComboBox>(&face, "cmbCableType");
        QCOMPARE(itemsOf(types), QStringList({"a", "Five", "X"}));

        // Five good lines, then a damaged one: five records and no message.
        facetesting::chooseItem(types, indexOf(types, "Five"));
        QCOMPARE(face.cables().Count(), 5);
        QCOMPARE(face.cables().GetRecord(4).section, 70.0f);
        QCOMPARE(fake.calls, QStringList());

        // The same type again replaces the table rather than adding to it.
        facetesting::chooseItem(types, indexOf(types, "Five"));
        QCOMPARE(face.cables().Count(), 5);

        // A folder named like a data file.
        facetesting::chooseItem(types, indexOf(types, "X"));
        QCOMPARE(fake.errors, QStringList({"File access denied."}));
        QCOMPARE(face.cables().Count(), 0);
        QCOMPARE(types->currentText(), QString("X"));
    }

    // The user's own library (XDG_DATA_HOME/kelvane/LIB) lists after the
    // shipped types, so a full shipped library still starts on its 23rd
    // type; a user's copy of a shipped type is its own entry and loads its
    // own file.
    void userLibraryIsListedAfterTheShippedTypes() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        QStringList shipped;
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
            folder.addFile(name + ".txt", recordLines({16}));
            shipped << name;
        }
        QTemporaryDir dataHome;
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        QVERIFY(QDir().mkpath(dataHome.filePath("kelvane/LIB")));
        for (const auto& [name, bytes] : {std::pair{"T05.txt", recordLines({16, 25, 35})},
                                          std::pair{"a.txt", recordLines({16, 25})},
                                          std::pair{"Z.TXT", recordLines({16, 25, 35, 50})}}) {
            QFile file(dataHome.filePath(QStringLiteral("kelvane/LIB/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        {
            TfrmFace face(folder.path());
            auto* types = child<QComboBox>(&face, "cmbCableType");
            QCOMPARE(itemsOf(types), shipped + QStringList({"用户/a", "用户/T05", "用户/Z"}));
            QCOMPARE(types->currentText(), QString("T22"));
            QCOMPARE(fake.calls, QStringList());

            face.show();
            QVERIFY(QTest::qWaitForWindowActive(&face));
            facetesting::chooseItem(types, indexOf(types, "用户/T05"));
            QCOMPARE(face.cables().Count(), 3);
            facetesting::chooseItem(types, indexOf(types, "T05"));
            QCOMPARE(face.cables().Count(), 1);
            facetesting::chooseItem(types, indexOf(types, "用户/Z"));
            QCOMPARE(face.cables().Count(), 4);
        }
        // Only user types: they are listed, with no message about LIB.
        facetesting::ProgramFolder bare;
        bare.makeEmptyLib();
        {
            TfrmFace face(bare.path());
            auto* types = child<QComboBox>(&face, "cmbCableType");
            QCOMPARE(itemsOf(types), QStringList({"用户/a", "用户/T05", "用户/Z"}));
            QCOMPARE(face.cables().Count(), 2);
            QCOMPARE(fake.calls, QStringList());
        }
        qputenv("XDG_DATA_HOME", oldDataHome);
    }

    // A library unpacked from a Windows archive: names in GBK bytes, one byte
    // of neither GBK nor UTF-8, and a UTF-8 name shown like a GBK one. Every
    // type is listed as it is shown and loads its own file.
    void typesNamedInGbkAreListedAndLoad() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFileNamedInBytes("\xB5\xE7\xC0\xC2.txt", recordLines({16, 25, 35}));
        folder.addFile(QStringLiteral("电缆.txt"), recordLines({16}));
        folder.addFileNamedInBytes("VV22\xCB\xC4\xD0\xBE.TXT", recordLines({16, 25}));
        folder.addFileNamedInBytes("a\xFF.txt", recordLines({16, 25, 35, 50}));
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        auto* types = child<QComboBox>(&face, "cmbCableType");
        QStringList listed = itemsOf(types);
        listed.sort();
        QCOMPARE(listed, QStringList({"VV22四芯", "a\\xFF", "电缆", "电缆"}));

        std::map<QString, QList<int>> loaded;
        for (int i = 0; i < types->count(); ++i) {
            facetesting::chooseItem(types, i);
            loaded[types->currentText()] << face.cables().Count();
        }
        QCOMPARE(fake.errors, QStringList());
        QCOMPARE(loaded[QStringLiteral("VV22四芯")], QList<int>({2}));
        QCOMPARE(loaded[QStringLiteral("a\\xFF")], QList<int>({4}));
        QList<int> alike = loaded[QStringLiteral("电缆")];
        std::sort(alike.begin(), alike.end());
        QCOMPARE(alike, QList<int>({1, 3}));
    }

    void deletedFileIsReportedAndTheWindowGoesOn() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("a.txt", recordLines({16, 25}));
        folder.addFile("b.txt", recordLines({16, 25, 35}));
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        auto* types = child<QComboBox>(&face, "cmbCableType");
        folder.remove("b.txt");
        facetesting::chooseItem(types, 1);
        QCOMPARE(fake.errors, QStringList({"File not found."}));
        QCOMPARE(face.cables().Count(), 0);
        facetesting::chooseItem(types, 0);
        QCOMPARE(face.cables().Count(), 2);
        QCOMPARE(fake.errors.size(), 1);
    }

    void tooLargeNumberStopsWithAnErrorKeepingEarlierRecords() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("a.txt", recordLines({16, 25}) + "35 1e39 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
        TfrmFace face(folder.path());
        QCOMPARE(fake.errors, QStringList({"Floating point overflow."}));
        QCOMPARE(face.cables().Count(), 2);
        // The error ended the start after the load; the breaker setting stands.
        QCOMPARE(face.Idz(), 125.0L);
    }

    void errorBoxCarriesTheApplicationTitle() {
        // The real message box, closed by a timer as a user would.
        kelvane::setUpApplication(*qApp);
        facetesting::ProgramFolder folder;
        folder.addFile("a.txt", recordLines({16}));
        folder.addFile("b.txt", recordLines({16}));
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        folder.remove("b.txt");
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] { closeBox(caption, text, icon); });
        facetesting::chooseItem(child<QComboBox>(&face, "cmbCableType"), 1);
        QCOMPARE(caption, QString("Kelvane V1.1"));
        QCOMPARE(text, QString("File not found."));
        QCOMPARE(icon, QMessageBox::Critical);
    }

  private:
    static void closeBox(QString& caption, QString& text, QMessageBox::Icon& icon) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [&] { closeBox(caption, text, icon); });
            return;
        }
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
};

QTEST_MAIN(LibraryTest)
#include "mainwindow_library_test.moc"
