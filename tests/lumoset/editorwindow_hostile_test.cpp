// SPDX-License-Identifier: GPL-3.0-or-later
// Lumoset against files from colleagues, e-mail and USB sticks: odd names, odd
// targets and odd content never crash the editor, always show the error the
// user knows, and never destroy a file that was there before.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QRandomGenerator>

#include "lumoset/application.h"
#include "windowfixture.h"

using namespace lumoset_test;

namespace {

const QByteArray kRecord = "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";

QString firstCells(const lumoset::TfrmSJK& window, int count) {
    QStringList cells;
    for (int c = 0; c < count; ++c) cells << window.model().text(0, c);
    return cells.join(QLatin1Char(' '));
}

}  // namespace

class FrmSJKHostileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> m;

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m = std::make_unique<WindowFixture>();
        QVERIFY(m->show());
    }
    void cleanup() { m.reset(); }

    void hostileContent_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("error");
        QTest::newRow("a line of 100,000 blanks before the record")
            << QByteArray(100000, ' ') + kRecord << QString("4 13 300") << QString();
        // A token is cut after 64 characters; each piece is a number of its own.
        QTest::newRow("a token of 10,000 digits")
            << QByteArray(10000, '1') + "\r\n"
            << QString("1.11111111111111E63 1.11111111111111E63 1.11111111111111E63") << QString();
        QTest::newRow("a number beyond the double range")
            << QByteArray("1E400 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n")
            << QString("  ") << QString("Floating point overflow.");
        QTest::newRow("a NUL byte between numbers")
            << QByteArray(
                   "4\0"
                   "13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n",
                   50)
            << QString("4 13 300") << QString();
    }
    void hostileContent() {
        QFETCH(QByteArray, content);
        QFETCH(QString, firstRow);
        QFETCH(QString, error);
        writeFile(m->path("odd.txt"), content);
        m->open(m->path("odd.txt"));
        QCOMPARE(firstCells(m->window, 3), firstRow);
        QCOMPARE(m->fake.errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    void tenMegabytesOfRandomBytesOpenWithoutHarm() {
        QByteArray noise(10 * 1024 * 1024, '\0');
        auto* rng = QRandomGenerator::global();
        for (char& c : noise) c = static_cast<char>(rng->generate() & 0xff);
        writeFile(m->path("noise.txt"), noise);
        m->open(m->path("noise.txt"));
        // Random bytes almost surely hold a bad token early; either way the
        // editor is left with at least one row and at most one error box.
        QVERIFY(m->window.model().rowCount() >= 1);
        QVERIFY(m->fake.errors.size() <= 1);
        QCOMPARE(readAll(m->path("noise.txt")).size(), noise.size());  // opening writes nothing
    }

    void aFolderNamedLikeADataFile() {
        QVERIFY(QDir(m->folder()).mkdir("X.txt"));
        m->open(m->path("X.txt"));
        QCOMPARE(m->fake.errors, QStringList{"File access denied."});
        QCOMPARE(m->window.model().rowCount(), 1);
    }

    void anUnreadableFile() {
        if (::geteuid() == 0)
            QSKIP("running as root: file modes do not stop root from reading");
        writeFile(m->path("locked.txt"), kRecord);
        QFile::setPermissions(m->path("locked.txt"), QFileDevice::Permissions());
        m->open(m->path("locked.txt"));
        QCOMPARE(m->fake.errors, QStringList{"File access denied."});
    }

    void chineseFileNamesRoundTrip() {
        const QString name = m->path("YJV-0.6／1kV 4芯铜电缆.txt");
        writeFile(name, kRecord);
        m->open(name);
        QCOMPARE(firstCells(m->window, 3), QString("4 13 300"));
        m->saveAs(m->path("电缆副本.txt"));
        QCOMPARE(m->fake.errors, QStringList());
        QCOMPARE(readAll(m->path("电缆副本.txt")), kRecord);
        QCOMPARE(m->window.windowTitle(), QString("Lumoset 电缆副本.txt"));
    }

    // A pipe named like a data file is refused at once instead of blocking the
    // window until something writes to it (a device would never end).
    void aPipeIsNotADataFile() {
        const QString pipe = m->path("pipe.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        m->open(pipe);
        QCOMPARE(m->fake.errors, QStringList{"File access denied."});
        QCOMPARE(m->window.model().rowCount(), 1);
    }

    // A shared file (mode 666) in a folder the user cannot write (555): Save
    // rewrites it in place. A read-only file there stays as it was.
    void aReadOnlyFolderStillSavesAWritableFile() {
        if (::geteuid() == 0)
            QSKIP("running as root: a read-only folder does not stop root");
        QVERIFY(QDir(m->folder()).mkdir("ro"));
        const QByteArray smaller = "2.5 11 180 20 26 12.1 0.1 24.2 0.2 30 25 0.7 1.2 70\r\n";
        writeFile(m->path("ro/cable.txt"), kRecord + smaller);
        writeFile(m->path("ro/locked.txt"), kRecord);
        const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(QFile::setPermissions(m->path("ro/cable.txt"), rw));
        QVERIFY(QFile::setPermissions(m->path("ro/locked.txt"), QFileDevice::ReadOwner));
        const auto rx = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(m->path("ro"), rx));

        m->open(m->path("ro/cable.txt"));
        m->click("btnSave");  // sorts the two rows
        QCOMPARE(m->fake.errors, QStringList());
        QCOMPARE(readAll(m->path("ro/cable.txt")), smaller + kRecord);

        m->open(m->path("ro/locked.txt"));
        m->click("btnSave");
        QCOMPARE(m->fake.errors, QStringList{"File access denied."});
        QCOMPARE(readAll(m->path("ro/locked.txt")), kRecord);

        QFile::setPermissions(m->path("ro"), rx | QFileDevice::WriteOwner);
        QCOMPARE(QDir(m->path("ro")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"cable.txt", "locked.txt"}));
    }

    void aTargetReplacedByAFolderAfterChoosing() {
        writeFile(m->path("cable.txt"), kRecord);
        m->open(m->path("cable.txt"));
        // Someone swaps the file for a folder between opening and saving.
        QVERIFY(QFile::remove(m->path("cable.txt")));
        QVERIFY(QDir(m->folder()).mkdir("cable.txt"));
        writeFile(m->path("cable.txt/keep.txt"), kRecord);
        m->click("btnSave");
        QCOMPARE(m->fake.errors, QStringList{"File access denied."});
        QCOMPARE(readAll(m->path("cable.txt/keep.txt")), kRecord);
        QCOMPARE(QDir(m->folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(FrmSJKHostileTest)
#include "editorwindow_hostile_test.moc"
