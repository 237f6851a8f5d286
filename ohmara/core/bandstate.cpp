// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/core/bandstate.h"

namespace ohmara {

// The default member values give the five-band start: bands 1, 6, 2, multiplier 1000 and tolerance
// "1".
BandState fiveBandDefaults() {
    return BandState{};
}

// band3 holds the multiplier value itself (100), not its row, and band4 stays 1, so ResistanceOf
// gives (1*10+0)*100 = 1000.
BandState fourBandDefaults() {
    BandState s;
    s.fourBand = true;
    s.band1 = 1;
    s.band2 = 0;
    s.band3 = 100;
    s.band4 = 1;
    s.tolText = "5";
    return s;
}

// Position 3 is the multiplier in the four-band layout and a digit in the five-band one; position
// 5 is the tolerance in both.
std::optional<BandKind> kindAt(bool fourBand, int position) noexcept {
    switch (position) {
        case 1:
            return BandKind::FirstDigit;
        case 2:
            return BandKind::Digit;
        case 3:
            return fourBand ? BandKind::Multiplier : BandKind::Digit;
        case 4:
            if (fourBand)
                return std::nullopt;
            return BandKind::Multiplier;
        case 5:
            return BandKind::Tolerance;
        default:
            return std::nullopt;
    }
}

// The row is checked with kindAt and accepts before anything is written, so a rejected row changes
// nothing and multiplierOf and toleranceTextOf cannot throw here.
bool chooseRow(BandState& state, int position, int row) {
    const auto kind = kindAt(state.fourBand, position);
    if (!kind || !accepts(*kind, row))
        return false;
    switch (position) {
        case 1:
            state.band1 = row;
            break;
        case 2:
            state.band2 = row;
            break;
        case 3:
            // Four-band position 3 stores the multiplier value: Orange, row 3, sets band3 to 1000
            // and resets band4 to 1.
            if (state.fourBand) {
                state.band3 = multiplierOf(row);
                state.band4 = 1;
            } else {
                state.band3 = row;
            }
            break;
        case 4:
            state.band4 = multiplierOf(row);
            break;
        case 5:
            state.tolText = toleranceTextOf(row);
            break;
    }
    return true;
}

double ResistanceOf(const BandState& s) noexcept {
    // Summed in extended precision and rounded once, so 0.1 and 0.01 multipliers
    // give the nearest double of the product.
    using Ext = long double;
    if (s.fourBand) {
        return static_cast<double>((Ext{s.band1} * 10 + Ext{s.band2}) * Ext{s.band3});
    }
    // Five-band defaults trace as (1*100+6*10+2)*1000 = 162000.
    return static_cast<double>((Ext{s.band1} * 100 + Ext{s.band2} * 10 + Ext{s.band3}) *
                               Ext{s.band4});
}

std::optional<Readout> readoutAt(bool fourBand, int position, int row) {
    const auto kind = kindAt(fourBand, position);
    if (!kind)
        return std::nullopt;
    auto text = readoutText(*kind, row);
    if (!text)
        return std::nullopt;
    // Only multiplier and tolerance readouts set clearFirst.
    const bool digit = *kind == BandKind::FirstDigit || *kind == BandKind::Digit;
    return Readout{std::move(*text), !digit};
}

}  // namespace ohmara
