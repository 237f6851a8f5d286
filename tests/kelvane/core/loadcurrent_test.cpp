// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/loadcurrent.h"

#include <gtest/gtest.h>

#include <string>

#include "common/numberformat.h"

using namespace kelvane;

namespace {

TEST(LoadCurrent, CurrentAndAutomaticBreaker) {
    const struct {
        const char* name;
        long double power;
        int cosPercent;
        int phase;
        const char* shown;
        const char* breaker;
    } cases[] = {
        {"start values, three-phase", 50, 70, 0, "108.53", "125"},
        {"phase A", 50, 70, 1, "324.68", "400"},
        {"phase C", 50, 70, 3, "324.68", "400"},
        {"phases AB", 50, 70, 4, "187.97", "225"},
        {"phases AC", 50, 70, 6, "187.97", "225"},
        {"no power", 0, 70, 0, "0.00", "5"},
        {"the largest power the box takes", 99999, 70, 0, "217053.17", "630"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto Ijs = calcLoadCurrent(
            {.Pjs = c.power, .cosPhi = c.cosPercent / 100.0L, .phaseIndex = c.phase});
        ASSERT_TRUE(Ijs.has_value());
        EXPECT_EQ(common::formatFixed(*Ijs, 2), c.shown);
        EXPECT_EQ(kSwitchCurrentItems[static_cast<std::size_t>(autoSwitchCurrentIndex(*Ijs))],
                  c.breaker);
    }
    EXPECT_FALSE(calcLoadCurrent({.Pjs = 50, .cosPhi = 0.7L, .phaseIndex = -1}).has_value());
    EXPECT_FALSE(calcLoadCurrent({.Pjs = 50, .cosPhi = 0.7L, .phaseIndex = 7}).has_value());
}

TEST(LoadCurrent, BreakerAtAnItemsExactValue) {
    // 1.1 × Ijs exactly equal to an item's number takes the next larger item;
    // exactly 630 still takes "630", the last one.
    EXPECT_EQ(kSwitchCurrentItems[static_cast<std::size_t>(autoSwitchCurrentIndex(100.0L / 1.1L))],
              "125");
    EXPECT_EQ(autoSwitchCurrentIndex(630.0L / 1.1L), 27);
    EXPECT_EQ(autoSwitchCurrentIndex(0), 0);
}

}  // namespace
