// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of bands the user has made: the two layouts (five bands: three
// digits, multiplier, tolerance; four bands: two digits, multiplier, tolerance),
// the selection each layout starts from, and the rules by which a colour chosen
// or pointed at in one of the five band positions changes or explains it.

#include <optional>
#include <string>

#include "ohmara/core/colourcode.h"

namespace ohmara {

inline constexpr int kPositionCount = 5;

struct BandState {
    bool fourBand = false;
    double band1 = 1;           // first digit
    double band2 = 6;           // second digit
    double band3 = 2;           // five-band: third digit; four-band: multiplier
    double band4 = 1000;        // five-band: multiplier; four-band: always 1
    std::string tolText = "1";  // tolerance in percent

    friend bool operator==(const BandState&, const BandState&) = default;
};

// Brown, Blue, Red, Orange, Brown: 162K, ± 1%.
BandState fiveBandDefaults();
// Brown, Black, Red, Gold: 1K, ± 5%.
BandState fourBandDefaults();

// The kind of band at position 1..5 in a layout; none for position 4 of the
// four-band layout (and for positions outside 1..5).
std::optional<BandKind> kindAt(bool fourBand, int position) noexcept;

// Takes the colour of `row` for the band at `position`. Returns false, leaving
// the state untouched, when that band does not take this colour.
bool chooseRow(BandState& state, int position, int row);

// The resistance in ohms the bands stand for.
double ResistanceOf(const BandState& state) noexcept;

// What pointing at `row` over the colour column of `position` writes into the
// read-out strip.
struct Readout {
    std::string text;
    // Multiplier and tolerance texts differ in width, so they wipe the strip
    // first; a digit simply covers the previous digit of its column.
    bool clearFirst = false;
};
std::optional<Readout> readoutAt(bool fourBand, int position, int row);

}  // namespace ohmara
