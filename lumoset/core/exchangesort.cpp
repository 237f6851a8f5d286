#include "exchangesort.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace lumoset {
namespace {

// Counts of rows per original position, for "how many smaller rows stand
// before this one".
class FenwickTree {
  public:
    explicit FenwickTree(std::size_t size) : m_tree(size + 1, 0) {}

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
    std::vector<std::size_t> m_tree;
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
// `members` are the group's rows in file order, `positions` their places in
// the sequence of not-greater rows, `smaller` the number of smaller rows.
std::vector<std::size_t> orderOfEqualKeys(const std::vector<std::size_t>& members,
                                          const std::vector<std::size_t>& positions,
                                          std::size_t smaller) {
    if (members.size() < 2 || positions.front() >= smaller) {
        return members;  // nothing smaller behind the group: it never moves
    }
    std::deque<std::size_t> run{members.front()};
    std::size_t next = 1;                  // first member not yet in the run
    std::size_t pass = positions.front();  // the run stands at [pass, pass + run.size())
    for (;;) {
        while (next < members.size() && positions[next] == pass + run.size()) {
            run.push_back(members[next++]);
        }
        std::size_t steps = smaller - pass;
        if (next < members.size()) {
            steps = std::min(steps, positions[next] - (pass + run.size()));
        }
        for (std::size_t i = steps % run.size(); i > 0; --i) {
            run.push_back(run.front());
            run.pop_front();
        }
        pass += steps;
        if (pass >= smaller)
            break;
    }
    std::vector<std::size_t> order(run.begin(), run.end());
    order.insert(order.end(), members.begin() + static_cast<std::ptrdiff_t>(next), members.end());
    return order;
}

}  // namespace

std::vector<std::size_t> exchangeSortOrder(const std::vector<long double>& keys) {
    std::vector<std::size_t> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<std::size_t> order;
    order.reserve(keys.size());
    FenwickTree placed(keys.size());  // rows of smaller keys, by file position
    std::vector<std::size_t> members;
    std::vector<std::size_t> positions;
    for (std::size_t first = 0; first < byKey.size();) {
        std::size_t last = first;
        while (last < byKey.size() && keys[byKey[last]] == keys[byKey[first]]) ++last;

        members.assign(byKey.begin() + static_cast<std::ptrdiff_t>(first),
                       byKey.begin() + static_cast<std::ptrdiff_t>(last));
        positions.clear();
        for (std::size_t i = 0; i < members.size(); ++i) {
            positions.push_back(placed.countBelow(members[i]) + i);
        }
        const std::vector<std::size_t> group = orderOfEqualKeys(members, positions, first);
        order.insert(order.end(), group.begin(), group.end());
        for (std::size_t row : members) placed.add(row);
        first = last;
    }
    return order;
}

}  // namespace lumoset
