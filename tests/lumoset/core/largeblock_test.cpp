// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/core/largeblock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

namespace {

// Vectors that grow from heap memory into large blocks of several sizes that
// are no whole number of blocks keep every value, and each block is aligned.
TEST(LargeVector, GrowsAcrossTheBlockSizeKeepingItsValues) {
    lumoset::LargeVector<std::uint32_t> values;
    for (std::uint32_t i = 0; i < 3'000'000; ++i) values.push_back(i * 7);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % lumoset::kLargeBlockBytes, 0u);
    for (std::uint32_t i = 0; i < 3'000'000; ++i) ASSERT_EQ(values[i], i * 7);

    lumoset::LargeVector<double> zeros(1'234'567);
    EXPECT_EQ(std::accumulate(zeros.begin(), zeros.end(), 0.0), 0.0);
}

}  // namespace
