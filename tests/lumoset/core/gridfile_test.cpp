#include "lumoset/core/gridfile.h"

#include <gtest/gtest.h>

#include "common/runtimeerror.h"

namespace {

using lumoset::TextRow;

std::vector<TextRow> read(std::string_view bytes) {
    std::vector<TextRow> rows;
    lumoset::readGridRows(bytes, rows);
    return rows;
}

TEST(GridFile, ShowsNumbersInTheGeneralFormat) {
    const auto rows = read(
        "2.50 035 1e3 0.0001 0.00001 .5 5. -0 1E20 123456789012345678 "
        "2.3 +7 1e-300 0.1\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (TextRow{"2.5", "35", "1000", "0.0001", "1E-5", "0.5", "5", "0", "1E20",
                                "1.23456789012346E17", "2.3", "7", "1E-300", "0.1"}));
}

// Far more distinct values than the reader keeps texts for, repeated in a
// changing mix, so values meet in its memory and must not get each other's text.
TEST(GridFile, ManyDistinctValuesKeepTheirOwnTexts) {
    std::string bytes;
    for (int i = 0; i < 20000; ++i) {
        bytes += std::to_string(i) + ' ' + std::to_string(i % 7) + ".5 " +
                 std::to_string(19999 - i) + " 0 -0 1 2 3 4 5 6 7 8 " + std::to_string(i / 3) +
                 "\r\n";
    }
    const auto rows = read(bytes);
    ASSERT_EQ(rows.size(), 20000u);
    for (int i = 0; i < 20000; ++i) {
        const TextRow& row = rows[static_cast<std::size_t>(i)];
        ASSERT_EQ(row[0], std::to_string(i));
        ASSERT_EQ(row[1], std::to_string(i % 7) + ".5");
        ASSERT_EQ(row[2], std::to_string(19999 - i));
        ASSERT_EQ(row[4], "0");
        ASSERT_EQ(row[13], std::to_string(i / 3));
    }
}

TEST(GridFile, KeepsTheRowsBeforeABadRecord) {
    std::vector<TextRow> rows;
    const std::string good = "1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n";
    try {
        lumoset::readGridRows(good + good + "1 2 3 4 5 6 7 8 9 10 11 1,2 13 14\r\n" + good, rows);
        FAIL() << "no error";
    } catch (const common::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
    EXPECT_EQ(rows.size(), 2u);
}

TEST(GridFile, WritesTextsAsTheyStand) {
    lumoset::CableGrid grid;
    TextRow first;
    first.fill("0");
    first[0] = "2.50";
    first[13] = "70";
    TextRow second;
    second.fill("1");
    grid.setRows({first, second});
    EXPECT_EQ(lumoset::gridFileText(grid),
              "2.50 0 0 0 0 0 0 0 0 0 0 0 0 70\r\n1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
}

}  // namespace
