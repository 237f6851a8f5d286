// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangesort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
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
        // A whole power of two of nodes, those past the end counting only
        // the places there are, so that no step of a search leaves the tree.
        m_top = size == 0 ? 0 : std::bit_ceil(size);
        m_tree.resize(m_top + 1);
        for (std::size_t i = 1; i <= m_top; ++i) {
            const std::size_t from = i - (i & (~i + 1));
            m_tree[i] = static_cast<std::uint32_t>(std::min(i, size) - std::min(from, size));
        }
    }

    // The search goes down the tree once: a node it does not pass counts
    // the place it finds, which is no longer free, so it counts one less.
    // Which way a step goes is as good as random, so it is computed, not
    // branched on.
    std::size_t take(std::size_t k) {
        std::size_t at = 0;  // the places up to `at` hold at most k free ones
        for (std::size_t step = m_top; step > 0; step >>= 1) {
            const std::size_t node = at + step;  // counts the places after `at` up to it
            const std::size_t count = m_tree[node];
            const std::size_t past = count <= k ? ~std::size_t{0} : 0;
            at += step & past;
            k -= count & past;
            m_tree[node] = static_cast<std::uint32_t>(count - 1 - past);  // past is 0 or -1
        }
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

// Follows the run of one group of equal keys through the passes of the
// exchange sort (see orderOfEqualKeys): join(j) when member j joins the back
// of the run, turn(k) when the run turns k places, fewer than its size, its
// front row going to its back each time. Returns the first member that
// never joins.
template <typename Join, typename Turn>
std::size_t followRun(std::span<const std::uint32_t> positions, std::size_t smaller, Join join,
                      Turn turn) {
    std::size_t size = 1;
    std::size_t next = 1;                  // first member not yet in the run
    std::size_t pass = positions.front();  // the run stands at [pass, pass + size)
    for (;;) {
        while (next < positions.size() && positions[next] == pass + size) {
            join(next);
            ++size;
            ++next;
        }
        std::size_t steps = smaller - pass;
        if (next < positions.size())
            steps = std::min<std::size_t>(steps, positions[next] - (pass + size));
        turn(steps % size);
        pass += steps;
        if (pass >= smaller)
            return next;
    }
}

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
// When the run turns little in all, as it does when the group's rows lie
// close together, the run is simply kept as a queue and turned row by row.
// Otherwise it is kept as a ring with a head: read from the head round to the
// row before it. Turning the run moves the head on; a swallowed row goes into
// the ring just before the head. Those steps need only counts, so the walk
// notes where each row went in, and the ring is laid out at the end: going
// backwards, each row takes the free place its index counts to, the rows that
// came in after it having been put in around it.
//
// `group` holds the group's rows in file order and gets them in the order
// the sort leaves them in; `positions` are their places in the sequence of
// not-greater rows, `smaller` the number of smaller rows.
void orderOfEqualKeys(std::span<std::uint32_t> group, std::span<const std::uint32_t> positions,
                      std::size_t smaller, GroupWork& work) {
    if (group.size() < 2 || positions.front() >= smaller)
        return;  // it never moves
    work.members.assign(group.begin(), group.end());
    const std::vector<std::uint32_t>& members = work.members;
    const std::size_t count = members.size();
    std::vector<std::uint32_t>& ring = work.ring;
    ring.resize(count);
    std::size_t turning = 0;
    followRun(
        positions, smaller, [](std::size_t) {}, [&](std::size_t k) { turning += k; });
    std::size_t next = 0;
    if (turning <= count * static_cast<std::size_t>(std::bit_width(count))) {
        // The queue is ring[front ..] round the end of `ring`, `size` rows.
        std::size_t front = 0;
        std::size_t size = 1;
        ring[0] = members[0];
        auto wrap = [count](std::size_t at) { return at < count ? at : at - count; };
        next = followRun(
            positions, smaller,
            [&](std::size_t j) {
                ring[wrap(front + size)] = members[j];
                ++size;
            },
            [&](std::size_t k) {
                for (; k > 0; --k) {
                    ring[wrap(front + size)] = ring[front];
                    front = wrap(front + 1);
                }
            });
        auto out = group.begin();
        for (std::size_t i = 0; i < size; ++i) *out++ = ring[wrap(front + i)];
        std::copy(members.begin() + static_cast<std::ptrdiff_t>(next), members.end(), out);
        return;
    }
    std::vector<std::uint32_t>& insertedAt = work.insertedAt;
    insertedAt.assign(1, 0);
    std::size_t head = 0;
    next = followRun(
        positions, smaller,
        [&](std::size_t) { insertedAt.push_back(static_cast<std::uint32_t>(head++)); },
        [&](std::size_t k) { head = (head + k) % insertedAt.size(); });
    ring.resize(insertedAt.size());
    work.free.reset(ring.size());
    for (std::size_t j = ring.size(); j-- > 0;) ring[work.free.take(insertedAt[j])] = members[j];
    auto out =
        std::copy(ring.begin() + static_cast<std::ptrdiff_t>(head), ring.end(), group.begin());
    out = std::copy(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(head), out);
    std::copy(members.begin() + static_cast<std::ptrdiff_t>(next), members.end(), out);
}

// The group of each row, by row number, in the room of `room`, from `order`
// and `groupStart` as orderEqualKeys takes them.
RowOrder groupOfEachRow(std::span<const RowNumber> order, std::span<const std::uint32_t> groupStart,
                        RowOrder room) {
    RowOrder& rowGroup = room;
    rowGroup.resize(order.size());
    for (std::uint32_t g = 0; g + 1 < groupStart.size(); ++g) {
        for (std::size_t i = groupStart[g]; i < groupStart[g + 1]; ++i) rowGroup[order[i]] = g;
    }
    return rowGroup;
}

// Turns `order`, the rows in ascending order of key with equal keys in file
// order, into the order of the exchange sort. `groupStart` holds the groups
// of equal keys as ranges of `order`, closed by the number of rows, and
// `rowGroup` the group of each row.
void orderEqualKeys(RowOrder& order, std::span<const std::uint32_t> groupStart, RowOrder rowGroup,
                    const Progress& progress) {
    const std::size_t n = order.size();
    const std::size_t groups = groupStart.size() - 1;
    // Where each row stands among the rows not greater than it: the smaller
    // rows before it in the file, counted by group in one walk through the
    // file, and the equal rows before it.
    LargeVector<std::uint32_t> positions(n);  // in the order of `order`
    std::vector<std::uint32_t> seen(groups, 0);
    FenwickTree seenByGroup(groups);
    for (std::size_t row = 0; row < n; ++row) {
        const std::uint32_t g = rowGroup[row];
        positions[groupStart[g] + seen[g]] =
            static_cast<std::uint32_t>(seenByGroup.countBelow(g) + seen[g]);
        ++seen[g];
        seenByGroup.add(g);
    }
    RowOrder().swap(rowGroup);
    report(progress, 2 * n / 3, n);

    GroupWork work;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t first = groupStart[g];
        const std::size_t count = groupStart[g + 1] - first;
        orderOfEqualKeys(std::span(order).subspan(first, count),
                         std::span(positions).subspan(first, count), first, work);
    }
}

// The groups of equal keys among keys in ascending order, as orderEqualKeys
// takes them, or nothing when no two keys are equal; `same(i)` tells whether
// key i equals key i - 1.
template <typename Same>
LargeVector<std::uint32_t> groupsOf(std::size_t n, Same same) {
    std::size_t groups = 0;
    for (std::size_t i = 0; i < n; ++i) groups += i == 0 || !same(i) ? 1 : 0;
    LargeVector<std::uint32_t> groupStart;
    if (groups == n)
        return groupStart;
    groupStart.reserve(groups + 1);
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0 || !same(i))
            groupStart.push_back(static_cast<std::uint32_t>(i));
    }
    groupStart.push_back(static_cast<std::uint32_t>(n));
    return groupStart;
}

// The bits of a double as an unsigned number that orders as the double
// does, -0 and 0 alike.
std::uint64_t orderedBits(double key) {
    const auto bits = std::bit_cast<std::uint64_t>(key + 0.0);  // -0 + 0 is 0
    return bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
}

// The different keys of a grid that has only a few, as a maker's catalogue
// has, each with its rank among them.
class FewKeys {
  public:
    static constexpr std::size_t kMost = kMostKeysByRank;

    // Whether `keys` have at most kMost different values; if so, ranks them.
    bool take(std::span<const double> keys) {
        m_used.fill(false);
        std::size_t found = 0;
        for (const double key : keys) {
            const std::size_t slot = slotOf(orderedBits(key));
            if (!m_used[slot]) {
                if (++found > kMost)
                    return false;
                m_used[slot] = true;
                m_bits[slot] = orderedBits(key);
            }
        }
        std::vector<std::uint64_t> sorted;
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (m_used[slot])
                sorted.push_back(m_bits[slot]);
        }
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t rank = 0; rank < sorted.size(); ++rank)
            m_rank[slotOf(sorted[rank])] = static_cast<std::uint32_t>(rank);
        m_count = sorted.size();
        return true;
    }

    std::size_t count() const noexcept { return m_count; }
    // The rank of a key taken.
    std::uint32_t rank(double key) const noexcept { return m_rank[slotOf(orderedBits(key))]; }

  private:
    // A table at most a quarter full keeps the probes short. Fibonacci
    // hashing: the top kSlotBits bits of the key times 2^64 / golden ratio.
    static constexpr int kSlotBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    static_assert(kSlots >= 4 * kMost, "the slot table must stay at most a quarter full");

    // The slot that holds `bits`, or the free one where they go.
    std::size_t slotOf(std::uint64_t bits) const noexcept {
        std::size_t slot =
            static_cast<std::size_t>((bits * 0x9e37'79b9'7f4a'7c15) >> (64 - kSlotBits));
        while (m_used[slot] && m_bits[slot] != bits) slot = (slot + 1) % kSlots;
        return slot;
    }

    std::array<bool, kSlots> m_used{};
    std::array<std::uint64_t, kSlots> m_bits{};
    std::array<std::uint32_t, kSlots> m_rank{};
    std::size_t m_count = 0;
};

// Puts `keys` in ascending order and `rows` along with them, equal keys
// keeping their order; `spareKeys` and `spareRows` are room for the work.
//
// Doubles are put in order by their bits, a few binary digits at a time from
// the lowest, each pass keeping the order of the one before: a handful of
// straight passes through the arrays whatever the keys, where a comparison
// sort of a million rows jumps about memory far larger than the caches. A
// pass whose digit is the same for every key is left out.
void sortByKey(LargeVector<double>& keys, RowOrder& rows, LargeVector<double>& spareKeys,
               RowOrder& spareRows) {
    constexpr int kDigitBits = 11;
    constexpr int kPasses = (64 + kDigitBits - 1) / kDigitBits;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    static_assert(kPasses * kDigitBits >= 64, "the passes must cover every bit of a key");
    static_assert((kPasses - 1) * kDigitBits < 64, "every shift must stay inside the key");
    const std::size_t n = keys.size();
    std::vector<std::array<std::uint32_t, kDigits>> counts(kPasses);
    for (const double key : keys) {
        const std::uint64_t bits = orderedBits(key);
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[static_cast<std::size_t>(pass)][(bits >> (pass * kDigitBits)) & (kDigits - 1)];
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<std::uint32_t, kDigits>& next = counts[static_cast<std::size_t>(pass)];
        if (std::find(next.begin(), next.end(), n) != next.end())
            continue;  // one digit for all
        std::uint32_t start = 0;
        for (std::uint32_t& count : next) start += std::exchange(count, start);
        spareKeys.resize(n);
        spareRows.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t to =
                next[(orderedBits(keys[i]) >> (pass * kDigitBits)) & (kDigits - 1)]++;
            spareKeys[to] = keys[i];
            spareRows[to] = rows[i];
        }
        keys.swap(spareKeys);
        rows.swap(spareRows);
    }
}

}  // namespace

RowOrder exchangeSortOrder(std::span<const long double> keys, const Progress& progress) {
    const std::size_t n = keys.size();
    // The rows by key, equal keys in file order. Sorting the keys beside
    // their row numbers keeps the sort reading memory in order; comparing
    // the row numbers too keeps the order of equal keys without the room a
    // stable sort needs beside the array.
    LargeVector<std::pair<long double, RowNumber>> byKey(n);
    for (std::size_t i = 0; i < n; ++i) byKey[i] = {keys[i], static_cast<RowNumber>(i)};
    std::sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    report(progress, n / 3, n);
    RowOrder order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = byKey[i].second;
    const auto groupStart =
        groupsOf(n, [&](std::size_t i) { return byKey[i].first == byKey[i - 1].first; });
    byKey = {};
    if (!groupStart.empty())
        orderEqualKeys(order, groupStart, groupOfEachRow(order, groupStart, {}), progress);
    return order;
}

RowOrder exchangeSortOrder(std::span<const double> keys, const Progress& progress) {
    return exchangeSortOrder(LargeVector<double>(keys.begin(), keys.end()), progress);
}

RowOrder exchangeSortOrder(LargeVector<double>&& keys, const Progress& progress) {
    const std::size_t n = keys.size();
    RowOrder order(n);
    std::iota(order.begin(), order.end(), RowNumber{0});
    // Keys already in order need no sort, and keys in reverse order, no two
    // equal, only turning round; a file is often saved in one or the other.
    bool ascending = true;
    bool descending = true;
    for (std::size_t i = 1; i < n && (ascending || descending); ++i) {
        const std::uint64_t before = orderedBits(keys[i - 1]);
        const std::uint64_t bits = orderedBits(keys[i]);
        ascending = ascending && before <= bits;
        descending = descending && before > bits;
    }
    if (ascending || descending) {
        LargeVector<double>().swap(keys);
        if (descending)
            std::reverse(order.begin(), order.end());
        return order;
    }
    // A few different keys are counted out by rank: the rows of each rank
    // in file order, with no second copy of the keys.
    if (const auto few = std::make_unique<FewKeys>(); few->take(keys)) {
        std::vector<std::uint32_t> groupStart(few->count() + 1, 0);
        RowOrder rowGroup(n);
        for (std::size_t row = 0; row < n; ++row) {
            rowGroup[row] = few->rank(keys[row]);
            ++groupStart[rowGroup[row] + 1];
        }
        LargeVector<double>().swap(keys);
        std::partial_sum(groupStart.begin(), groupStart.end(), groupStart.begin());
        std::vector<std::uint32_t> next(groupStart.begin(), groupStart.end() - 1);
        for (std::size_t row = 0; row < n; ++row)
            order[next[rowGroup[row]]++] = static_cast<RowNumber>(row);
        report(progress, n / 3, n);
        orderEqualKeys(order, groupStart, std::move(rowGroup), progress);
        return order;
    }
    LargeVector<double> spareKeys;
    RowOrder spareRows;
    sortByKey(keys, order, spareKeys, spareRows);
    LargeVector<double>().swap(spareKeys);
    report(progress, n / 3, n);
    const auto groupStart = groupsOf(
        n, [&](std::size_t i) { return orderedBits(keys[i]) == orderedBits(keys[i - 1]); });
    LargeVector<double>().swap(keys);
    if (!groupStart.empty()) {
        orderEqualKeys(order, groupStart, groupOfEachRow(order, groupStart, std::move(spareRows)),
                       progress);
    }
    return order;
}

}  // namespace lumoset
