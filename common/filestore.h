#pragma once
// The disk side of every reader and writer: whole-file reads, safe replacement
// and appends. Errors come out as the mapped RuntimeError texts.

#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// Reads the whole file. A folder, device or pipe in place of the file is
// "File access denied".
std::string readFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes`: writes a temporary file in the same folder,
// flushes it to disk and renames it over the target, so a failed write leaves
// any earlier file untouched. The temporary file is removed on failure. The new
// file keeps the mode of the one it replaces; through a symbolic link the linked
// file is replaced; a device or pipe is written in place.
void replaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Appends `bytes` to the file, creating it when it does not exist.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace common
