#include "exchangesort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>

namespace lumoset {
namespace {

// Counts of rows per original position, for "how many smaller rows stand
// before this one".
class FenwickTree {
  public:
    explicit FenwickTree(std::size_t size) : m_tree(size + 1, 0) {}
    FenwickTree() = default;

    void add(std::size_t position) {
        for (std::size_t i = position + 1; i < m_tree.size(); i += i & (~i + 1)) {
            ++m_tree[i];
        }
    }

    // Number of rows added at positions below `position`.
    std::size_t countBelow(std::size_t position) const {
        std::size_t sum = 0;
        for (std::size_t i = position; i > 0; i -= i & (~i + 1)) {
            sum += m_tree[i];
        }
        return sum;
    }

  private:
    std::vector<std::uint32_t> m_tree;  // counts of rows: a grid has fewer than 2^32
};

// The free places of an array being filled from the back: take(k) fills the
// k-th place (from 0) that is still free and returns its index.
class FreePlaces {
  public:
    // Makes all of `size` places free.
    void reset(std::size_t size) {
        m_tree.resize(size + 1);
        for (std::size_t i = 1; i <= size; ++i)
            m_tree[i] = static_cast<std::uint32_t>(i & (~i + 1));
        m_top = size == 0 ? 0 : std::bit_floor(size);
    }

    std::size_t take(std::size_t k) {
        std::size_t at = 0;  // the places up to `at` hold at most k free ones
        for (std::size_t step = m_top; step > 0; step >>= 1) {
            if (at + step < m_tree.size() && m_tree[at + step] <= k) {
                at += step;
                k -= m_tree[at];
            }
        }
        for (std::size_t i = at + 1; i < m_tree.size(); i += i & (~i + 1)) --m_tree[i];
        return at;
    }

  private:
    std::vector<std::uint32_t> m_tree;
    std::size_t m_top = 0;
};

// The working arrays of orderOfEqualKeys, kept from one group to the next.
struct GroupWork {
    std::vector<std::uint32_t> members;
    std::vector<std::uint32_t> insertedAt;
    std::vector<std::uint32_t> ring;
    FreePlaces free;
};

// How the exchange sort orders one group of equal keys.
//
// Two facts make this cheap. First, rows with greater keys never change the
// relative order of the smaller and equal ones, so a group can be followed in
// the sequence of rows whose keys are not greater, where the group holds the
// largest key. Second, in that sequence a pass b moves a group row only when
// it stands at position b: it is carried to the first smaller row behind it,
// past the group rows standing directly after it. So once the passes reach the
// group, its rows form one contiguous run that slides forward by one place per
// pass, its front row going to its back each time, and that swallows the next
// group rows it meets. The passes stop when every smaller row has been placed.
//
// The run is kept as a ring with a head: read from the head round to the row
// before it. Turning the run moves the head on; a swallowed row goes into the
// ring just before the head. Those steps need only counts, so the walk notes
// where each row went in, and the ring is laid out at the end: going
// backwards, each row takes the free place its index counts to, the rows that
// came in after it having been put in around it.
//
// `members` are the group's rows in file order, `positions` their places in
// the sequence of not-greater rows, `smaller` the number of smaller rows.
void orderOfEqualKeys(std::span<const std::uint32_t> members,
                      std::span<const std::uint32_t> positions, std::size_t smaller,
                      GroupWork& work, RowOrder& order) {
    if (members.size() < 2 || positions.front() >= smaller) {
        order.insert(order.end(), members.begin(), members.end());  // it never moves
        return;
    }
    std::vector<std::uint32_t>& insertedAt = work.insertedAt;
    insertedAt.assign(1, 0);
    std::size_t head = 0;
    std::size_t next = 1;                  // first member not yet in the run
    std::size_t pass = positions.front();  // the run stands at [pass, pass + its size)
    for (;;) {
        while (next < members.size() && positions[next] == pass + insertedAt.size()) {
            insertedAt.push_back(static_cast<std::uint32_t>(head++));
            ++next;
        }
        std::size_t steps = smaller - pass;
        if (next < members.size()) {
            steps = std::min<std::size_t>(steps, positions[next] - (pass + insertedAt.size()));
        }
        head = (head + steps) % insertedAt.size();
        pass += steps;
        if (pass >= smaller)
            break;
    }
    std::vector<std::uint32_t>& ring = work.ring;
    ring.resize(insertedAt.size());
    work.free.reset(ring.size());
    for (std::size_t j = ring.size(); j-- > 0;) ring[work.free.take(insertedAt[j])] = members[j];
    order.insert(order.end(), ring.begin() + static_cast<std::ptrdiff_t>(head), ring.end());
    order.insert(order.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(head));
    order.insert(order.end(), members.begin() + static_cast<std::ptrdiff_t>(next), members.end());
}

template <typename Key>
using KeyedRows = common::LargeVector<std::pair<Key, std::uint32_t>>;

// Puts `byKey` in ascending order of key, equal keys keeping their order.
void sortByKey(KeyedRows<long double>& byKey) {
    // Comparing the row numbers too keeps the order of equal keys without
    // the room a stable sort needs beside the array.
    std::sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
}

// The bits of a double as an unsigned number that orders as the double
// does, -0 and 0 alike.
std::uint64_t orderedBits(double key) {
    const auto bits = std::bit_cast<std::uint64_t>(key + 0.0);  // -0 + 0 is 0
    return bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
}

// Doubles are put in order by their bits, a few binary digits at a time from
// the lowest, each pass keeping the order of the one before: a handful of
// straight passes through the array whatever the keys, where a comparison
// sort of a million rows jumps about memory far larger than the caches. A
// pass whose digit is the same for every key is left out.
void sortByKey(KeyedRows<double>& byKey) {
    constexpr int kDigitBits = 11;
    constexpr int kPasses = (64 + kDigitBits - 1) / kDigitBits;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    const std::size_t n = byKey.size();
    // Keys already in order need no pass, and keys in reverse order, no two
    // equal, only turning round; a file is often saved in one or the other.
    bool ascending = true;
    bool descending = true;
    for (std::size_t i = 1; i < n && (ascending || descending); ++i) {
        const std::uint64_t before = orderedBits(byKey[i - 1].first);
        const std::uint64_t bits = orderedBits(byKey[i].first);
        ascending = ascending && before <= bits;
        descending = descending && before > bits;
    }
    if (ascending)
        return;
    if (descending) {
        std::reverse(byKey.begin(), byKey.end());
        return;
    }
    std::vector<std::array<std::size_t, kDigits>> counts(kPasses);
    for (const auto& entry : byKey) {
        const std::uint64_t bits = orderedBits(entry.first);
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[static_cast<std::size_t>(pass)][(bits >> (pass * kDigitBits)) & (kDigits - 1)];
    }
    KeyedRows<double> sorted;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<std::size_t, kDigits>& next = counts[static_cast<std::size_t>(pass)];
        if (std::find(next.begin(), next.end(), n) != next.end())
            continue;  // one digit for all
        std::size_t start = 0;
        for (std::size_t& count : next) start += std::exchange(count, start);
        sorted.resize(n);
        for (const auto& entry : byKey) {
            const std::uint64_t bits = orderedBits(entry.first);
            sorted[next[(bits >> (pass * kDigitBits)) & (kDigits - 1)]++] = entry;
        }
        byKey.swap(sorted);
    }
}

template <typename Key>
RowOrder exchangeSortOrderOf(std::span<const Key> keys, const Progress& progress) {
    const std::size_t n = keys.size();
    // The rows by key, equal keys in file order. Sorting the keys beside
    // their row numbers keeps the sort reading memory in order.
    KeyedRows<Key> byKey(n);
    for (std::size_t i = 0; i < n; ++i) byKey[i] = {keys[i], static_cast<std::uint32_t>(i)};
    sortByKey(byKey);
    report(progress, n / 3, n);

    RowOrder order;
    order.reserve(n);
    // The groups of equal keys, as ranges of byKey.
    common::LargeVector<std::uint32_t> groupStart;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0 || byKey[i].first != byKey[i - 1].first)
            groupStart.push_back(static_cast<std::uint32_t>(i));
    }
    const std::size_t groups = groupStart.size();
    groupStart.push_back(static_cast<std::uint32_t>(n));
    if (groups == n) {  // all keys different: simply ascending
        for (const auto& entry : byKey) order.push_back(entry.second);
        return order;
    }

    // Where each row stands among the rows not greater than it: the smaller
    // rows before it in the file, counted by group in one walk through the
    // file, and the equal rows before it.
    common::LargeVector<std::uint32_t> rowGroup(n);
    for (std::uint32_t g = 0; g < groups; ++g) {
        for (std::size_t i = groupStart[g]; i < groupStart[g + 1]; ++i)
            rowGroup[byKey[i].second] = g;
    }
    common::LargeVector<std::uint32_t> positions(n);  // in the order of byKey
    std::vector<std::uint32_t> seen(groups, 0);
    FenwickTree seenByGroup(groups);
    for (std::size_t row = 0; row < n; ++row) {
        const std::uint32_t g = rowGroup[row];
        positions[groupStart[g] + seen[g]] =
            static_cast<std::uint32_t>(seenByGroup.countBelow(g) + seen[g]);
        ++seen[g];
        seenByGroup.add(g);
    }
    rowGroup = {};
    report(progress, 2 * n / 3, n);

    GroupWork work;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t first = groupStart[g];
        const std::size_t count = groupStart[g + 1] - first;
        work.members.resize(count);
        for (std::size_t i = 0; i < count; ++i) work.members[i] = byKey[first + i].second;
        orderOfEqualKeys(work.members, std::span(positions).subspan(first, count), first, work,
                         order);
    }
    return order;
}

}  // namespace

RowOrder exchangeSortOrder(std::span<const long double> keys, const Progress& progress) {
    return exchangeSortOrderOf(keys, progress);
}

RowOrder exchangeSortOrder(std::span<const double> keys, const Progress& progress) {
    return exchangeSortOrderOf(keys, progress);
}

}  // namespace lumoset
