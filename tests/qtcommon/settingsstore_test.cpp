// SPDX-License-Identifier: GPL-3.0-or-later
// What the window programs remember, in their INI files under the config home:
// read back by a later store, kept apart per program, and never an error when
// the file is damaged or cannot be written.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "qtcommon/qstrings.h"
#include "qtcommon/settingsstore.h"

using qtcommon::SettingsStore;

class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldConfigHome;

    QString confFile(const QString& name) const {
        return m_home.filePath(QStringLiteral("kelvane/") + name + QStringLiteral(".conf"));
    }
    void writeConf(const QString& name, const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(m_home.filePath("kelvane")));
        QFile file(confFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private slots:
    void init() {
        m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }
    void cleanup() { qputenv("XDG_CONFIG_HOME", m_oldConfigHome); }

    void aLaterStoreReadsBackWhatWasKept() {
        // A name in GBK bytes, which no UTF-8 text holds, comes back byte for byte.
        const QString gbkFile = qtcommon::fromPath("/data/\xB5\xE7\xC0\xC2/a.txt");
        {
            SettingsStore store(QStringLiteral("lumoset"));
            QCOMPARE(store.filePath(), confFile("lumoset"));
            QCOMPARE(store.recentFiles(), QStringList());
            QCOMPARE(store.lastFolder("open"), QString());
            store.keepLastFolderOf("open", "/data/cables/YJV.txt");
            store.keepLastFolderOf("save", "/home/li/new.txt");
            for (int i = 0; i < SettingsStore::kMaxRecentFiles + 2; ++i)
                store.addRecentFile(QStringLiteral("/old/%1.txt").arg(i));
            store.addRecentFile("/data/cables/YJV.txt");
            store.addRecentFile(gbkFile);
            store.addRecentFile("/data/cables/YJV.txt");  // again: moves to the front
        }
        SettingsStore later(QStringLiteral("lumoset"));
        QCOMPARE(later.lastFolder("open"), QString("/data/cables"));
        QCOMPARE(later.lastFolder("save"), QString("/home/li"));
        QCOMPARE(later.lastFolder("other"), QString());
        const QStringList recent = later.recentFiles();
        QCOMPARE(recent.size(), SettingsStore::kMaxRecentFiles);
        QCOMPARE(recent.mid(0, 4),
                 QStringList({"/data/cables/YJV.txt", gbkFile, "/old/9.txt", "/old/8.txt"}));
        QCOMPARE(qtcommon::toPath(recent[1]).string(), std::string("/data/\xB5\xE7\xC0\xC2/a.txt"));
        QCOMPARE(
            later.recentFolders().mid(0, 3),
            QStringList({"/data/cables", qtcommon::fromPath("/data/\xB5\xE7\xC0\xC2"), "/old"}));
        later.removeRecentFile(gbkFile);
        QCOMPARE(SettingsStore(QStringLiteral("lumoset")).recentFiles().mid(0, 2),
                 QStringList({"/data/cables/YJV.txt", "/old/9.txt"}));

        // Each program has its file.
        SettingsStore other(QStringLiteral("kelvane"));
        QCOMPARE(other.filePath(), confFile("kelvane"));
        QCOMPARE(other.recentFiles(), QStringList());
        QCOMPARE(other.lastFolder("open"), QString());
    }

    void aDamagedFileIsReadAsEmptyAndWrittenAfresh_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary bytes") << QByteArray("\x00\xFF\xFE[\x01=\x02\n\xC0", 9);
        QTest::newRow("values of the wrong kind") << QByteArray(
            "[General]\nrecentFiles=just text\n[lastFolder]\nopen=3\n"
            "[window]\ngeometry=@Rect(0 0 10 10)\n");
        QTest::newRow("cut off in a value")
            << QByteArray("[General]\nrecentFiles=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x2");
        QTest::newRow("a geometry of noise") << QByteArray("[window]\ngeometry=@ByteArray(xyz)\n");
    }
    void aDamagedFileIsReadAsEmptyAndWrittenAfresh() {
        QFETCH(QByteArray, bytes);
        writeConf("lumoset", bytes);
        {
            SettingsStore store(QStringLiteral("lumoset"));
            QCOMPARE(store.recentFiles(), QStringList());
            QCOMPARE(store.lastFolder("open"), QString());
            QWidget window;
            window.setGeometry(40, 50, 300, 200);
            store.restoreWindow(window);
            QCOMPARE(window.size(), QSize(300, 200));
            store.addRecentFile("/data/a.txt");
            store.keepLastFolderOf("open", "/data/a.txt");
        }
        SettingsStore later(QStringLiteral("lumoset"));
        QCOMPARE(later.recentFiles(), QStringList({"/data/a.txt"}));
        QCOMPARE(later.lastFolder("open"), QString("/data"));
    }

    // A config home that cannot be written: nothing is written and nothing
    // said (what the running program was told it still knows until it ends).
    void aFileThatCannotBeWrittenIsLeftAlone() {
        QVERIFY(QDir().mkpath(confFile("lumoset")));  // a folder where the file goes
        {
            SettingsStore store(QStringLiteral("lumoset"));
            store.addRecentFile("/data/a.txt");
            store.keepLastFolderOf("open", "/data/a.txt");
        }
        QVERIFY(QFileInfo(confFile("lumoset")).isDir());
        QCOMPARE(QDir(confFile("lumoset")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());

        QFile blocker(m_home.filePath("kelvane2"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder goes
        blocker.close();
        qputenv("XDG_CONFIG_HOME", m_home.filePath("kelvane2").toUtf8());
        SettingsStore store(QStringLiteral("lumoset"));
        store.addRecentFile("/data/a.txt");
        QVERIFY(QFileInfo(m_home.filePath("kelvane2")).isFile());
        QCOMPARE(QFileInfo(m_home.filePath("kelvane2")).size(), 0);
    }

    void withoutAHomeNothingIsKept() {
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        {
            SettingsStore store(QStringLiteral("lumoset"));
            QCOMPARE(store.filePath(), QString());
            store.addRecentFile("/data/a.txt");
            QCOMPARE(store.recentFiles(), QStringList());
        }
        qputenv("HOME", home);
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "settingsstore_test.moc"
