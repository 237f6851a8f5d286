// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/core/cablegrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "common/numberformat.h"
#include "common/numbertext.h"

namespace {

using lumoset::CableGrid;
using lumoset::TextRow;

// Every cell gets `filler`, then column 0 gets the section; rowOf("95", "a") is "95" followed by
// thirteen "a".
TextRow rowOf(const std::string& section, const std::string& filler = "1") {
    TextRow row;
    row.fill(filler);
    row[0] = section;
    return row;
}

// `text` is what is typed into the cell and `tidied` what tidyUp must leave there.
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
    // Only column 7 of row 0 is written; every other cell of the new grid stays empty.
    grid.setCell(0, 7, GetParam().text);
    grid.tidyUp();
    EXPECT_EQ(grid.cell(0, 7), GetParam().tidied);
    EXPECT_EQ(grid.cell(0, 0), "0");  // the untouched empty cells too
}

// The generator turns each case's name into the test name, so names must be unique and usable as
// identifiers.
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
    // The sort runs after the tidy-up, so "x" is already "0" when sections are compared.
    grid.sortBySection();
    std::vector<std::string> sections;
    for (int r = 0; r < grid.rowCount(); ++r) sections.push_back(grid.cell(r, 0));
    // "x" became "0", which reaches the top first; "." is zero too and follows it.
    EXPECT_EQ(sections, (std::vector<std::string>{"0", ".", "2.50", "4", "1e1", "95"}));
}

TEST(CableGrid, SortMovesWholeRows) {
    CableGrid grid;
    grid.setRows({rowOf("95", "a"), rowOf("4", "b")});
    grid.sortBySection();
    EXPECT_EQ(grid.rowTexts(0), rowOf("4", "b"));
    EXPECT_EQ(grid.rowTexts(1), rowOf("95", "a"));
}

TEST(CableGrid, NeverHasFewerThanOneRow) {
    CableGrid grid;
    EXPECT_EQ(grid.rowCount(), 1);
    grid.setRows({});
    EXPECT_EQ(grid.rowCount(), 1);
    grid.setCell(0, 3, "7");
    // Deleting the only row returns 0 here and leaves one row whose cells are all cleared,
    // including the one set to "7".
    EXPECT_EQ(grid.deleteRow(0), 0);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.rowTexts(0), TextRow{});
}

TEST(CableGrid, RejectsCellsOutsideTheGrid) {
    CableGrid grid;
    // A new grid has exactly one row, so row 1 is out of range; column kColumnCount is one past
    // the last.
    EXPECT_THROW(grid.cell(1, 0), std::exception);
    EXPECT_THROW(grid.cell(0, lumoset::kColumnCount), std::exception);
    EXPECT_THROW(grid.setCell(-1, 0, "1"), std::exception);
    // Position 2 lies beyond the end of a one-row grid and is rejected.
    EXPECT_THROW(grid.insertEmptyRow(2), std::exception);
}

}  // namespace

namespace {

// The grid as the editor describes it: rows of fourteen strings, every
// operation done the plain way. The compact grid must never differ from it.
class PlainGrid {
  public:
    // Starts with one empty row, as a new CableGrid does.
    std::vector<TextRow> rows{TextRow{}};

    // Deleting the last remaining row clears it instead, matching the rule that the grid never has
    // fewer than one row.
    void deleteRow(std::size_t r) {
        if (rows.size() == 1) {
            rows[0] = TextRow{};
        } else {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(r));
        }
    }
    // Any text parseNumberText rejects becomes "0"; accepted texts stay exactly as typed, with
    // blanks and zeros.
    void tidyUp() {
        for (TextRow& row : rows) {
            for (std::string& text : row) {
                if (!common::parseNumberText(text))
                    text = "0";
            }
        }
    }
    // The exchange procedure of the sort: each pair b < d is compared and swapped in place, so
    // later comparisons for b see the row just swapped in; a section that is no number counts as
    // 0.
    void sortBySection() {
        auto value = [](const TextRow& row) {
            return common::parseNumberText(row[0]).value_or(0.0L);
        };
        for (std::size_t b = 0; b + 1 < rows.size(); ++b) {
            for (std::size_t d = b + 1; d < rows.size(); ++d) {
                if (value(rows[b]) > value(rows[d]))
                    std::swap(rows[b], rows[d]);
            }
        }
    }
};

// Cell texts of every kind: numbers in their general format and not, typed
// forms of one value, texts that are no number, and the values of a file.
std::string someText(std::mt19937& random) {
    static const char* const kTexts[] = {
        "",
        "0",
        "2.5",
        "2.50",
        "35",
        "035",
        "-0",
        "1E-5",
        "1e-5",
        ".",
        "5.",
        " 35 ",
        "abc",
        "1,5",
        "电缆",
        "1E20",
        "0.1",
        "7",
        "70",
        "1.2.3",
        "1E99999",
        "1.23456789012346E17",
        "0.30000000000000004",
        "-12.25",
    };
    // Picks 0 to 23 take one of the 24 fixed texts; picks 24 to 29, one in five, take a quarter
    // value from 0 to 100 in the general format, e.g. 10 gives the text of 2.5.
    const int pick = std::uniform_int_distribution<int>(0, 29)(random);
    if (pick < static_cast<int>(std::size(kTexts)))
        return kTexts[pick];
    return common::formatGeneral(std::uniform_int_distribution<int>(0, 400)(random) * 0.25L);
}

TEST(CableGrid, BehavesLikeRowsOfFourteenStrings) {
    std::mt19937 random(1611);
    for (int round = 0; round < 40; ++round) {
        CableGrid grid;
        PlainGrid plain;
        for (int step = 0; step < 300; ++step) {
            // The grid always has at least one row, so 0 to rows - 1 is never an empty range.
            const int rows = grid.rowCount();
            const int row = std::uniform_int_distribution<int>(0, rows - 1)(random);
            const auto r = static_cast<std::size_t>(row);
            // Cases 0 to 2 make cell edits three times as likely as each other operation.
            switch (std::uniform_int_distribution<int>(0, 9)(random)) {
                case 0:
                case 1:
                case 2: {
                    const int column = std::uniform_int_distribution<int>(0, 13)(random);
                    const std::string text = someText(random);
                    grid.setCell(row, column, text);
                    plain.rows[r][static_cast<std::size_t>(column)] = text;
                    break;
                }
                case 3: {  // a record read from a file
                    cablefile::Record<double> values;
                    for (std::size_t c = 0; c < values.size(); ++c) {
                        values[c] = std::uniform_int_distribution<int>(-50, 5000)(random) / 7.0;
                        // The plain grid expects the general-format text of each double; values
                        // are whole numbers from -50 to 5000 divided by 7, so most need rounding.
                        plain.rows[r][c] = common::formatGeneral(values[c]);
                    }
                    grid.setRowNumbers(row, values);
                    break;
                }
                case 4:
                    // Inserts stop at 30 rows, keeping grids small enough that moves, deletes and
                    // sorts touch their ends often.
                    if (rows < 30) {
                        grid.insertEmptyRow(row);
                        plain.rows.insert(plain.rows.begin() + row, TextRow{});
                    }
                    break;
                case 5:
                    grid.deleteRow(row);
                    plain.deleteRow(r);
                    break;
                case 6:
                    // The plain rows are swapped only when the grid reports a move, so `r + 1`
                    // then exists; the same holds for `r - 1` below.
                    if (grid.moveRowDown(row))
                        std::swap(plain.rows[r], plain.rows[r + 1]);
                    break;
                case 7:
                    if (grid.moveRowUp(row))
                        std::swap(plain.rows[r], plain.rows[r - 1]);
                    break;
                case 8:
                    grid.sortBySection();
                    plain.sortBySection();
                    break;
                case 9:
                    grid.tidyUp();
                    plain.tidyUp();
                    break;
            }
            ASSERT_EQ(grid.rowCount(), static_cast<int>(plain.rows.size())) << "step " << step;
            for (int i = 0; i < grid.rowCount(); ++i) {
                ASSERT_EQ(grid.rowTexts(i), plain.rows[static_cast<std::size_t>(i)])
                    << "round " << round << " step " << step << " row " << i;
            }
        }
    }
}

// What the tidy-up and the sort report is what it takes to undo them.
TEST(CableGrid, TidyUpAndSortSayWhatTheyChanged) {
    CableGrid grid;
    // Tidy-up changes row 0's thirteen "a" cells, row 2's section "x" and row 3's thirteen empty
    // cells; "2.50" and "1" are numbers and stay.
    grid.setRows({rowOf("95", "a"), rowOf("4", "2.50"), rowOf("x", "1"), rowOf("4", "")});
    const std::vector<TextRow> before = {grid.rowTexts(0), grid.rowTexts(1), grid.rowTexts(2),
                                         grid.rowTexts(3)};
    const auto changed = grid.tidyUp();
    const auto order = grid.sortBySection();
    EXPECT_EQ(changed.size(), 13u + 1u + 13u);  // "a" x13, "x", "" x13

    // Position i now holds the row that was at order[i], so back sends it home: sections {95, 4,
    // 0, 4} sort to order {2, 1, 3, 0}, and back becomes {3, 1, 0, 2}.
    std::vector<lumoset::RowNumber> back(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        back[order[i]] = static_cast<lumoset::RowNumber>(i);
    grid.reorderRows(back);
    // The changed cells name rows as they stood before the sort, so the rows are put back first
    // and only then are the old texts written.
    for (const auto& cell : changed) grid.setCell(cell.row, cell.column, cell.before);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.rowTexts(r), before[static_cast<std::size_t>(r)]);
}

// Orders of every shape: one long cycle, many short ones, rows that stay,
// and more cycles than rows moved at a time.
TEST(CableGrid, ReorderPutsEveryRowWhereTheOrderSays) {
    std::mt19937 random(3003);
    for (int round = 0; round < 200; ++round) {
        const int rows = std::uniform_int_distribution<int>(1, 300)(random);
        CableGrid grid;
        // The grid starts with one row, so rows - 1 inserts at the top bring it to `rows`.
        for (int r = 1; r < rows; ++r) grid.insertEmptyRow(0);
        // Column 3 carries each row's starting number, so its place after the reorder can be read
        // back.
        for (int r = 0; r < rows; ++r) grid.setCell(r, 3, std::to_string(r));
        std::vector<lumoset::RowNumber> order(static_cast<std::size_t>(rows));
        std::iota(order.begin(), order.end(), lumoset::RowNumber{0});
        // Shuffles a random share of the rows among themselves.
        const int share = std::uniform_int_distribution<int>(0, 100)(random);
        std::vector<lumoset::RowNumber> picked;
        for (const lumoset::RowNumber i : order) {
            if (std::uniform_int_distribution<int>(1, 100)(random) <= share)
                picked.push_back(i);
        }
        std::vector<lumoset::RowNumber> shuffled = picked;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // The picked positions get back the same set of numbers in a new order, so `order` stays a
        // permutation.
        for (std::size_t i = 0; i < picked.size(); ++i) order[picked[i]] = shuffled[i];

        grid.reorderRows(order);
        ASSERT_EQ(grid.rowCount(), rows);
        for (int r = 0; r < rows; ++r) {
            // Row r must now hold the row that started at order[r].
            ASSERT_EQ(grid.cell(r, 3), std::to_string(order[static_cast<std::size_t>(r)]))
                << "round " << round << " row " << r;
        }
    }
}

TEST(CableGrid, RejectsAnOrderThatIsNoPermutation) {
    CableGrid grid;
    grid.insertEmptyRow(0);
    using Order = std::vector<lumoset::RowNumber>;
    // Rows 0 and 0 repeat a row; {1} has the wrong length; {0, 2} names a row the two-row grid
    // lacks.
    EXPECT_THROW(grid.reorderRows(Order{0, 0}), std::exception);
    EXPECT_THROW(grid.reorderRows(Order{1}), std::exception);
    EXPECT_THROW(grid.reorderRows(Order{0, 2}), std::exception);
}

}  // namespace

namespace {

// Two doubles from a file that show the same text are equal sections: the
// sort compares what the cells show, and equal sections keep the exchange
// order ({4, 4, 3} gives rows 2, 1, 0), not the order of the doubles. The
// first double of each case needs more than 15 digits, and its neighbour
// shows them rounded; the cases span the sizes a section can have.
TEST(CableGrid, SectionsCompareByTheTextTheyShow) {
    const struct {
        double needsMoreDigits;
        const char* shown;
        double smaller;
    } cases[] = {
        {std::nextafter(0.1, 1.0), "0.1", 0.05},
        {1.234567890123456, "1.23456789012346", 1.2},
        {95.00000000000001, "95", 70},
        {123456789012345.6, "123456789012346", 5},
        {std::nextafter(1e-8, 1.0), "1E-8", 5e-9},
    };
    for (const auto& c : cases) {
        CableGrid grid;
        grid.insertEmptyRow(0);
        grid.insertEmptyRow(0);
        // Row 0 holds the double that needs more digits, row 1 the double read back from the text
        // it shows, row 2 a smaller one.
        const double values[] = {c.needsMoreDigits, std::stod(c.shown), c.smaller};
        for (int r = 0; r < 3; ++r) {
            cablefile::Record<double> record{};
            record[0] = values[r];
            // Column 1 records each row's starting place.
            record[1] = r;
            grid.setRowNumbers(r, record);
        }
        // Both rows show the same text, although their doubles differ.
        ASSERT_EQ(grid.cell(0, 0), c.shown);
        ASSERT_EQ(grid.cell(1, 0), c.shown);
        grid.sortBySection();
        // The starting places in the sorted order; "210" is what the exchange procedure gives for
        // two equal sections followed by a smaller one.
        EXPECT_EQ(grid.cell(0, 1) + grid.cell(1, 1) + grid.cell(2, 1), "210") << c.shown;
    }
}

}  // namespace
