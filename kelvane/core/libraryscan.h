// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kelvane's cable library, the folder LIB: every entry whose name matches
// "*.txt" is one cable type, named after the file without its extension; the
// type's data file is found again by that name. The window and kelvane-calc
// both list and find types here, each in the order its users expect (the
// window in the user's locale order, kelvane-calc in byte order).
//
// Libraries are copied from file systems that ignore case, so names are matched
// ignoring the case of ASCII letters ("*.txt" matches A.TXT, the type "a" finds
// A.txt); Chinese names have no case.
//
// Libraries unpacked from Windows archives keep their names in GBK bytes. A
// type is listed under the text its name is shown as (common::fileNameText),
// and each listed entry keeps the bytes of its file and is loaded by them, so
// two entries that are shown alike each load their own file.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kelvane {

// The pattern the library is scanned with.
inline constexpr std::string_view kCableFileMask = "*.txt";

// True when the two names are equal but for the case of ASCII letters.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

// True when `name` matches the wildcard `mask` ("*" any run, "?" one byte),
// ignoring the case of ASCII letters.
bool matchesMask(std::string_view name, std::string_view mask) noexcept;

// The cable type a file name stands for: the name without its extension (the
// part from the last "." on). "a.b.txt" -> "a.b"; a name without a dot stays whole.
std::string cableTypeName(std::string_view fileName);

// One entry of the library as it is listed.
struct CableTypeEntry {
    std::string type;      // the cable type as shown (UTF-8), what --type takes
    std::string fileName;  // the entry's name as the file system holds it
    bool operator==(const CableTypeEntry&) const = default;
};

// Every entry in `folder` whose name matches `mask`, whatever the entry is
// (hidden files and sub-folders too), in the order the file system delivers
// them. A folder that cannot be read lists what was read before the failure,
// and `ec` tells why.
std::vector<CableTypeEntry> scanCableTypes(const std::filesystem::path& folder,
                                           std::string_view mask, std::error_code& ec);

// The same, for the window: a missing or unreadable folder lists nothing.
std::vector<CableTypeEntry> scanCableTypes(const std::filesystem::path& folder,
                                           std::string_view mask);

// The message shown when the scan finds nothing: "没有*.txt ?" for "*.txt".
std::string noCableFilesMessage(std::string_view mask);

// The data file of cable type `typeName` in the library folder: typeName +
// ".TXT", matched ignoring case, so a type listed from "x.txt" is found. The
// name is matched as the file system holds it and as it is shown, so the type
// a GBK name is listed as finds that file. Among several matches the exact name
// wins, then a name held as asked before one that is only shown so, a name
// whose type part is spelt exactly as `typeName` before one that differs in
// case, and then the first in name order. When nothing matches the exact name
// is returned, and opening it reports why.
std::filesystem::path findCableTypeFile(const std::filesystem::path& libDir,
                                        std::string_view typeName);

// The data file of the listed entry named `fileName`: that entry, or, when it
// has gone since the scan, the file of its type as findCableTypeFile() finds
// it, so a file renamed in the case of its letters is still found.
std::filesystem::path listedCableTypeFile(const std::filesystem::path& libDir,
                                          std::string_view fileName);

}  // namespace kelvane
