// SPDX-License-Identifier: GPL-3.0-or-later
// qtcommon_file_dialog_grab: pictures of the file dialog as a user sees it, for
// a person to check and for the README (not a test). It makes a home folder
// of its own (桌面, 文档, work folders, hidden entries, a GBK name, the
// program's cable library) and takes the open dialog there with its places,
// then with its hidden entries shown.
//
//     qtcommon_file_dialog_grab <output folder>
//
// Writes filedialog.png and filedialog-hidden.png.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "qtcommon/filedialog.h"
#include "qtcommon/qstrings.h"

namespace fs = std::filesystem;

namespace {

void file(const fs::path& path, std::size_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, ' ');
}

bool save(const QPixmap& picture, const QString& path) {
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: qtcommon_file_dialog_grab <output folder>\n");
        return 2;
    }
    QTemporaryDir temp;
    const fs::path home = qtcommon::toPath(temp.path()) / "wang";
    const fs::path lib = home / ".local/share/kelvane/LIB";
    for (const char* folder :
         {"桌面", "文档/电缆库", "工程/某小区配电", "工程/厂房改造", ".config"})
        fs::create_directories(home / folder);
    std::ofstream(home / ".config/user-dirs.dirs")
        << "XDG_DESKTOP_DIR=\"$HOME/桌面\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    file(home / "YJV-0.6-1kV.txt", 2860);
    file(home / "BV-450-750V.txt", 1536);
    file(home / "\xB5\xE7\xC0\xC2\xBF\xE2.txt", 4210);  // 电缆库.txt in GBK
    file(home / "计算结果.txt", 18733);
    file(home / "AP1.csv", 1290);
    file(home / ".bash_history", 912);
    file(home / ".profile", 807);
    file(lib / "VV-1kV.txt", 2400);
    qputenv("HOME", QFile::encodeName(qtcommon::fromPath(home)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(qtcommon::fromPath(home / ".config")));

    QApplication app(argc, argv);
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);

    qtcommon::FileDialogRequest r;
    r.title = QStringLiteral("选择电缆数据库");
    r.directory = qtcommon::fromPath(home);
    r.filter = QStringLiteral("电缆数据库 (*.txt);;所有文件 (*.*)");
    r.defaultSuffix = QStringLiteral("txt");
    r.places = {qtcommon::fromPath(lib)};
    r.recentFolders = {qtcommon::fromPath(home / "工程/某小区配电"),
                       qtcommon::fromPath(home / "文档/电缆库")};
    bool readOnly = false;
    r.readOnly = &readOnly;
    qtcommon::FileDialog dialog(nullptr, r, qtcommon::FileDialog::Mode::Open);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const auto listed = [&] { return QTest::qWaitFor([&] { return !dialog.isListing(); }); };
    bool ok = listed();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("fileList"));
    list->setCurrentIndex(list->model()->index(3, 0));
    QTest::qWait(200);
    ok = save(dialog.grab(), out + "/filedialog.png") && ok;

    dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(1);
    ok = listed() && ok;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_H, Qt::ControlModifier);
    ok = listed() && ok;
    QTest::qWait(200);
    ok = save(dialog.grab(), out + "/filedialog-hidden.png") && ok;
    fs::remove_all(home);  // QTemporaryDir cannot remove the GBK name
    return ok ? 0 : 1;
}
