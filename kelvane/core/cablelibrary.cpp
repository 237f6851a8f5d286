// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cablelibrary.h"

namespace kelvane {
namespace fs = std::filesystem;

namespace {

std::vector<ListedCableType> typesIn(const fs::path& folder, bool user, std::error_code& ec) {
    std::vector<ListedCableType> types;
    for (CableTypeEntry& entry : scanCableTypes(folder, kCableFileMask, ec)) {
        if (user)
            entry.type.insert(0, kUserTypePrefix);
        types.push_back({std::move(entry), folder, user});
    }
    return types;
}

}  // namespace

LibraryListing listLibraryTypes(const CableLibrary& library, std::error_code& shippedError) {
    LibraryListing listing;
    listing.shipped = typesIn(library.shipped, false, shippedError);
    std::error_code ec;
    if (!library.user.empty() && fs::exists(library.user, ec)) {
        listing.user = typesIn(library.user, true, listing.userError);
    }
    return listing;
}

fs::path findLibraryTypeFile(const CableLibrary& library, std::string_view typeName) {
    if (!library.user.empty() && typeName.starts_with(kUserTypePrefix))
        return findCableTypeFile(library.user, typeName.substr(kUserTypePrefix.size()));
    return findCableTypeFile(library.shipped, typeName);
}

}  // namespace kelvane
