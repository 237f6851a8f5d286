// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/core/gridfile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cablefile/cablefilereader.h"
#include "common/numberformat.h"
#include "common/runtimeerror.h"

namespace {

using lumoset::CableGrid;
using lumoset::TextRow;

// Copies the texts of every row of the grid, in order.
std::vector<TextRow> texts(const CableGrid& grid) {
    std::vector<TextRow> rows;
    for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
    return rows;
}

// Reads the bytes into a fresh grid and returns its rows as texts.
std::vector<TextRow> read(std::string_view bytes) {
    CableGrid grid;
    lumoset::readGridRows(bytes, grid);
    return texts(grid);
}

TEST(GridFile, ShowsNumbersInTheGeneralFormat) {
    const auto rows = read(
        "2.50 035 1e3 0.0001 0.00001 .5 5. -0 1E20 123456789012345678 "
        "2.3 +7 1e-300 0.1\r\n");
    ASSERT_EQ(rows.size(), 1u);
    // Leading zeros, trailing zeros and signs go away; 0.00001 shows as "1E-5"; and the 18-digit
    // number is rounded to 15 significant digits.
    EXPECT_EQ(rows[0], (TextRow{"2.5", "35", "1000", "0.0001", "1E-5", "0.5", "5", "0", "1E20",
                                "1.23456789012346E17", "2.3", "7", "1E-300", "0.1"}));
}

TEST(GridFile, ManyDistinctValuesKeepTheirOwnTexts) {
    std::string bytes;
    // Columns 0 and 2 differ on all 20000 rows, while column 1 repeats 7 values and column 13
    // about 6667.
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
        // Column 4 was "-0" in the file and shows as "0".
        ASSERT_EQ(row[4], "0");
        ASSERT_EQ(row[13], std::to_string(i / 3));
    }
}

TEST(GridFile, KeepsTheRowsBeforeABadRecord) {
    CableGrid grid;
    const std::string good = "1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n";
    try {
        // The third record holds "1,2", which the reader rejects.
        lumoset::readGridRows(good + good + "1 2 3 4 5 6 7 8 9 10 11 1,2 13 14\r\n" + good, grid);
        FAIL() << "no error";
    } catch (const common::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
    // The two rows read before the bad record stay, and the good record after it is never read.
    EXPECT_EQ(grid.rowCount(), 2);
}

// What the file reader gives for the whole file at once, as texts, and the
// error that ended it.
struct Outcome {
    std::vector<TextRow> rows;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

// Reads the bytes in one go and keeps the rows read before any error, together with the error's
// text.
Outcome readWhole(std::string_view bytes) {
    Outcome out;
    cablefile::CableFileReader reader(bytes);
    try {
        while (!reader.atEnd()) {
            const auto record = reader.next<double>();
            TextRow& row = out.rows.emplace_back();
            for (std::size_t c = 0; c < row.size(); ++c) row[c] = common::formatGeneral(record[c]);
        }
    } catch (const common::RuntimeError& e) {
        out.error = e.what();
    }
    // An empty result gets one empty row, so it compares equal to a grid that read nothing.
    if (out.rows.empty())
        out.rows.emplace_back();  // the grid's one empty row
    return out;
}

// The same file handed to GridFileReader in pieces ending at `cuts`.
Outcome readInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    Outcome out;
    CableGrid grid;
    lumoset::GridFileReader reader(grid);
    std::size_t at = 0;
    try {
        // There is one piece per cut plus a last piece up to the end; the loop stops early once
        // the reader reports it has finished.
        for (std::size_t i = 0; i <= cuts.size() && !reader.finished(); ++i) {
            const std::size_t end = i < cuts.size() ? cuts[i] : bytes.size();
            const auto space = reader.space();
            // Each piece must fit the space the reader offers; a cut at 0 gives an empty first
            // piece.
            EXPECT_GE(space.size(), end - at);
            std::memcpy(space.data(), bytes.data() + at, end - at);
            // The second argument is true only for the piece that reaches the end of the bytes.
            reader.take(end - at, end == bytes.size());
            at = end;
        }
        EXPECT_TRUE(reader.finished());
    } catch (const common::RuntimeError& e) {
        out.error = e.what();
    }
    // The rows are taken even after an error, so the rows before a bad record are compared too.
    out.rows = texts(grid);
    return out;
}

struct PieceCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kLine = "4 13 300 40 50 4.61 0.1 9.2 0.2 30 25 0.7 1.2 70\r\n";

class ReadingInPieces : public testing::TestWithParam<PieceCase> {};

// A record cut by the end of a piece must come out as if the file had been
// read whole, wherever the cut falls.
TEST_P(ReadingInPieces, GivesWhatTheWholeFileGives) {
    const std::string& bytes = GetParam().bytes;
    const Outcome whole = readWhole(bytes);
    // Cuts run from 0 to the size inclusive, so empty pieces at either end are tried as well.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        ASSERT_EQ(readInPieces(bytes, {cut}), whole) << "cut at " << cut;
    }
    std::vector<std::size_t> everyByte;
    // Cuts at every byte from 1 to size - 1 give pieces one byte long.
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) everyByte.push_back(cut);
    EXPECT_EQ(readInPieces(bytes, everyByte), whole) << "one byte at a time";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadingInPieces,
    testing::Values(
        PieceCase{"ordinary_lines", kLine +
                                        "2.50 035 1e3 0.0001 0.00001 .5 5. -0 1E20 "
                                        "123456789012345678 2.3 +7 1e-300 0.1\r\n" +
                                        kLine},
        PieceCase{"short_and_long_lines", "1 2 3 4 5 6\r\n7 8 9 10 11 12 13 14 15 16\r\n" + kLine +
                                              "1 2 3 4 5 6 7 8 9 10 11 12 13 14 99 98\r\n"},
        PieceCase{"blank_lines_tabs_and_a_lone_cr",
                  kLine + "\r\n\t1\t2  3 4 5 6 7 8 9 10 11 12 13 14\r" + kLine},
        PieceCase{"lines_ended_by_lf_alone", "1 2 3 4 5 6 7 8 9 10 11 12 13 14\n" + kLine},
        PieceCase{"blanks_after_the_last_line", kLine + kLine + "  "},
        PieceCase{"last_line_without_a_line_end", kLine + kLine.substr(0, kLine.size() - 2)},
        PieceCase{"a_token_longer_than_the_reader_takes",
                  std::string(150, '7') + " 1 2\r\n" + kLine},
        PieceCase{"a_byte_26_cuts_a_record", kLine + "1 2 3\x1a 4 5 6\r\n" + kLine},
        PieceCase{"a_bad_record_after_good_ones",
                  kLine + kLine + "1 2 3 4 5 6 7 8 9 10 11 1,2 13 14\r\n" + kLine},
        PieceCase{"a_number_beyond_the_double_range", kLine + "1E400 2 3\r\n" + kLine},
        PieceCase{"empty_file", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridFile, WritesTextsAsTheyStand) {
    CableGrid grid;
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

// A large grid goes out in pieces that together are the whole text, with the
// progress reaching every row.
TEST(GridFile, WritesLargeGridsInPieces) {
    std::string bytes;
    // Dropping the first two bytes, "4 ", lets each line start with its own row number, followed
    // by kLine's other thirteen values.
    for (int i = 0; i < 30000; ++i) bytes += std::to_string(i) + ' ' + kLine.substr(2);
    CableGrid grid;
    lumoset::readGridRows(bytes, grid);
    std::vector<std::string> pieces;
    std::size_t lastDone = 0;
    // The first callback receives each piece of text in order; the second receives the rows done
    // so far and the total.
    lumoset::writeGridFile(
        grid, [&](std::string_view piece) { pieces.emplace_back(piece); },
        [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, 30000u);
            EXPECT_GE(done, lastDone);
            lastDone = done;
        });
    // For 30000 rows the text is expected to arrive in more than two pieces.
    EXPECT_GT(pieces.size(), 2u);
    std::string joined;
    for (const auto& piece : pieces) joined += piece;
    // Every value in these lines is already in the general format, so the written text matches the
    // bytes read exactly.
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(lastDone, 30000u);
}

}  // namespace
