// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/libraryplaces.h"

#include <filesystem>
#include <system_error>

#include "common/userfolders.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {

QStringList cableLibraryPlaces(const QString& shippedFolder) {
    QStringList places;
    std::error_code ec;
    std::filesystem::path shipped = toPath(shippedFolder).lexically_normal();
    if (!shipped.has_filename())  // "…/LIB/"
        shipped = shipped.parent_path();
    if (std::filesystem::is_directory(shipped, ec))
        places << fromPath(shipped);
    const std::filesystem::path user = common::userCableLibrary();
    if (!user.empty()) {
        std::filesystem::create_directories(user, ec);
        if (std::filesystem::is_directory(user, ec))
            places << fromPath(user);
    }
    return places;
}

}  // namespace qtcommon
