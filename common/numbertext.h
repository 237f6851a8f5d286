// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers from text: the texts typed into numeric edit boxes and the
// tokens of cable data files. "." is the decimal point whatever the desktop's
// regional settings are; nothing here depends on the process locale.

#include <optional>
#include <string_view>

namespace common {

// True when `token` has the shape of a number: an optional "+" or "-", digits
// with at most one "." (digits may be missing on either side, so "." and "5."
// are numbers), then optionally "E" or "e", an optional sign and one or more
// digits. Nothing may stand before or after it.
bool isNumberToken(std::string_view token) noexcept;

// Converts a token of the shape above to the nearest value of T (float, double
// or long double). Throws RuntimeError "Invalid numeric input" for any other
// text and "Floating point overflow" when the magnitude exceeds T's range;
// magnitudes below T's range become 0.
template <typename T>
T parseNumberToken(std::string_view token);

extern template float parseNumberToken<float>(std::string_view);
extern template double parseNumberToken<double>(std::string_view);
extern template long double parseNumberToken<long double>(std::string_view);

// The value of an edit box's text: a number token with optional blanks before
// and after it. Empty when the text is not a number or is out of range.
std::optional<long double> parseNumberText(std::string_view text);

// The decimal number a single-precision value was read from: the shortest
// text that reads back as the same float, taken at extended precision. Cable
// data values are floats read from texts such as "1.2"; this gives 1.2 again,
// where widening the float would give 1.20000004768372. Not for infinities or
// NaN.
long double decimalOfFloat(float value);

}  // namespace common
