// Lumoset against files from colleagues, e-mail and USB sticks: odd names, odd
// targets and odd content never crash the editor, always show the error the
// user knows, and never destroy a file that was there before.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "lumoset/application.h"
#include "lumoset/cablegridmodel.h"
#include "lumoset/frmsjk.h"
#include "qtcommon/testing/fakeuiservices.h"

using lumoset::TfrmSJK;
using qtcommon::FakeUiServices;

namespace {

// One complete record of fourteen numbers ending in CRLF; it serves as file content and as the
// expected bytes after a round trip through open and save.
const QByteArray kRecord = "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";

// Writes the bytes raw, so the test controls every byte, including NULs and line ends. A failed
// QVERIFY here returns only from this helper: the test is marked failed, but the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns "<missing>" when the file cannot be opened, so a removed file never compares equal to an
// expected empty content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Joins the first `count` cells of row 0 with single blanks. Empty cells still count, so three
// empty cells give two blanks, which the overflow case expects.
QString firstCells(const TfrmSJK& window, int count) {
    QStringList cells;
    for (int c = 0; c < count; ++c) cells << window.model().text(0, c);
    return cells.join(QLatin1Char(' '));
}

}  // namespace

// Each test gets a fresh temporary folder, fake UI services and window from init(). cleanup()
// destroys them in the reverse order.
class FrmSJKHostileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Created before the window in init() and destroyed after it in cleanup(), so the fake
    // outlives the window.
    std::unique_ptr<FakeUiServices> m_fake;
    std::unique_ptr<TfrmSJK> m_window;

    // Every file a test touches lives in the temporary folder, which is removed with it in
    // cleanup().
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // QVERIFY2 reports the missing object name. Inside this void helper, a failure returns only
    // from here.
    void click(const char* name) {
        auto* button = m_window->findChild<QPushButton*>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Queues the fake's answer first, because the click runs the open dialog at once and takes the
    // answer from the queue.
    void open(const QString& file) {
        m_fake->openFileAnswers.push_back(file);
        click("btnOpen");
    }
    // Same order as open(): the answer is queued before the Save As button asks for it.
    void saveAs(const QString& file) {
        m_fake->saveFileAnswers.push_back(file);
        click("btnSaveAs");
    }

  private slots:
    // Runs once for the whole test run, before the first init().
    void initTestCase() { lumoset::setUpApplication(); }
    // The window is shown but not waited on for activation; these tests type no keys, so keyboard
    // focus does not matter.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_fake = std::make_unique<FakeUiServices>();
        m_window = std::make_unique<TfrmSJK>();
        m_window->show();
    }
    // Reverse of the creation order, so the window goes before the services and the folder it may
    // use.
    void cleanup() {
        m_window.reset();
        m_fake.reset();
        m_dir.reset();
    }

    // Columns: the raw file content, the expected first three cells of row 0, and the text of the
    // expected error box (empty means none).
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
        // 1E400 is larger than the largest double (about 1.8E308). The open reports an overflow
        // and leaves row 0 with empty cells, so its three joined cells are two blanks.
        QTest::newRow("a number beyond the double range")
            << QByteArray("1E400 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n")
            << QString("  ") << QString("Floating point overflow.");
        // The explicit length 50 keeps the embedded NUL and everything after it: "4\0" is two
        // bytes, and the rest of the line is 48. The expected "4 13 300" shows the NUL splits the
        // two numbers like a blank.
        QTest::newRow("a NUL byte between numbers")
            << QByteArray(
                   "4\0"
                   "13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n",
                   50)
            << QString("4 13 300") << QString();
    }
    // Each case writes odd.txt into the temporary folder and opens it through the Open button.
    void hostileContent() {
        QFETCH(QByteArray, content);
        QFETCH(QString, firstRow);
        QFETCH(QString, error);
        writeFile(path("odd.txt"), content);
        open(path("odd.txt"));
        // Only the first three cells are compared. This is enough to tell a read record from an
        // empty row.
        QCOMPARE(firstCells(*m_window, 3), firstRow);
        QCOMPARE(m_fake->errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    // 10 MiB of random bytes, so each run sees different content.
    void tenMegabytesOfRandomBytesOpenWithoutHarm() {
        QByteArray noise(10 * 1024 * 1024, '\0');
        auto* rng = QRandomGenerator::global();
        // Keeps the low 8 bits of each 32-bit random value, one byte per char.
        for (char& c : noise) c = static_cast<char>(rng->generate() & 0xff);
        writeFile(path("noise.txt"), noise);
        open(path("noise.txt"));
        // Random bytes almost surely hold a bad token early; either way the
        // editor is left with at least one row and at most one error box.
        QVERIFY(m_window->model().rowCount() >= 1);
        // The open may stop at a bad token, but it must not raise more than one error box.
        QVERIFY(m_fake->errors.size() <= 1);
        QCOMPARE(readAll(path("noise.txt")).size(), noise.size());  // opening writes nothing
    }

    // A folder whose name ends in .txt looks like a data file by name but cannot be read as one.
    void aFolderNamedLikeADataFile() {
        QVERIFY(QDir(m_dir->path()).mkdir("X.txt"));
        open(path("X.txt"));
        QCOMPARE(m_fake->errors, QStringList{"File access denied."});
        // The grid is left with a single row after the refused open.
        QCOMPARE(m_window->model().rowCount(), 1);
    }

    void anUnreadableFile() {
        // File mode bits do not stop root from reading, so the expected error cannot appear.
        if (::geteuid() == 0)
            QSKIP("running as root: file modes do not stop root from reading");
        writeFile(path("locked.txt"), kRecord);
        // An empty permission set clears the read, write and execute bits for owner, group and
        // others.
        QFile::setPermissions(path("locked.txt"), QFileDevice::Permissions());
        open(path("locked.txt"));
        QCOMPARE(m_fake->errors, QStringList{"File access denied."});
    }

    // The name holds a full-width slash and Chinese characters. The open, the Save As and the
    // caption must all carry them unchanged.
    void chineseFileNamesRoundTrip() {
        const QString name = path("YJV-0.6／1kV 4芯铜电缆.txt");
        writeFile(name, kRecord);
        open(name);
        QCOMPARE(firstCells(*m_window, 3), QString("4 13 300"));
        saveAs(path("电缆副本.txt"));
        QCOMPARE(m_fake->errors, QStringList());
        QCOMPARE(readAll(path("电缆副本.txt")), kRecord);
        QCOMPARE(m_window->windowTitle(), QString("Lumoset 电缆副本.txt"));
    }

    // A device named as a data file is refused, not read forever.
    void aDeviceIsNotADataFile() {
        // Skipped where /dev/zero does not exist.
        if (!QFile::exists("/dev/zero"))
            QSKIP("no /dev/zero here");
        // /dev/zero yields zero bytes without end. The expected error and single row show that the
        // open refuses it instead of reading.
        open("/dev/zero");
        QCOMPARE(m_fake->errors, QStringList{"File access denied."});
        QCOMPARE(m_window->model().rowCount(), 1);
    }

    // The save runs after the folder becomes read-only, so the editor cannot create or replace any
    // file in it.
    void aReadOnlyFolderKeepsTheEarlierFile() {
        if (::geteuid() == 0)
            QSKIP("running as root: a read-only folder does not stop root");
        QVERIFY(QDir(m_dir->path()).mkdir("ro"));
        writeFile(path("ro/cable.txt"), kRecord);
        open(path("ro/cable.txt"));
        // Owner read and execute only: cable.txt can still be listed and read, but nothing can be
        // created, renamed or removed inside.
        QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        click("btnSave");
        // The failed save reports access denied.
        QCOMPARE(m_fake->errors, QStringList{"File access denied."});
        // Write permission comes back before the read-back, so that cleanup() can remove the
        // folder.
        QFile::setPermissions(
            path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The file opened earlier still holds its original bytes.
        QCOMPARE(readAll(path("ro/cable.txt")), kRecord);
    }

    // The path chosen at open time is a folder by save time, so the save has to fail without
    // touching what is inside it.
    void aTargetReplacedByAFolderAfterChoosing() {
        writeFile(path("cable.txt"), kRecord);
        open(path("cable.txt"));
        // Someone swaps the file for a folder between opening and saving.
        QVERIFY(QFile::remove(path("cable.txt")));
        // Re-created as a folder under the same name, holding a file that must survive.
        QVERIFY(QDir(m_dir->path()).mkdir("cable.txt"));
        writeFile(path("cable.txt/keep.txt"), kRecord);
        click("btnSave");
        QCOMPARE(m_fake->errors, QStringList{"File access denied."});
        QCOMPARE(readAll(path("cable.txt/keep.txt")), kRecord);
        // Files and hidden files only: the folder cable.txt is not listed. An empty list means the
        // save left no file, hidden or temporary, beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// QTEST_MAIN creates the application and runs each private slot. Because the Q_OBJECT class is
// defined in this .cpp, its moc output is included at the end.
QTEST_MAIN(FrmSJKHostileTest)
#include "frmsjk_hostile_test.moc"
