#pragma once
// Listing Kelvane's cable library: every entry of the folder LIB whose name
// matches "*.txt" is one cable type, named after the file without its extension.
// Loading a type is kelvane/core's cable type loader.
//
// Libraries are copied from file systems that ignore case, so the mask ignores
// the case of ASCII letters ("*.txt" matches A.TXT); Chinese names have no case.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// True when `name` matches the wildcard `mask` ("*" any run, "?" one byte),
// ignoring the case of ASCII letters.
bool matchesMask(std::string_view name, std::string_view mask) noexcept;

// The cable type a file name stands for: the name without its extension (the
// part from the last "." on). "a.b.txt" -> "a.b"; a name without a dot stays whole.
std::string cableTypeName(std::string_view fileName);

// The types of every entry in `folder` whose name matches `mask`, whatever the
// entry is (hidden files and sub-folders too), in the order the file system
// delivers them. A missing or unreadable folder lists nothing.
std::vector<std::string> scanCableTypes(const std::filesystem::path& folder, std::string_view mask);

// The message shown when the scan finds nothing: "没有*.txt ?" for "*.txt".
std::string noCableFilesMessage(std::string_view mask);

}  // namespace kelvane
