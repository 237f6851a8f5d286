// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/userfolders.h"

#include <cstdlib>

namespace common {
namespace fs = std::filesystem;

namespace {

// $variable when it holds an absolute path, else $HOME/fallback.
fs::path baseDirectory(const char* variable, const char* fallback) {
    // Only a value starting with '/' is taken; an empty or relative value falls through to HOME.
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return fs::path(value);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / fallback;
    // An empty path, so callers can test empty() instead of getting a relative path.
    return {};
}

}  // namespace

fs::path dataHome() {
    return baseDirectory("XDG_DATA_HOME", ".local/share");
}

fs::path configHome() {
    return baseDirectory("XDG_CONFIG_HOME", ".config");
}

fs::path userCableLibrary() {
    const fs::path home = dataHome();
    // An empty data home stays empty rather than becoming the relative "kelvane/LIB", which would
    // resolve against the working directory.
    return home.empty() ? home : home / "kelvane" / "LIB";
}

}  // namespace common
