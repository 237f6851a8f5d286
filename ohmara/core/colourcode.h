// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resistor colour code: the twelve colour rows (Black at the top of every
// colour column, Silver at the bottom), what each row means in each kind of band,
// and the read-out texts shown while the pointer is over a colour.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ohmara {

inline constexpr int kRowCount = 12;

enum class Row : int {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Purple,
    Grey,
    White,
    Gold,
    Silver
};

constexpr int rowIndex(Row r) noexcept {
    return static_cast<int>(r);
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The grey of every outline in the resistor pictures. A band fill stops at this
// colour, so no band colour may equal it; the Grey swatch is drawn in it, but the
// Grey band is painted lighter.
inline constexpr Rgb kOutlineGrey{153, 153, 153};

// Fill colour of each row, as painted into a band of the resistor.
extern const std::array<Rgb, kRowCount> bandColors;
// The colour names beside the columns, one per row.
extern const std::array<std::string_view, kRowCount> legendNames;

enum class BandKind { FirstDigit, Digit, Multiplier, Tolerance };

// Whether a band of this kind can take the colour of `row`; any int is allowed,
// rows outside 0..11 are accepted by no band.
bool accepts(BandKind kind, int row) noexcept;

// The meanings of an accepted row (callers check accepts() first).
double multiplierOf(int row);
std::string toleranceTextOf(int row);

// What the read-out strip shows for `row` in a band of `kind`: the digit ("0" to
// "9"), the multiplier ("X 1000", "÷ 10") or the tolerance ("± 0.25%");
// nothing for a row the band does not accept.
std::optional<std::string> readoutText(BandKind kind, int row);

}  // namespace ohmara
