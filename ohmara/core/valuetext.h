// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value line of the calculator, "162K Ohm   ± 1%": the resistance scaled to
// G, M or K, written with four decimals, stripped of trailing zeros and rounded
// to at most four significant characters, then the tolerance.

#include <string>
#include <string_view>

namespace ohmara {

struct BandState;

// 10 raised to x; exact for the whole multiplier exponents 0..6.
double PowerOfTen(double x) noexcept;

// "  N/A" for 0, otherwise the value's text with "G", "M", "K" or no suffix.
std::string FormatValue(double value);

// `decimals` fixed decimals, padded on the left with blanks to `width`.
std::string FixedText(double x, int width, int decimals);
// Drops trailing zeros after a point (and the point if nothing follows it), then
// the leading blanks.
std::string StripZeros(std::string text);
std::string StripLeadingSpaces(std::string text);
// Shortens a decimal text to at most n + 1 characters, rounding on the first
// dropped character: "123.45" -> "123.5", "129.96" -> "130.0".
std::string RoundText(std::string text, int n);

// FormatValue of the resistance, " Ohm   ", then "± " and the tolerance in percent.
std::string ValueLine(const BandState& state);

}  // namespace ohmara
