// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/outsidelibrary.h"

#include <dlfcn.h>

#include <array>
#include <cstring>

#include "kelvane/app/outsidelibraryapi.h"

namespace kelvane {

OutsideLibrary::OutsideLibrary(const std::filesystem::path& programFolder)
    : m_file(std::filesystem::absolute(programFolder) / kOutsideLibraryFileName) {}

void* OutsideLibrary::function(const char* name) const {
    // A path with a slash is opened as it stands; dlopen searches nothing.
    void* library = dlopen(m_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return nullptr;
    }
    // Deliberately never closed (see the header).
    return dlsym(library, name);
}

std::optional<long double> OutsideLibrary::ShowCORVIX(double coefficient) const {
    using Function = decltype(&::ShowCORVIX);
    auto* show = reinterpret_cast<Function>(function("ShowCORVIX"));
    if (!show) {
        return std::nullopt;
    }
    return show(coefficient);
}

bool OutsideLibrary::ShowSJKList(std::string_view path) const {
    std::array<char, kCableListBufferSize> buffer{};
    if (path.size() >= buffer.size()) {
        return false;
    }
    using Function = decltype(&::ShowSJKList);
    auto* show = reinterpret_cast<Function>(function("ShowSJKList"));
    if (!show) {
        return false;
    }
    std::memcpy(buffer.data(), path.data(), path.size());
    show(buffer.data());
    return true;
}

}  // namespace kelvane
