// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order the editor's sort puts rows in.
//
// The sort is defined as an exchange sort: for each row b from the first, every
// later row d in turn is compared with row b and the two are exchanged when b's
// section is greater. Rows with different sections simply end up ascending, but
// rows with equal sections come out in an order that depends on where the
// smaller rows stood, and users who keep two variants of one section rely on
// that order staying as it always was. This unit computes exactly that order
// without the quadratic number of comparisons, so large files sort at once.

#include <cstddef>
#include <cstdint>
#include <span>

#include "lumoset/core/largeblock.h"
#include "progress.h"

namespace lumoset {

// A row number in an order of rows: a grid has fewer than 2^32 rows.
using RowNumber = std::uint32_t;
// An order of rows: entry i is the row that goes to place i.
using RowOrder = LargeVector<RowNumber>;

// Keys with at most this many different values are counted out by rank
// rather than sorted by their bits (docs/lumoset-sort.md).
inline constexpr std::size_t kMostKeysByRank = 256;

// The row order after the exchange sort of `keys`: result[i] is the index in
// `keys` of the row that ends at position i. O(n log n) whatever the keys.
RowOrder exchangeSortOrder(std::span<const long double> keys, const Progress& progress = {});
// The same for keys that a double holds without loss.
RowOrder exchangeSortOrder(std::span<const double> keys, const Progress& progress = {});
// The same, sorting in the room of `keys`, which it uses up: a large grid
// then needs no second copy of its keys.
RowOrder exchangeSortOrder(LargeVector<double>&& keys, const Progress& progress = {});

}  // namespace lumoset
