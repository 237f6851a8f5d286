// SPDX-License-Identifier: GPL-3.0-or-later
// What Kelvane remembers between runs, through real windows: its size and
// place, the folder each file dialog was left in and the folders of the files
// written last, with the cable libraries among the dialogs' places; never an
// input of the circuit nor the user name. A damaged settings file is no error.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "calctesting.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

// Checks what the main window stores in its settings file and what it restores from it, using real
// windows and a fresh temporary home for each test. init points the XDG config and data homes into
// a new QTemporaryDir and builds a program folder holding one cable file; cleanup drops both, so
// every test starts with no settings. FakeUiServices stands in for dialogs: it hands out queued
// answers and records file requests, prompts and errors. One test runs a window through calculate,
// log and save, moves it, exits, then inspects the file and opens a second window; the other
// starts from a malformed file.
class SettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<facetesting::ProgramFolder> m_folder;

    // The settings path follows from the XDG_CONFIG_HOME set in init, plus the program's own
    // subfolder and file name.
    QString conf() const { return m_home->filePath("config/kelvane/kelvane.conf"); }
    QByteArray confBytes() const {
        QFile file(conf());
        // A marker instead of empty bytes, so a failing QVERIFY2 message shows that the file was
        // absent.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void click(TfrmFace& face, const char* button) {
        QTest::mouseClick(child<QToolButton>(&face, button), Qt::LeftButton);
    }

  private slots:
    void initTestCase() { kelvane::setUpApplication(*qApp); }
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        // Set before any window is built so that settings and the data-home LIB place resolve
        // inside this test's own temporary directory.
        qputenv("XDG_CONFIG_HOME", m_home->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home->filePath("data").toUtf8());
        m_folder = std::make_unique<facetesting::ProgramFolder>();
        // One cable file, so that start does not raise the information message it shows when the
        // LIB is empty.
        m_folder->addFile("YJV.txt", calctesting::yjvLines());
    }
    void cleanup() {
        m_folder.reset();
        m_home.reset();
    }

    void aSecondWindowFindsWhatTheFirstLeft() {
        const QString results = m_home->filePath("results");
        QVERIFY(QDir().mkpath(results));
        // Declared outside the block so the first window's final geometry outlives it.
        QRect geometry;
        {
            qtcommon::FakeUiServices fake;
            TfrmFace face(m_folder->path());
            face.show();
            QVERIFY(QTest::qWaitForWindowExposed(&face));
            calctesting::pressCalc(face);
            // These answers are used by the dialogs that the next two clicks open.
            fake.saveFileAnswers = {results + "/circuit.txt"};
            fake.inputAnswers = {QStringLiteral("王工")};
            click(face, "btnLog");
            click(face, "btnSave");
            QCOMPARE(fake.errors, QStringList());
            QCOMPARE(fake.fileRequests.size(), 1);
            // On the first save no folder is remembered, and the places are the program LIB
            // followed by the data-home LIB.
            QCOMPARE(fake.fileRequests[0].directory, QString());
            QCOMPARE(fake.fileRequests[0].places,
                     QStringList({m_folder->lib(), m_home->filePath("data/kelvane/LIB")}));
            // Typed after the save, so any stored copy of it would show up in the file.
            child<QLineEdit>(&face, "editPjs")->setText("123.25");
            // The left edge moves 20 left, the top 10 down, and width and height each grow by 60,
            // so a 750 x 395 window becomes 810 x 455.
            face.setGeometry(face.geometry().adjusted(-20, 10, 40, 70));
            geometry = face.geometry();
            click(face, "btnExit");
        }
        // Nothing of the circuit or of who calculated it is kept.
        const QByteArray kept = confBytes();
        QVERIFY2(kept.contains("geometry"), kept.constData());
        // Neither the power value nor the name answer may appear in the file, in any of the three
        // byte forms.
        for (const QByteArray& input :
             {QByteArray("123.25"), QStringLiteral("王工").toUtf8(), QByteArray("\\x738b")})
            QVERIFY2(!kept.contains(input), kept.constData());

        qtcommon::FakeUiServices fake;
        TfrmFace face(m_folder->path());
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        QCOMPARE(face.geometry(), geometry);
        QCOMPARE(face.userName(), QString());
        // The dialog is answered with no file, so only its request is recorded.
        fake.saveFileAnswers = {std::nullopt};
        click(face, "btnSaveAs");
        QCOMPARE(fake.fileRequests.size(), 1);
        // The second window's save dialog opens in the folder of the last written file and also
        // lists it as a recent folder.
        QCOMPARE(fake.fileRequests[0].directory, results);
        QCOMPARE(fake.fileRequests[0].recentFolders, QStringList({results}));
    }

    void aDamagedSettingsFileIsIgnored() {
        QRect firstRun;
        {
            qtcommon::FakeUiServices fake;
            // A window that is never shown, built with no settings file, gives the default
            // geometry.
            firstRun = TfrmFace(m_folder->path()).geometry();
        }
        QVERIFY(QDir().mkpath(m_home->filePath("config/kelvane")));
        QFile damaged(conf());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        static const char kDamage[] = "[window]\ngeometry=@ByteArray(\x01\x02\x03)\n\x00\xFF=";
        // sizeof minus one drops only the literal's terminating nul, so every byte inside it is
        // written, including the zero.
        damaged.write(kDamage, sizeof kDamage - 1);
        damaged.close();

        qtcommon::FakeUiServices fake;
        TfrmFace face(m_folder->path());
        // Checked before show, so this is the geometry read at construction.
        QCOMPARE(face.geometry(), firstRun);
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        // A damaged file raises no message, error or prompt.
        QCOMPARE(fake.calls, QStringList());
        face.close();
        // Closing writes the geometry again in its normal form over the damaged content.
        QVERIFY2(confBytes().contains("geometry=@ByteArray"), confBytes().constData());
    }
};

QTEST_MAIN(SettingsTest)
#include "mainwindow_settings_test.moc"
