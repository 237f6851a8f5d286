// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OutsideLibrary: calls into the optional outside library (outsidelibraryapi.h), which
// offers a correction-coefficient dialog and a cable-data list dialog. The
// library is looked for only in the program's own folder, by absolute path, so
// a library lying in the current directory or on a search path is never
// picked up. It is loaded anew at each call and never unloaded: its dialogs
// may leave things behind (windows, threads, atexit handlers) that must not
// lose their code.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kelvane {

// The Linux name of the library: the usual lib<name>.so of a shared object, so
// a library built with -o libcorvix.so or linked as -lcorvix has this name.
inline constexpr std::string_view kOutsideLibraryFileName = "libcorvix.so";

// The size of the buffer ShowSJKList receives; a path needs one byte less.
inline constexpr std::size_t kCableListBufferSize = 256;

class OutsideLibrary {
  public:
    explicit OutsideLibrary(const std::filesystem::path& programFolder);

    // The library file looked for: absolute, in the program folder.
    const std::filesystem::path& file() const noexcept { return m_file; }

    // Runs ShowCORVIX(coefficient). Empty when the library or the function is missing.
    std::optional<long double> ShowCORVIX(double coefficient) const;

    // Runs ShowSJKList on a copy of `path` (the bytes of a file name) in a
    // 256-byte buffer. False when it did not run: the library or the function
    // is missing, or the path does not fit the buffer with its terminator (a
    // cut path would name another file).
    bool ShowSJKList(std::string_view path) const;

  private:
    void* function(const char* name) const;

    std::filesystem::path m_file;
};

}  // namespace kelvane
