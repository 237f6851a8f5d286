// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of 100,000 entries is read off the GUI thread: while the dialog
// lists it, the event loop keeps turning (a timer fires between batches) and
// the list shows the entries read so far; in the end it holds them all, in
// order. Leaving the folder before its listing ends drops the rest.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <string>

#include "qtcommon/filedialog.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/testing/fakeuiservices.h"

using qtcommon::FileDialog;
namespace fs = std::filesystem;

namespace {

constexpr int kEntries = 100000;

bool makeEntries(const fs::path& folder) {
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = (folder / ("cable" + std::to_string(i) + ".txt")).native();
        const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

}  // namespace

class FileDialogListingTest : public QObject {
    Q_OBJECT
    qtcommon::FakeUiServices fake;
    QTemporaryDir m_temp;
    fs::path m_big;

  private slots:
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        m_big = qtcommon::toPath(m_temp.path()) / "big";
        fs::create_directory(m_big);
        QVERIFY(makeEntries(m_big));
    }

    void theEventLoopTurnsWhileAHugeFolderIsListed() {
        qtcommon::FileDialogRequest r;
        r.title = QStringLiteral("选择电缆数据库");
        r.directory = qtcommon::fromPath(m_big);
        r.filter = QStringLiteral("电缆数据库 (*.txt);;所有文件 (*.*)");

        // Counts the timer's turns while the listing runs, and the rows shown
        // at each.
        int turnsWhileListing = 0;
        int partlyShown = 0;
        FileDialog* dialog = nullptr;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!dialog || !dialog->isListing())
                return;
            ++turnsWhileListing;
            const int rows = dialog->findChild<QTreeView*>()->model()->rowCount();
            if (rows > 0 && rows < kEntries)
                ++partlyShown;
        });
        ticker.start();
        FileDialog d(nullptr, r, FileDialog::Mode::Open);
        dialog = &d;
        d.show();
        QVERIFY(d.isListing());
        QVERIFY(QTest::qWaitFor([&] { return !d.isListing(); }, 300000));
        ticker.stop();

        QVERIFY2(turnsWhileListing > 1, qPrintable(QString::number(turnsWhileListing)));
        QVERIFY2(partlyShown > 0, qPrintable(QString::number(partlyShown)));
        const QAbstractItemModel* model = d.findChild<QTreeView*>()->model();
        QCOMPARE(model->rowCount(), kEntries);
        // In the order of numbers, as people count.
        for (const int row : {0, 1, 9, 10, 99999})
            QCOMPARE(model->index(row, 0).data().toString(),
                     QStringLiteral("cable%1.txt").arg(row));
    }

    // Going elsewhere while the huge folder is read: the new folder's entries
    // alone are listed.
    void leavingDropsTheRest() {
        const fs::path small = qtcommon::toPath(m_temp.path()) / "small";
        fs::create_directory(small);
        ::close(::open((small / "one.txt").c_str(), O_CREAT | O_WRONLY, 0644));
        qtcommon::FileDialogRequest r;
        r.title = QStringLiteral("选择电缆数据库");
        r.directory = qtcommon::fromPath(m_big);
        r.filter = QStringLiteral("所有文件 (*.*)");
        FileDialog d(nullptr, r, FileDialog::Mode::Open);
        d.show();
        QVERIFY(QTest::qWaitFor([&] { return d.findChild<QTreeView*>()->model()->rowCount() > 0; },
                                300000));
        d.setFolder(small);
        QVERIFY(QTest::qWaitFor([&] { return !d.isListing(); }, 300000));
        QTest::qWait(50);  // anything still coming from the old listing would come now
        const QAbstractItemModel* model = d.findChild<QTreeView*>()->model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("one.txt"));
    }
};

QTEST_MAIN(FileDialogListingTest)
#include "filedialog_listing_test.moc"
