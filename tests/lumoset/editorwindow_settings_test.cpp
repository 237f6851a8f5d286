// SPDX-License-Identifier: GPL-3.0-or-later
// What Lumoset remembers between runs, through real windows: its size and
// place, where each file dialog was left, the recent files with the 最近打开
// menu of the open button, the cable libraries among the dialogs' places; and
// a settings file that is damaged is no error.
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "lumoset/application.h"
#include "qtcommon/settingsstore.h"
#include "windowfixture.h"

using namespace lumoset_test;

namespace {

const QByteArray kFile =
    "35 12 250 30 40 2.5 0.1 5.1 0.2 30 25 0.7 1.2 70\r\n"
    "95 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";
const QByteArray kOther =
    "4 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n"
    "6 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n"
    "10 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n";

// The entries of 最近打开 as shown.
QStringList recentEntries(lumoset::TfrmSJK& window) {
    QMenu* recent = window.OpenPopupMenu().findChild<QMenu*>("RecentMenu");
    QStringList texts;
    if (!recent)
        return {"<no menu>"};
    for (QAction* entry : recent->actions()) texts << entry->text();
    return texts;
}

QAction* recentEntry(lumoset::TfrmSJK& window, int index) {
    return window.OpenPopupMenu().findChild<QMenu*>("RecentMenu")->actions().value(index);
}

}  // namespace

class FrmSJKSettingsTest : public QObject {
    Q_OBJECT

    // The config and data homes of one test, so each starts remembering nothing.
    std::unique_ptr<QTemporaryDir> m_home;

    QString conf() const { return m_home->filePath("config/kelvane/lumoset.conf"); }

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_home->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home->filePath("data").toUtf8());
    }

    void aSecondWindowFindsWhatTheFirstLeft() {
        QString folder, file, fresh;
        QRect geometry;
        {
            WindowFixture m;
            QVERIFY(m.show());
            // Files outside the window's own folder, which goes with it.
            folder = m_home->filePath("files");
            file = folder + "/cable.txt";
            fresh = folder + "/sub/fresh.txt";
            QVERIFY(QDir().mkpath(folder + "/sub"));
            writeFile(file, kFile);
            QCOMPARE(recentEntries(m.window), QStringList({"（无）"}));

            m.open(file);
            m.saveAs(fresh);
            m.window.setGeometry(m.window.geometry().adjusted(30, 20, 90, 60));
            geometry = m.window.geometry();
            m.click("btnExit");
            QVERIFY(!m.window.isVisible());
            // The first dialogs start where nothing was left; the libraries are places.
            QCOMPARE(m.fake.fileRequests.size(), 2);
            QCOMPARE(m.fake.fileRequests[0].directory, QString());
            QVERIFY(m.fake.fileRequests[0].places.contains(m_home->filePath("data/kelvane/LIB")));
            QVERIFY(QFileInfo(m_home->filePath("data/kelvane/LIB")).isDir());
        }
        WindowFixture m;
        QVERIFY(m.show());
        QCOMPARE(m.window.geometry(), geometry);
        QCOMPARE(recentEntries(m.window), QStringList({"&1 " + fresh, "&2 " + file}));

        // Each dialog starts in its own last folder, the recent ones at hand.
        m.fake.openFileAnswers.push_back(std::nullopt);
        m.click("btnOpen");
        m.fake.saveFileAnswers.push_back(std::nullopt);
        m.click("btnSaveAs");
        QCOMPARE(m.fake.fileRequests.size(), 2);
        QCOMPARE(m.fake.fileRequests[0].directory, folder);
        QCOMPARE(m.fake.fileRequests[1].directory, folder + "/sub");
        for (const qtcommon::FileDialogRequest& request : m.fake.fileRequests) {
            QCOMPARE(request.recentFolders, QStringList({folder + "/sub", folder}));
            QVERIFY(request.places.contains(m_home->filePath("data/kelvane/LIB")));
        }

        // An entry of 最近打开 opens its file.
        recentEntry(m.window, 1)->trigger();
        QCOMPARE(m.window.currentFile(), file);
        QCOMPARE(m.window.windowTitle(), QString("Lumoset cable.txt"));
        QCOMPARE(m.rows().size(), 2);
        QCOMPARE(recentEntries(m.window).value(0), "&1 " + file);
        QCOMPARE(m.fake.calls.filter("error"), QStringList());
    }

    // Opening a recent file asks about unsaved edits first; a file that has
    // gone is dropped from the list with a message and the grid is left alone.
    void aRecentFileAsksFirstAndAGoneOneIsDropped() {
        WindowFixture m;
        QVERIFY(m.show());
        const QString file = m.path("cable.txt"), other = m.path("other.txt");
        writeFile(file, kFile);
        writeFile(other, kOther);
        m.open(other);
        m.open(file);
        m.selectCell(0, 0);
        type("2.50");
        press(Qt::Key_Down);
        QVERIFY(m.window.modified());
        QCOMPARE(recentEntries(m.window), QStringList({"&1 " + file, "&2 " + other}));

        m.fake.calls.clear();
        m.fake.questionAnswers = {QStringLiteral("取消")};
        recentEntry(m.window, 1)->trigger();
        QCOMPARE(m.fake.questions.size(), 1);
        QCOMPARE(m.window.currentFile(), file);
        QCOMPARE(m.window.model().text(0, 0), QString("2.50"));

        m.fake.questionAnswers = {QStringLiteral("不保存")};
        recentEntry(m.window, 1)->trigger();
        QCOMPARE(m.fake.questions.size(), 2);
        QCOMPARE(m.window.currentFile(), other);
        QCOMPARE(m.rows().size(), 3);
        QCOMPARE(readAll(file), kFile);

        QVERIFY(QFile::remove(file));
        m.selectCell(0, 0);
        type("8");
        press(Qt::Key_Down);
        m.fake.calls.clear();
        recentEntry(m.window, 1)->trigger();
        QCOMPARE(m.fake.questions.size(), 2);  // none for a file that is not there
        QCOMPARE(m.fake.calls, QStringList({"warning: Lumoset | 找不到文件“" + file +
                                            "”，已从最近打开的列表中删除。"}));
        QCOMPARE(m.window.currentFile(), other);
        QVERIFY(m.window.modified());
        QCOMPARE(recentEntries(m.window), QStringList({"&1 " + other}));
        QCOMPARE(qtcommon::SettingsStore("lumoset").recentFiles(), QStringList({other}));
    }

    // A damaged settings file: the window opens as on a first run, says
    // nothing, and keeps what it remembers afresh.
    void aDamagedSettingsFileIsIgnored() {
        QVERIFY(QDir().mkpath(m_home->filePath("config/kelvane")));
        QFile damaged(conf());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        static const char kDamage[] = "\x00\xFF[window]\ngeometry=@ByteArray(\x01\x02";
        damaged.write(kDamage, sizeof kDamage - 1);
        damaged.close();
        {
            WindowFixture m;
            QVERIFY(m.show());
            QCOMPARE(m.fake.calls, QStringList());
            QCOMPARE(recentEntries(m.window), QStringList({"（无）"}));
            const QString file = m.path("cable.txt");
            writeFile(file, kFile);
            m.open(file);
            QCOMPARE(m.fake.calls.filter("error"), QStringList());
            QCOMPARE(m.rows().size(), 2);
        }
        QCOMPARE(qtcommon::SettingsStore("lumoset").recentFiles().size(), 1);
    }
};

QTEST_MAIN(FrmSJKSettingsTest)
#include "editorwindow_settings_test.moc"
