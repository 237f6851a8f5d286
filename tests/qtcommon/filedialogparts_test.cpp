// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's parts that need no window: its sizes in Chinese units, the
// drives it finds among the system's mounts, its file-type patterns and the
// completions of a typed path.
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "qtcommon/filesize.h"
#include "qtcommon/folderlister.h"
#include "qtcommon/pathcompletion.h"
#include "qtcommon/places.h"
#include "qtcommon/qstrings.h"

namespace fs = std::filesystem;

class FileDialogPartsTest : public QObject {
    Q_OBJECT
  private slots:
    // One style for every size: whole bytes below 1 KB, then one decimal in
    // KB, MB or GB (1 KB = 1024 字节); a size that rounds up to 1024 of a
    // unit is shown in the next one.
    void sizesInChineseUnits_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << QStringLiteral("0 字节");
        QTest::newRow("below 1 KB") << qint64(1023) << QStringLiteral("1,023 字节");
        QTest::newRow("1 KB") << qint64(1024) << QStringLiteral("1.0 KB");
        QTest::newRow("1.5 KB") << qint64(1536) << QStringLiteral("1.5 KB");
        QTest::newRow("rounds up to a MB") << qint64(1048575) << QStringLiteral("1.0 MB");
        QTest::newRow("23.4 MB") << qint64(24536678) << QStringLiteral("23.4 MB");
        QTest::newRow("5 GB") << qint64(5) * 1024 * 1024 * 1024 << QStringLiteral("5.0 GB");
        QTest::newRow("stays in GB")
            << qint64(3) * 1024 * 1024 * 1024 * 1024 << QStringLiteral("3072.0 GB");
    }
    void sizesInChineseUnits() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(qtcommon::fileSizeText(bytes), text);
    }

    // The drives among the mounts: those under /media, /run/media and /mnt,
    // with a blank in a name read back from its escape; the system's own
    // mounts are left out.
    void userDrivesFromTheMounts() {
        const std::string mounts =
            "/dev/sda1 / ext4 rw,relatime 0 0\n"
            "proc /proc proc rw 0 0\n"
            "/dev/sda2 /boot ext4 rw 0 0\n"
            "/dev/sdb1 /media/wang/U\\040盘 vfat rw 0 0\n"
            "/dev/sdc1 /run/media/wang/资料 ntfs rw 0 0\n"
            "//server/share /mnt/share cifs rw 0 0\n"
            "tmpfs /mnt tmpfs rw 0 0\n"
            "/dev/sdd1 /mediaX/other ext4 rw 0 0\n";
        const std::vector<fs::path> drives = qtcommon::userMountPoints(mounts);
        QCOMPARE(drives,
                 (std::vector<fs::path>{"/media/wang/U 盘", "/run/media/wang/资料", "/mnt/share"}));
    }

    // The places: the desktop's that exist, each group once per folder, the
    // program's folders and the recent ones, newest first.
    void placesOfEveryGroup() {
        QTemporaryDir temp;
        const fs::path top = qtcommon::toPath(temp.path());
        for (const char* folder :
             {"home/Desktop", "lib/LIB", "recent/一", "recent/二", "media/U盘", "media/backup"})
            fs::create_directories(top / folder);
        qtcommon::PlaceSources sources;
        sources.home = top / "home";
        sources.desktop = top / "home/Desktop";
        sources.documents = top / "home/Documents";  // not there
        sources.mounts = "/dev/sdb1 /media/wang/gone vfat rw 0 0\n";
        sources.mountRoots = {top / "media", top / "none"};
        sources.programFolders = {qtcommon::fromPath(top / "lib/LIB")};
        sources.recentFolders = {
            qtcommon::fromPath(top / "recent/二"), qtcommon::fromPath(top / "recent/一"),
            qtcommon::fromPath(top / "recent/二"), qtcommon::fromPath(top / "gone")};
        QStringList seen;
        for (const qtcommon::Place& p : qtcommon::places(sources))
            seen << qtcommon::placeGroupText(p.group) + ": " + p.text;
        QCOMPARE(seen, QStringList({"位置: 主文件夹", "位置: 桌面", "位置: 文件系统", "设备: U盘",
                                    "设备: backup", "程序的文件夹: lib/LIB", "最近使用: 二",
                                    "最近使用: 一"}));
    }

    // "*.*" and "*" match every name, also one without a dot; other patterns
    // match their extension in any case.
    void patternsMatchAsTheFiltersSay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<bool>("matches");
        QTest::newRow("*.* and no dot") << "README" << QStringList{"*.*"} << true;
        QTest::newRow("*.* and a dot") << "a.txt" << QStringList{"*.*"} << true;
        QTest::newRow("* and no dot") << "README" << QStringList{"*"} << true;
        QTest::newRow("*.txt in capitals") << "A.TXT" << QStringList{"*.txt"} << true;
        QTest::newRow("*.txt and .csv") << "a.csv" << QStringList{"*.txt"} << false;
        QTest::newRow("second pattern") << "a.csv" << QStringList{"*.txt", "*.csv"} << true;
    }
    void patternsMatchAsTheFiltersSay() {
        QFETCH(QString, name);
        QFETCH(QStringList, patterns);
        QFETCH(bool, matches);
        QCOMPARE(qtcommon::matchesPatterns(name, patterns), matches);
    }

    // A typed path is completed from the folder it leads into: names as they
    // read (a GBK one too), folders with a "/", the typed folder part kept.
    void typedPathsComplete() {
        QTemporaryDir temp;
        const fs::path top = qtcommon::toPath(temp.path());
        fs::create_directories(top / "cables");
        fs::create_directories(top / "\xD7\xCA\xC1\xCF");  // 资料 in GBK
        std::ofstream(top / "cable list.txt") << "x";
        std::ofstream(top / ".cache") << "x";
        QCOMPARE(qtcommon::pathCompletions(QStringLiteral("sub/Ca"), top, false),
                 QStringList({"sub/cable list.txt", "sub/cables/"}));
        QCOMPARE(qtcommon::pathCompletions(QStringLiteral("资"), top, false),
                 QStringList({"资料/"}));
        QCOMPARE(qtcommon::pathCompletions(QStringLiteral("."), top, false),
                 QStringList({".cache"}));
        QCOMPARE(qtcommon::pathCompletions(QStringLiteral("x"), top, false), QStringList());
        fs::remove_all(top);
    }
};

QTEST_GUILESS_MAIN(FileDialogPartsTest)
#include "filedialogparts_test.moc"
