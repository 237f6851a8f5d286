// SPDX-License-Identifier: GPL-3.0-or-later
// The colour table and the band rules: which colours each band takes, what they
// mean, and what the read-out strip says about them.
#include <gtest/gtest.h>

#include <vector>

#include "ohmara/core/bandstate.h"
#include "ohmara/core/colourcode.h"

namespace ohmara {
namespace {

std::vector<int> acceptedRows(BandKind kind) {
    // Probes two rows below 0 and two at or past kRowCount, so any out-of-range row a kind
    // accepted would appear in the list.
    std::vector<int> rows;
    for (int row = -2; row <= kRowCount + 1; ++row) {
        if (accepts(kind, row))
            rows.push_back(row);
    }
    return rows;
}

TEST(ColourCode, EachKindOfBandTakesOnlyItsColours) {
    EXPECT_EQ(acceptedRows(BandKind::FirstDigit), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(acceptedRows(BandKind::Digit), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(acceptedRows(BandKind::Multiplier), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 11}));
    // The tolerance band refuses Black, Orange, Yellow and White.
    EXPECT_EQ(acceptedRows(BandKind::Tolerance), (std::vector<int>{1, 2, 5, 6, 7, 8, 10, 11}));
}

TEST(ColourCode, NoBandColourStopsTheFill) {
    // Compares every colour in the table with kOutlineGrey; Grey is pinned to 191, the value the
    // window test paints.
    for (const Rgb& c : bandColors) EXPECT_NE(c, kOutlineGrey);
    EXPECT_EQ(bandColors[rowIndex(Row::Grey)], (Rgb{191, 191, 191}));
}

TEST(ColourCode, MultipliersArePowersOfTenThenGoldAndSilver) {
    const double expected[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    // Compared exactly, so rows 0 to 6 must give exact powers of ten, and Gold and Silver exactly
    // 0.1 and 0.01.
    for (int row = 0; row <= 6; ++row) EXPECT_EQ(multiplierOf(row), expected[row]) << row;
    EXPECT_EQ(multiplierOf(rowIndex(Row::Gold)), 0.1);
    EXPECT_EQ(multiplierOf(rowIndex(Row::Silver)), 0.01);
}

struct ReadoutCase {
    const char* name;
    BandKind kind;
    int row;
    // The core accepts Black as multiplier, giving X 1.
    const char* text;  // nullptr: the strip is cleared
};

TEST(ColourCode, ReadoutTexts) {
    const ReadoutCase cases[] = {
        {"first digit White", BandKind::FirstDigit, 9, "9"},
        {"first digit refuses Black", BandKind::FirstDigit, 0, nullptr},
        {"second digit Black", BandKind::Digit, 0, "0"},
        {"digit refuses Gold", BandKind::Digit, 10, nullptr},
        {"multiplier Black", BandKind::Multiplier, 0, "X 1"},
        {"multiplier Orange", BandKind::Multiplier, 3, "X 1000"},
        {"multiplier Blue", BandKind::Multiplier, 6, "X 1000000"},
        {"multiplier Gold", BandKind::Multiplier, 10, "\u00F7 10"},
        {"multiplier Silver", BandKind::Multiplier, 11, "\u00F7 100"},
        {"multiplier refuses Purple", BandKind::Multiplier, 7, nullptr},
        {"multiplier refuses White", BandKind::Multiplier, 9, nullptr},
        {"tolerance Brown", BandKind::Tolerance, 1, "\u00B1 1%"},
        {"tolerance Blue", BandKind::Tolerance, 6, "\u00B1 0.25%"},
        {"tolerance Silver", BandKind::Tolerance, 11, "\u00B1 10%"},
        {"tolerance refuses Orange", BandKind::Tolerance, 3, nullptr},
        {"row below the column", BandKind::Digit, 12, nullptr},
        {"row above the column", BandKind::Digit, -1, nullptr},
    };
    for (const auto& c : cases) {
        const auto text = readoutText(c.kind, c.row);
        if (c.text) {
            // ASSERT stops the test before an empty result would be dereferenced on the next line.
            ASSERT_TRUE(text.has_value()) << c.name;
            EXPECT_EQ(*text, c.text) << c.name;
        } else {
            EXPECT_FALSE(text.has_value()) << c.name;
        }
    }
}

TEST(BandState, ReadoutsFollowTheLayout) {
    // Column 3 is a digit in five bands and the multiplier in four; only the
    // width-changing texts wipe the strip first.
    EXPECT_EQ(readoutAt(false, 3, 3)->text, "3");
    // In four bands, position 3 is the multiplier, so its text wipes the strip, and position 4 has
    // no band kind at all.
    EXPECT_FALSE(readoutAt(false, 3, 3)->clearFirst);
    EXPECT_EQ(readoutAt(true, 3, 3)->text, "X 1000");
    EXPECT_TRUE(readoutAt(true, 3, 3)->clearFirst);
    EXPECT_TRUE(readoutAt(false, 5, 1)->clearFirst);
    EXPECT_FALSE(readoutAt(true, 4, 3).has_value());
    EXPECT_FALSE(kindAt(true, 4).has_value());
}

struct ToleranceCase {
    int row;
    const char* tolText;  // nullptr: refused
};

TEST(BandState, ToleranceTexts) {
    const ToleranceCase cases[] = {{0, nullptr}, {1, "1"},     {2, "2"},    {3, nullptr},
                                   {4, nullptr}, {5, "0.5"},   {6, "0.25"}, {7, "0.1"},
                                   {8, "0.05"},  {9, nullptr}, {10, "5"},   {11, "10"}};
    for (const auto& c : cases) {
        BandState s = fiveBandDefaults();
        // Position 5 is the tolerance in five bands; a refused row leaves the default tolerance
        // text 1, so it doubles as the expected value.
        const bool taken = chooseRow(s, 5, c.row);
        EXPECT_EQ(taken, c.tolText != nullptr) << c.row;
        EXPECT_EQ(s.tolText, c.tolText ? c.tolText : "1") << c.row;
    }
}

TEST(BandState, RefusedColoursLeaveTheStateAlone) {
    struct Refusal {
        bool fourBand;
        int position;
        int row;
    };
    const Refusal refusals[] = {{false, 1, 0},  {false, 1, 10}, {false, 2, 11}, {false, 4, 7},
                                {false, 4, 9},  {false, 5, 3},  {true, 3, 8},   {true, 4, 3},
                                {false, 2, 12}, {false, 2, -1}, {false, 0, 1},  {false, 6, 1}};
    for (const auto& r : refusals) {
        BandState s = r.fourBand ? fourBandDefaults() : fiveBandDefaults();
        const BandState before = s;
        EXPECT_FALSE(chooseRow(s, r.position, r.row)) << r.position << "/" << r.row;
        // A refused choice must change no field, not only the one band.
        EXPECT_EQ(s, before) << r.position << "/" << r.row;
    }
}

TEST(BandState, FourBandMultiplierResetsTheFourthValue) {
    BandState s = fourBandDefaults();
    // band4 is set to 7 first, so resetting it to 1 when the four-band multiplier changes is
    // visible.
    s.band4 = 7;
    ASSERT_TRUE(chooseRow(s, 3, rowIndex(Row::Gold)));
    EXPECT_EQ(s.band3, 0.1);
    EXPECT_EQ(s.band4, 1);
}

}  // namespace
}  // namespace ohmara
