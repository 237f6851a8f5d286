// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/core/colourcode.h"

#include <cmath>
#include <stdexcept>

#include "common/numberformat.h"
#include "ohmara/core/valuetext.h"

namespace ohmara {

// Indexed by rowIndex(Row), and FillBand takes the chosen row's fill colour from here.
const std::array<Rgb, kRowCount> bandColors = {{
    {0, 0, 0},        // Black
    {153, 102, 51},   // Brown
    {255, 0, 0},      // Red
    {255, 102, 0},    // Orange
    {255, 255, 0},    // Yellow
    {51, 204, 51},    // Green
    {0, 0, 255},      // Blue
    {204, 0, 204},    // Purple
    {191, 191, 191},  // Grey: lighter than the outline, or the fill would leak
    {255, 255, 255},  // White
    {255, 204, 51},   // Gold
    {204, 204, 204},  // Silver
}};

// Same order as Row, so row n of every column is named legendNames[n].
const std::array<std::string_view, kRowCount> legendNames = {"Black",  "Brown", "Red",  "Orange",
                                                             "Yellow", "Green", "Blue", "Purple",
                                                             "Grey",   "White", "Gold", "Silver"};

namespace {

// Tolerance in percent by row; empty where the colour is no tolerance band.
const std::array<std::string_view, kRowCount> kToleranceTexts = {
    "", "1", "2", "", "", "0.5", "0.25", "0.1", "0.05", "", "5", "10"};

// Rows 0 to 6 (Black to Blue) multiply by 10 to the row number; Gold and Silver divide. Purple,
// Grey and White are no multiplier.
bool isMultiplierRow(int row) noexcept {
    return (row >= 0 && row <= 6) || row == 10 || row == 11;
}

}  // namespace

// Rows outside 0..11 are rejected first, which keeps the kToleranceTexts index below in range. A
// digit band takes rows 0 to 9, since the row number is the digit, but a first digit never takes
// Black.
bool accepts(BandKind kind, int row) noexcept {
    if (row < 0 || row >= kRowCount)
        return false;
    switch (kind) {
        case BandKind::FirstDigit:
            return row >= 1 && row <= 9;
        case BandKind::Digit:
            return row <= 9;
        case BandKind::Multiplier:
            return isMultiplierRow(row);
        case BandKind::Tolerance:
            return !kToleranceTexts[static_cast<std::size_t>(row)].empty();
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// Red, row 2, gives PowerOfTen(2) = 100; Gold gives 0.1. Rows accepts() rejects throw instead.
double multiplierOf(int row) {
    if (!isMultiplierRow(row))
        throw std::out_of_range("colour row is no multiplier");
    if (row == rowIndex(Row::Gold))
        return 0.1;
    if (row == rowIndex(Row::Silver))
        return 0.01;
    return PowerOfTen(row);
}

// Blue, row 6, gives "0.25"; the table's empty entries throw.
std::string toleranceTextOf(int row) {
    if (!accepts(BandKind::Tolerance, row))
        throw std::out_of_range("colour row is no tolerance");
    return std::string(kToleranceTexts[static_cast<std::size_t>(row)]);
}

// A rejected row gives no text. An Orange multiplier, row 3, gives "X 1000", and a Blue tolerance
// gives "± 0.25%".
std::optional<std::string> readoutText(BandKind kind, int row) {
    if (!accepts(kind, row))
        return std::nullopt;
    switch (kind) {
        case BandKind::FirstDigit:
        case BandKind::Digit:
            return common::formatGeneral(row);
        case BandKind::Multiplier:
            if (row == rowIndex(Row::Gold))
                return "\u00F7 10";
            if (row == rowIndex(Row::Silver))
                return "\u00F7 100";
            // The power is truncated before formatting, so the text carries no fractional digits
            // from the rounding in PowerOfTen.
            return "X " + common::formatGeneral(std::trunc(PowerOfTen(row)));
        case BandKind::Tolerance:
            return "\u00B1 " + toleranceTextOf(row) + "%";
    }
    return std::nullopt;
}

}  // namespace ohmara
