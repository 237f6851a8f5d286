// SPDX-License-Identifier: GPL-3.0-or-later
// `lumoset FILE` as a user starts it: the real program, in a window of its own
// (offscreen), opens the file named on its command line. The window records a
// file among its recent ones only once it has read it, so the settings file
// of this run shows the open succeeded; one that cannot be read is not there.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "qtcommon/settingsstore.h"

class LumosetCommandLineTest : public QObject {
    Q_OBJECT

    // Starts lumoset on `arguments` with this test's homes, waits until its
    // settings name `file` among the recent files (or the time is up), and ends it.
    static QStringList recentFilesOfARun(const QTemporaryDir& home, const QStringList& arguments,
                                         const QString& file) {
        QProcess lumoset;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        lumoset.setProcessEnvironment(environment);
        lumoset.start(LUMOSET_PATH, arguments);
        if (!lumoset.waitForStarted())
            return {"<not started>"};
        QStringList recent;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && !recent.contains(file)) {
            QTest::qWait(50);
            recent = qtcommon::SettingsStore("lumoset").recentFiles();
        }
        lumoset.kill();
        lumoset.waitForFinished();
        return recent;
    }

  private slots:
    void opensTheFileNamedOnItsCommandLine() {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        const QString file = home.filePath("电缆 YJV.txt");
        QFile cable(file);
        QVERIFY(cable.open(QIODevice::WriteOnly));
        cable.write("35 12 250 30 40 2.5 0.1 5.1 0.2 30 25 0.7 1.2 70\r\n");
        cable.close();

        QCOMPARE(recentFilesOfARun(home, {file}, file), QStringList({file}));
        // After "--" a name that looks like an option is a file too.
        const QString dashed = home.filePath("-x.txt");
        QVERIFY(QFile::copy(file, dashed));
        QCOMPARE(recentFilesOfARun(home, {"--", dashed}, dashed), QStringList({dashed, file}));
    }
};

QTEST_MAIN(LumosetCommandLineTest)
#include "commandline_test.moc"
