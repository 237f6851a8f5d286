#include "lumoset/core/cablegrid.h"

#include <gtest/gtest.h>

namespace {

using lumoset::CableGrid;
using lumoset::TextRow;

TextRow rowOf(const std::string& section, const std::string& filler = "1") {
    TextRow row;
    row.fill(filler);
    row[0] = section;
    return row;
}

struct TidyCase {
    const char* name;
    std::string text;
    std::string tidied;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TidyCase& c, std::ostream* os) {
    *os << c.name;
}

class TidyUpCases : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyUpCases, KeepsNumbersAsTypedAndTurnsTheRestIntoZero) {
    CableGrid grid;
    grid.setCell(0, 7, GetParam().text);
    grid.tidyUp();
    EXPECT_EQ(grid.cell(0, 7), GetParam().tidied);
    EXPECT_EQ(grid.cell(0, 0), "0");  // the untouched empty cells too
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TidyUpCases,
    testing::Values(
        TidyCase{"empty", "", "0"}, TidyCase{"blanks_only", "   ", "0"},
        TidyCase{"two_points", "1.2.3", "0"}, TidyCase{"comma_as_decimal_point", "1,15", "0"},
        TidyCase{"letters", "abc", "0"}, TidyCase{"blank_inside", "1 5", "0"},
        TidyCase{"exponent_without_digits", "1E", "0"},
        TidyCase{"beyond_extended_range", "1E99999", "0"},
        TidyCase{"trailing_zero_kept", "2.50", "2.50"}, TidyCase{"point_at_end", "5.", "5."},
        TidyCase{"lone_point", ".", "."}, TidyCase{"leading_point", ".5", ".5"},
        TidyCase{"blanks_around", " 35 ", " 35 "}, TidyCase{"signed_exponent", "-1e-5", "-1e-5"},
        TidyCase{"leading_zeros", "035", "035"},
        TidyCase{"longest_readable", std::string(64, '1'), std::string(64, '1')},
        // The file reader would split a longer number in two.
        TidyCase{"too_long_for_the_reader", "0." + std::string(70, '3'), "0.333333333333333"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CableGrid, TidyUpThenSortOrdersBySectionValue) {
    CableGrid grid;
    grid.setRows({rowOf("95"), rowOf("x"), rowOf("2.50"), rowOf("1e1"), rowOf("."), rowOf("4")});
    grid.tidyUp();
    grid.sortBySection();
    std::vector<std::string> sections;
    for (const TextRow& row : grid.rows()) sections.push_back(row[0]);
    // "x" became "0", which reaches the top first; "." is zero too and follows it.
    EXPECT_EQ(sections, (std::vector<std::string>{"0", ".", "2.50", "4", "1e1", "95"}));
}

TEST(CableGrid, SortMovesWholeRows) {
    CableGrid grid;
    grid.setRows({rowOf("95", "a"), rowOf("4", "b")});
    grid.sortBySection();
    EXPECT_EQ(grid.rows()[0], rowOf("4", "b"));
    EXPECT_EQ(grid.rows()[1], rowOf("95", "a"));
}

TEST(CableGrid, NeverHasFewerThanOneRow) {
    CableGrid grid;
    EXPECT_EQ(grid.rowCount(), 1);
    grid.setRows({});
    EXPECT_EQ(grid.rowCount(), 1);
    grid.setCell(0, 3, "7");
    EXPECT_EQ(grid.deleteRow(0), 0);
    EXPECT_EQ(grid.rows(), std::vector<TextRow>(1));
}

TEST(CableGrid, RejectsCellsOutsideTheGrid) {
    CableGrid grid;
    EXPECT_THROW(grid.cell(1, 0), std::exception);
    EXPECT_THROW(grid.cell(0, lumoset::kColumnCount), std::exception);
    EXPECT_THROW(grid.setCell(-1, 0, "1"), std::exception);
    EXPECT_THROW(grid.insertEmptyRow(2), std::exception);
}

}  // namespace
