// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/core/valuetext.h"

#include <cmath>
#include <numbers>

#include "common/numberformat.h"
#include "ohmara/core/bandstate.h"

namespace ohmara {

double PowerOfTen(double x) noexcept {
    // ln 10 in extended precision; rounding the result to double then lands
    // exactly on the powers of ten the multiplier bands need.
    const long double ln10 = std::log2(10.0L) * std::numbers::ln2_v<long double>;
    return static_cast<double>(std::exp(static_cast<long double>(x) * ln10));
}

std::string FixedText(double x, int width, int decimals) {
    std::string text = common::formatFixed(x, decimals);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::string StripLeadingSpaces(std::string text) {
    const auto first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    return text;
}

std::string StripZeros(std::string text) {
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return StripLeadingSpaces(std::move(text));
}

std::string RoundText(std::string text, int n) {
    if (n < 0 || text.size() <= static_cast<std::size_t>(n) + 1)
        return text;
    const auto last = static_cast<std::size_t>(n);  // 0-based index of character n + 1
    if (text[last + 1] >= '5') {
        if (text[last] != '.')
            ++text[last];
        // Carry: a digit pushed past '9' shows as ':', the character after it.
        for (auto pos = text.find(':'); pos != std::string::npos; pos = text.find(':')) {
            text[pos] = '0';
            std::size_t before = pos;
            if (before > 0 && text[before - 1] == '.')
                --before;
            if (before == 0) {
                // The carry ran out of the text: 999.96 becomes 1000.06 before the cut.
                text.insert(text.begin(), '1');
                break;
            }
            ++text[before - 1];
        }
    }
    return text[last] == '.' ? text.substr(0, last) : text.substr(0, last + 1);
}

std::string FormatValue(double value) {
    if (value == 0)
        return "  N/A";
    long double scale = 1;
    std::string suffix;
    if (value >= 1e9) {
        scale = 1e-9L;
        suffix = "G";
    } else if (value >= 1e6) {
        scale = 1e-6L;
        suffix = "M";
    } else if (value >= 1e3) {
        scale = 1e-3L;
        suffix = "K";
    }
    const double scaled = suffix.empty() ? value : static_cast<double>(value * scale);
    return RoundText(StripZeros(FixedText(scaled, 7, 4)), 4) + suffix;
}

std::string ValueLine(const BandState& state) {
    return FormatValue(ResistanceOf(state)) + " Ohm   \u00B1 " + state.tolText + "%";
}

}  // namespace ohmara
