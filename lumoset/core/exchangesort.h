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
#include <vector>

namespace lumoset {

// The row order after the exchange sort of `keys`: result[i] is the index in
// `keys` of the row that ends at position i. O(n log n) for distinct keys; for
// repeated keys at most O(n sqrt n) in total.
std::vector<std::size_t> exchangeSortOrder(const std::vector<long double>& keys);

}  // namespace lumoset
