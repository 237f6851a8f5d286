// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/places.h"

#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "qtcommon/folderentry.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace fs = std::filesystem;

namespace {

// False for an empty path and for any path whose status cannot be read.
bool isFolder(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// A field of /proc/self/mounts with its octal escapes ("\040") read back.
std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape needs three characters after the backslash, all octal digits; otherwise the
        // backslash is copied as it is. For "a\040b" the digits "040" give 32, a blank, and `i +=
        // 3` skips them.
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Compares whole components, so "/media/usb" is under "/media" but "/mediax" is not, and a folder
// is never under itself.
bool under(const fs::path& path, const fs::path& folder) {
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end() && path != folder;
}

// The name is taken from the path's bytes, so a name that is not UTF-8 still shows as readable
// text.
QString lastName(const fs::path& path) {
    return shownName(path.filename().native());
}

}  // namespace

QString placeGroupText(Place::Group group) {
    switch (group) {
        case Place::Group::Desktop:
            return QStringLiteral("位置");
        case Place::Group::Drives:
            return QStringLiteral("设备");
        case Place::Group::Program:
            return QStringLiteral("程序的文件夹");
        case Place::Group::Recent:
            return QStringLiteral("最近使用");
    }
    // Reached only for a value outside the four groups.
    return {};
}

// Only the first two blank-separated fields of a line are read; a line with fewer is skipped.
// Points must lie strictly below a root, so "/mnt" itself is never listed.
std::vector<fs::path> userMountPoints(std::string_view mounts) {
    std::vector<fs::path> points;
    std::istringstream lines{std::string(mounts)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point;
        if (!(fields >> device >> point))
            continue;
        const fs::path path = unescaped(point);
        if (under(path, "/media") || under(path, "/run/media") || under(path, "/mnt"))
            points.push_back(path);
    }
    return points;
}

PlaceSources systemPlaceSources(const QStringList& programFolders,
                                const QStringList& recentFolders) {
    PlaceSources s;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the root folder.
    s.home = home && *home ? fs::path(home) : fs::path("/");
    s.desktop = toPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    s.documents = toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    std::ifstream file("/proc/self/mounts");
    // A mounts file that cannot be opened leaves the text empty, which yields no drives from it.
    s.mounts.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const char* user = std::getenv("USER");
    // Without USER only /mnt is searched; the assignment replaces any roots, then /mnt is always
    // appended.
    if (user && *user)
        s.mountRoots = {fs::path("/media") / user, fs::path("/run/media") / user};
    s.mountRoots.push_back("/mnt");
    s.programFolders = programFolders;
    s.recentFolders = recentFolders;
    return s;
}

std::vector<Place> places(const PlaceSources& s) {
    std::vector<Place> list;
    // Drops anything that is not an existing folder and keeps the lexically normal form.
    // Duplicates are checked within one group only, so one folder may appear both as a drive and
    // as a recent folder.
    const auto add = [&](Place::Group group, const QString& text, const fs::path& path) {
        if (!isFolder(path))
            return;
        const fs::path normal = path.lexically_normal();
        const bool twice = std::any_of(list.begin(), list.end(), [&](const Place& p) {
            return p.group == group && p.path == normal;
        });
        if (!twice)
            list.push_back({group, text, normal});
    };
    add(Place::Group::Desktop, QStringLiteral("主文件夹"), s.home);
    // Skipped when they are the home folder, which is already listed as 主文件夹.
    if (s.desktop != s.home)
        add(Place::Group::Desktop, QStringLiteral("桌面"), s.desktop);
    if (s.documents != s.home)
        add(Place::Group::Desktop, QStringLiteral("文档"), s.documents);
    add(Place::Group::Desktop, QStringLiteral("文件系统"), "/");

    // Mount-table points come first, in file order, then each root's folders sorted; a drive found
    // both ways is listed once, since add() drops the repeat.
    std::vector<fs::path> drives = userMountPoints(s.mounts);
    // Folders in the usual mount points count too: a drive mounted there by
    // the desktop may be out of this process's mount namespace.
    for (const fs::path& root : s.mountRoots) {
        std::error_code ec;
        std::vector<fs::path> found;
        for (fs::directory_iterator it(root, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            if (isFolder(it->path()))
                found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        drives.insert(drives.end(), found.begin(), found.end());
    }
    for (const fs::path& drive : drives) add(Place::Group::Drives, lastName(drive), drive);

    // A program's folders are mostly named alike (LIB): the folder above tells
    // them apart.
    for (const QString& folder : s.programFolders) {
        // For "/opt/kel/LIB" the text is "kel/LIB". For "/LIB" the parent is the root, whose file
        // name is empty, so the whole path is shown instead.
        const fs::path path = toPath(folder).lexically_normal();
        const fs::path above = path.parent_path().filename();
        add(Place::Group::Program,
            above.empty() ? fileNameText(folder)
                          : lastName(path.parent_path()) + QLatin1Char('/') + lastName(path),
            path);
    }
    for (const QString& folder : s.recentFolders) {
        const fs::path path = toPath(folder);
        // The root has an empty file name, so it is shown as "/".
        add(Place::Group::Recent, path == path.root_path() ? QStringLiteral("/") : lastName(path),
            path);
    }
    return list;
}

}  // namespace qtcommon
