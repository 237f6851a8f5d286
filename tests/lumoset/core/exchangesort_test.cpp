// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/core/exchangesort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace {

using Order = std::vector<std::size_t>;

Order exchangeSortOrder(const std::vector<long double>& keys) {
    const auto order = lumoset::exchangeSortOrder(keys);
    return Order(order.begin(), order.end());
}

// The sort as the editor defines it, one comparison and exchange at a time.
Order byExchanges(const std::vector<long double>& keys) {
    Order rows(keys.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    for (std::size_t b = 0; b + 1 < rows.size(); ++b) {
        for (std::size_t d = b + 1; d < rows.size(); ++d) {
            if (keys[rows[b]] > keys[rows[d]])
                std::swap(rows[b], rows[d]);
        }
    }
    return rows;
}

struct OrderCase {
    const char* name;
    std::vector<long double> keys;
    Order expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ExchangeSortCases : public testing::TestWithParam<OrderCase> {};

TEST_P(ExchangeSortCases, GivesTheExchangeOrder) {
    EXPECT_EQ(exchangeSortOrder(GetParam().keys), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, ExchangeSortCases,
    testing::Values(OrderCase{"empty", {}, {}}, OrderCase{"one_row", {35}, {0}},
                    OrderCase{"sections_95_4_35_4", {95, 4, 35, 4}, {1, 3, 2, 0}},
                    OrderCase{"already_ascending", {1.5, 2.5, 4, 6}, {0, 1, 2, 3}},
                    OrderCase{"descending", {240, 185, 150, 120}, {3, 2, 1, 0}},
                    // The first of two equal rows is carried past the second by the
                    // smaller row behind them.
                    OrderCase{"equal_pair_reversed_by_a_smaller_row", {4, 4, 3}, {2, 1, 0}},
                    OrderCase{"equal_pair_kept_when_smaller_row_is_between", {4, 3, 4}, {1, 0, 2}},
                    OrderCase{"all_equal_rows_never_move", {10, 10, 10}, {0, 1, 2}},
                    OrderCase{"equal_run_rotates_once_per_pass", {7, 7, 7, 1, 2}, {3, 4, 2, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random grids with few distinct sections, so that equal sections are common
// and their order is decided by every rule of the exchange procedure.
TEST(ExchangeSort, MatchesTheExchangeProcedureOnRandomGrids) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int size = std::uniform_int_distribution<int>(0, 40)(random);
        const int distinct = std::uniform_int_distribution<int>(1, 12)(random);
        std::vector<long double> keys;
        for (int i = 0; i < size; ++i) {
            keys.push_back(std::uniform_int_distribution<int>(1, distinct)(random) * 0.5L);
        }
        ASSERT_EQ(exchangeSortOrder(keys), byExchanges(keys)) << "round " << round;
    }
}

TEST(ExchangeSort, MatchesTheExchangeProcedureOnALargeGridWithRepeats) {
    std::mt19937 random(7);
    std::vector<long double> keys;
    for (int i = 0; i < 3000; ++i) {
        keys.push_back(std::uniform_int_distribution<int>(0, 60)(random));
    }
    EXPECT_EQ(exchangeSortOrder(keys), byExchanges(keys));
}

// A few sections repeated many times: long runs of equal rows that turn over
// many times, and swallow many rows, before they settle.
TEST(ExchangeSort, MatchesTheExchangeProcedureWithLongRunsOfEqualSections) {
    std::mt19937 random(12);
    for (int distinct : {2, 3, 12}) {
        std::vector<long double> keys;
        for (int i = 0; i < 2500; ++i) {
            keys.push_back(std::uniform_int_distribution<int>(1, distinct)(random));
        }
        EXPECT_EQ(exchangeSortOrder(keys), byExchanges(keys)) << distinct << " sections";
    }
}

// How far apart equal rows lie decides how much their run turns before it
// settles: a little, row by row, or round and round many times. Every shape
// must give the exchange order: rows close together, gaps of smaller rows
// that grow with the run, a place short of a whole turn or past it, and one
// long stretch after a block.
TEST(ExchangeSort, MatchesTheExchangeProcedureWhateverTheGapsBetweenEqualRows) {
    const auto withGaps = [](int equalRows, auto gapAfter) {
        std::vector<long double> keys;
        for (int i = 0; i < equalRows; ++i) {
            keys.push_back(5);
            for (int g = gapAfter(i); g > 0; --g) keys.push_back(1 + g % 3);
        }
        return keys;
    };
    const std::pair<const char*, std::vector<long double>> cases[] = {
        {"close together", withGaps(300, [](int i) { return i % 2; })},
        {"gaps a place short of the run", withGaps(60, [](int i) { return i; })},
        {"gaps of twice the run", withGaps(40, [](int i) { return 2 * i + 3; })},
        {"a block, then a long stretch", withGaps(50, [](int i) { return i == 49 ? 700 : 0; })},
    };
    for (const auto& [name, keys] : cases)
        EXPECT_EQ(exchangeSortOrder(keys), byExchanges(keys)) << name;
}

// Keys a double holds take their own way to the order, by the bits of the
// double: negative keys, zero of either sign (equal keys), neighbouring
// doubles and keys far apart must still give the exchange order.
TEST(ExchangeSort, DoubleKeysGiveTheExchangeOrder) {
    const double kKeys[] = {-0.0,
                            0.0,
                            -1.5,
                            1.5,
                            2.5,
                            -2.5,
                            1e300,
                            -1e300,
                            1e-300,
                            std::nextafter(1.5, 2.0),
                            std::nextafter(1.5, 1.0),
                            70,
                            std::numeric_limits<double>::infinity()};
    std::mt19937 random(1986);
    for (int round = 0; round < 2000; ++round) {
        const int size = std::uniform_int_distribution<int>(0, 40)(random);
        const int distinct = std::uniform_int_distribution<int>(1, std::size(kKeys))(random);
        std::vector<double> keys;
        std::vector<long double> extended;
        for (int i = 0; i < size; ++i) {
            keys.push_back(kKeys[std::uniform_int_distribution<int>(0, distinct - 1)(random)]);
            extended.push_back(keys.back());
        }
        const auto order = lumoset::exchangeSortOrder(keys);
        ASSERT_EQ(Order(order.begin(), order.end()), byExchanges(extended)) << "round " << round;
    }
    const std::vector<double> zeros = {-0.0, 0.0, -1};
    const auto order = lumoset::exchangeSortOrder(zeros);
    EXPECT_EQ(Order(order.begin(), order.end()), (Order{2, 1, 0}));
}

// Keys already in order, or in reverse order, skip the sort of the bits:
// equal keys (zero of either sign among them) must still find the exchange
// order, which is not simply the reverse.
TEST(ExchangeSort, DoubleKeysInOrderOrInReverse) {
    const std::vector<std::vector<double>> cases = {
        {1, 2, 2, 3, 70}, {-1, -0.0, 0.0, 1}, {70, 35, 3, 2, -1},
        {70, 35, 35, 2},  {1, 0.0, -0.0, -1}, {4, 4, 3, 3, 2, 2},
    };
    for (const auto& keys : cases) {
        const std::vector<long double> extended(keys.begin(), keys.end());
        const auto order = lumoset::exchangeSortOrder(keys);
        EXPECT_EQ(Order(order.begin(), order.end()), byExchanges(extended))
            << keys.front() << " ... " << keys.back();
    }
}

// Enough rows that every digit of the bits takes part, few enough different
// keys that equal keys are common.
TEST(ExchangeSort, DoubleKeysOfALargeGridGiveTheExchangeOrder) {
    std::mt19937 random(44);
    std::vector<double> keys;
    std::vector<long double> extended;
    for (int i = 0; i < 3000; ++i) {
        keys.push_back(std::uniform_int_distribution<int>(-400, 400)(random) * 0.37);
        extended.push_back(keys.back());
    }
    const auto order = lumoset::exchangeSortOrder(keys);
    EXPECT_EQ(Order(order.begin(), order.end()), byExchanges(extended));
}

}  // namespace
