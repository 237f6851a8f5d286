#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace common {
namespace {

constexpr int kExtendedDigits = 18;
constexpr int kGeneralDigits = 15;

// A finite, non-zero magnitude as decimal digits d1 d2 ... with the value
// 0.d1d2... x 10^pointPosition.
struct Decimal {
    std::string digits;
    int pointPosition = 0;
};

// The digits of a long double in the range most values lie in, worked out
// with integers: magnitude × 10^k is an integer of at most 128 bits divided by
// a power of two, rounded half to even as the C library rounds. Much faster
// than the library's conversion of a long double, with the same digits; empty
// outside that range.
std::optional<Decimal> toDecimalExactly(long double magnitude) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);  // [0.5, 1)
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;  // magnitude = mantissa / 2^shift
    if (shift < 1 || shift > 127)
        return std::nullopt;
    __extension__ typedef unsigned __int128 Wide;
    constexpr unsigned long long kLow = 100000000000000000ULL;        // 10^17
    constexpr unsigned long long kHigh = kLow * 10;                   // 10^18
    int power = static_cast<int>(std::floor(std::log10(magnitude)));  // of the first digit
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = kExtendedDigits - 1 - power;
        if (k < 0 || k > 19)
            return std::nullopt;
        unsigned long long scale = 1;
        for (int i = 0; i < k; ++i) scale *= 10;
        const Wide scaled = static_cast<Wide>(mantissa) * scale;  // below 2^64 × 10^19 < 2^128
        auto digits = static_cast<unsigned long long>(scaled >> shift);
        if (digits >= kHigh) {
            ++power;
            continue;
        }
        if (digits < kLow) {
            --power;
            continue;
        }
        const Wide rest = scaled - (static_cast<Wide>(digits) << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && digits % 2 == 1))
            ++digits;
        if (digits == kHigh) {
            digits = kLow;
            ++power;
        }
        return Decimal{std::to_string(digits), power + 1};
    }
    return std::nullopt;
}

Decimal toDecimal(long double magnitude) {
    if (static_cast<long double>(static_cast<double>(magnitude)) != magnitude) {
        if (auto d = toDecimalExactly(magnitude))
            return *d;
    }
    char buffer[64];
    // Values that a double holds exactly (every value read from a file or
    // widened from a float) take the much faster double conversion; both
    // give the same correctly rounded digits of the same value.
    const auto asDouble = static_cast<double>(magnitude);
    const auto result = static_cast<long double>(asDouble) == magnitude
                            ? std::to_chars(buffer, buffer + sizeof buffer, asDouble,
                                            std::chars_format::scientific, kExtendedDigits - 1)
                            : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                            std::chars_format::scientific, kExtendedDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            d.digits.push_back(c);
    }
    d.pointPosition = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return d;
}

// Keeps the first `count` digits, rounding half away from zero on the digits
// dropped. A carry out of the first digit moves the point one place right.
// `count` may be zero or negative: then only a carry can leave a digit.
void roundTo(Decimal& d, int count) {
    if (count >= static_cast<int>(d.digits.size())) {
        return;
    }
    const bool roundUp = count >= 0 && d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPosition;
        }
    }
}

void stripTrailingZeros(Decimal& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

std::string nonFinite(long double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// d.d...E<exponent> from digits already rounded and stripped of trailing zeros.
std::string scientific(bool negative, const Decimal& d) {
    std::string text = negative ? "-" : "";
    text += d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += "." + d.digits.substr(1);
    }
    return text + "E" + std::to_string(d.pointPosition - 1);
}

}  // namespace

std::string formatGeneral(long double value) {
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0)
        return "0";
    Decimal d = toDecimal(std::fabs(value));
    roundTo(d, kGeneralDigits);
    stripTrailingZeros(d);

    std::string text = value < 0 ? "-" : "";
    const int exponent = d.pointPosition - 1;
    if (exponent >= -4 && exponent < kGeneralDigits) {
        if (d.pointPosition <= 0) {
            text += "0." + std::string(static_cast<std::size_t>(-d.pointPosition), '0') + d.digits;
        } else if (d.pointPosition >= static_cast<int>(d.digits.size())) {
            text += d.digits +
                    std::string(static_cast<std::size_t>(d.pointPosition) - d.digits.size(), '0');
        } else {
            const auto p = static_cast<std::size_t>(d.pointPosition);
            text += d.digits.substr(0, p) + "." + d.digits.substr(p);
        }
        return text;
    }
    return scientific(value < 0, d);
}

std::string formatFixed(long double value, int decimals) {
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::max(decimals, 0);
    Decimal d;
    if (value != 0) {
        d = toDecimal(std::fabs(value));
        roundTo(d, d.pointPosition + decimals);
    }
    // Lay the digits out on a grid of integer and decimal places.
    const int integerPlaces = std::max(d.pointPosition, 1);
    std::string integerPart(static_cast<std::size_t>(integerPlaces), '0');
    std::string fractionPart(static_cast<std::size_t>(decimals), '0');
    bool allZero = true;
    for (std::size_t i = 0; i < d.digits.size(); ++i) {
        const int place = d.pointPosition - 1 - static_cast<int>(i);  // power of ten
        if (d.digits[i] != '0')
            allZero = false;
        if (place >= 0) {
            integerPart[static_cast<std::size_t>(integerPlaces - 1 - place)] = d.digits[i];
        } else if (-place <= decimals) {
            fractionPart[static_cast<std::size_t>(-place - 1)] = d.digits[i];
        }
    }
    std::string text = (value < 0 && !allZero) ? "-" : "";
    text += integerPart;
    if (decimals > 0) {
        text += "." + fractionPart;
    }
    return text;
}

std::string formatFixedOrScientific(long double value, int decimals, int maxIntegerDigits) {
    if (std::isfinite(value) && value != 0) {
        Decimal d = toDecimal(std::fabs(value));
        roundTo(d, d.pointPosition + std::max(decimals, 0));
        if (d.pointPosition > std::max(maxIntegerDigits, 1)) {
            d = toDecimal(std::fabs(value));
            roundTo(d, std::max(maxIntegerDigits, 1));
            stripTrailingZeros(d);
            return scientific(value < 0, d);
        }
    }
    return formatFixed(value, decimals);
}

std::string formatThousands(long long value) {
    const bool negative = value < 0;
    // Work on the unsigned magnitude so that the smallest long long is safe.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string text;
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text += digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        text += "," + digits.substr(i, 3);
    }
    return negative ? "-" + text : text;
}

}  // namespace common
