// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing numbers as text for edit boxes, grid cells, reports and files. Every
// format takes its options explicitly; none reads the process locale.
//
// Values are first written with 18 significant digits (what an 80-bit extended
// value holds) and then rounded on those decimal digits, halves away from zero,
// so 1.125 with two decimals gives 1.13 as a person rounding by hand expects.

#include <cstddef>
#include <string>

namespace common {

// The significant digits the general format shows at most.
inline constexpr int kGeneralDigits = 15;

// Shortest text with at most 15 significant digits: fixed notation for 0 and for
// magnitudes from 0.0001 up to below 10^15 (no trailing zeros, no point for whole
// numbers), otherwise scientific with an upper-case "E" and an exponent without
// "+" or leading zeros. 2.5 -> "2.5", 1e-5 -> "1E-5", 2.3f -> "2.29999995231628".
std::string formatGeneral(long double value);

// formatGeneral of a double written into `out`, which must have room for
// kMaxGeneralTextLength characters; returns the end of the text. Allocates
// nothing, for the places that format millions of values (a large grid being
// shown or saved).
inline constexpr std::size_t kMaxGeneralTextLength = 32;
char* formatGeneralTo(char* out, double value);

// Fixed notation rounded to exactly `decimals` decimals (no point for 0), a
// leading "-" for negative values, no grouping. 95 with 2 -> "95.00".
std::string formatFixed(long double value, int decimals);

// formatFixed for reports: a value that needs more than `maxIntegerDigits`
// digits before the point once rounded to `decimals` is written in scientific
// notation instead, with `maxIntegerDigits` significant digits in the general
// format's style (upper-case "E", no "+", no leading zeros in the exponent,
// no trailing zeros): 12345678901 with 2 -> "1.23456789E10", while
// 1234567890.123 with 2 -> "1234567890.12".
inline constexpr int kFixedIntegerDigits = 10;
std::string formatFixedOrScientific(long double value, int decimals,
                                    int maxIntegerDigits = kFixedIntegerDigits);

// A whole number with "," between groups of three digits: 1234 -> "1,234".
std::string formatThousands(long long value);

}  // namespace common
