// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable library the programs list without --lib: the shipped folder LIB
// beside the program and, after it, the user's own folder
// (common::userCableLibrary(), <data home>/kelvane/LIB), where a user adds
// types without root. The shipped types come first, so the start type stays
// the 23rd shipped one whatever a user adds.
//
// A user type is listed as kUserTypePrefix followed by its name: a user's copy
// of a shipped type is an entry of its own, and a name always says which
// folder it loads from. No file name can hold the "/", so no shipped type can
// take such a name; the same name finds the same file in the window, the
// schedule and kelvane-calc (--type, a batch's type column).

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "kelvane/core/libraryscan.h"

namespace kelvane {

inline constexpr std::string_view kUserTypePrefix = "用户/";

struct CableLibrary {
    std::filesystem::path shipped;
    std::filesystem::path user;  // empty: no user library

    // A folder on its own (a library named by --lib, a test's folder) is a
    // library without user types.
    CableLibrary(std::filesystem::path shippedFolder, std::filesystem::path userFolder = {})
        : shipped(std::move(shippedFolder)), user(std::move(userFolder)) {}
};

// One listed type with the folder its file lies in.
struct ListedCableType {
    CableTypeEntry entry;  // entry.type carries the prefix of a user type
    std::filesystem::path folder;
    bool user = false;
};

// The types of both folders, each folder's in the order the file system
// delivers them, the shipped ones first; callers sort within each folder's
// group. A user folder that is missing lists nothing; `userError` tells why a
// user folder that is there could not be read (what was read is listed).
struct LibraryListing {
    std::vector<ListedCableType> shipped;
    std::vector<ListedCableType> user;
    std::error_code userError;
};
LibraryListing listLibraryTypes(const CableLibrary& library, std::error_code& shippedError);

// The data file of the type named `typeName` as listed: a user type's in the
// user folder, any other in the shipped folder (findCableTypeFile()).
std::filesystem::path findLibraryTypeFile(const CableLibrary& library, std::string_view typeName);

}  // namespace kelvane
