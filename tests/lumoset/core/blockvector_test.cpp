// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/core/blockvector.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Random pushes, inserts and erases, at the ends and in the middle, against a
// plain vector: values must cross from block to block in both directions.
template <typename Sequence, typename Value>
void behavesLikeAVector(int steps, std::size_t largest, Value (*make)(int)) {
    // A fixed seed gives every run the same sequence of operations, so a failing step repeats at
    // the same place.
    std::mt19937 random(4096);
    Sequence sequence;
    std::vector<Value> plain;
    for (int step = 0; step < steps; ++step) {
        const auto size = plain.size();
        const int choice = std::uniform_int_distribution<int>(0, 2)(random);
        // The position runs from 0 to size inclusive, which is a valid place to insert (size
        // meaning the end); an erase reduces it modulo size instead.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, size)(random);
        // An empty sequence can only grow, so size 0 always takes the push branch; this also keeps
        // the `at % size` of an erase from dividing by zero.
        if (choice == 0 || size == 0) {
            // At `largest` values, push and insert steps do nothing, so the length stays capped
            // while erases still run.
            if (size < largest) {
                sequence.push_back(make(step));
                plain.push_back(make(step));
            }
        } else if (choice == 1) {
            if (size < largest) {
                sequence.insert(at, make(step));
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), make(step));
            }
        } else {
            sequence.erase(at % size);
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at % size));
        }
        ASSERT_EQ(sequence.size(), plain.size());
        // Every element is compared after every step, so a value misplaced by a move across blocks
        // is caught at the step that moved it.
        for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(sequence[i], plain[i]) << i;
    }
    sequence.clear();
    EXPECT_TRUE(sequence.empty());
}

int number(int step) {
    return step;
}

using Page = std::array<std::uint64_t, 2048>;  // 128 to a large block
// The first word holds the step and the last its bitwise complement, so a page copied only in part
// differs at one end; step 3 gives 3 in front and all bits but the lowest two set at the back.
Page page(int step) {
    Page p{};
    p.front() = static_cast<std::uint64_t>(step);
    p.back() = ~p.front();
    return p;
}

TEST(BlockVector, SmallBlocksBehaveLikeAVector) {
    behavesLikeAVector<lumoset::BlockVector<int, 3>>(3000, 40, number);
}

TEST(BlockVector, LargeBlocksBehaveLikeAVector) {
    // With 128 pages to a large block, up to 300 pages fill two blocks and part of a third.
    behavesLikeAVector<lumoset::BlockVector<Page>>(600, 300, page);
}

}  // namespace
