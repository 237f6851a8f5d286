// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long work on a large grid tells how far it has come: `done` of `total`
// (rows, bytes, whatever the work counts). The work calls it now and then,
// never for every row; an empty function is not called. The caller may throw
// from it to stop the work.

#include <cstddef>
#include <functional>

namespace lumoset {

using Progress = std::function<void(std::size_t done, std::size_t total)>;

// Rows between two reports.
inline constexpr std::size_t kRowsPerReport = 16384;

inline void report(const Progress& progress, std::size_t done, std::size_t total) {
    if (progress)
        progress(done, total);
}

}  // namespace lumoset
