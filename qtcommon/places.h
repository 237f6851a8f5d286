// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places the file dialog offers beside its list: the desktop's own (主文件夹,
// 桌面, 文档, the root), the mounted drives, then the program's folders and
// the folders used recently. Only folders that exist are offered.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qtcommon {

struct Place {
    enum class Group { Desktop, Drives, Program, Recent };
    Group group = Group::Desktop;
    QString text;  // as the list shows it
    std::filesystem::path path;
};

// The groups' headings in the list.
QString placeGroupText(Place::Group group);

// The mount points in `mounts` (the text of /proc/self/mounts) where the
// user's drives are mounted: under /media, /run/media and /mnt. Escaped
// characters ("\040" for a blank) are read back.
std::vector<std::filesystem::path> userMountPoints(std::string_view mounts);

struct PlaceSources {
    std::filesystem::path home;
    std::filesystem::path desktop;
    std::filesystem::path documents;
    std::string mounts;  // the text of /proc/self/mounts
    // Folders whose sub-folders are drives (/media/$USER, /run/media/$USER, /mnt).
    std::vector<std::filesystem::path> mountRoots;
    QStringList programFolders;  // as toPath() reads them
    QStringList recentFolders;   // as toPath() reads them, newest first
};

// What the running system gives.
PlaceSources systemPlaceSources(const QStringList& programFolders,
                                const QStringList& recentFolders);

// The places, group by group, each folder once per group.
std::vector<Place> places(const PlaceSources& sources);

}  // namespace qtcommon
