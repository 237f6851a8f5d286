// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "runtimeerror.h"

namespace common {
namespace {

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// The parts of a token that has the shape of a number.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

std::optional<NumberParts> splitNumber(std::string_view s) noexcept {
    NumberParts parts;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        parts.negative = s[i] == '-';
        ++i;
    }
    std::size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    parts.integerDigits = s.substr(start, i - start);
    bool hasPoint = false;
    if (i < s.size() && s[i] == '.') {
        hasPoint = true;
        start = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        parts.fractionDigits = s.substr(start, i - start);
    }
    if (parts.integerDigits.empty() && !hasPoint) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            parts.exponentNegative = s[i] == '-';
            ++i;
        }
        start = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        parts.exponentDigits = s.substr(start, i - start);
        if (parts.exponentDigits.empty()) {
            return std::nullopt;
        }
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    return parts;
}

std::string_view trimZeros(std::string_view digits, bool leading) noexcept {
    if (leading) {
        const auto p = digits.find_first_not_of('0');
        return p == std::string_view::npos ? std::string_view{} : digits.substr(p);
    }
    const auto p = digits.find_last_not_of('0');
    return p == std::string_view::npos ? std::string_view{} : digits.substr(0, p + 1);
}

// Exponents are clamped far outside every type's range, so that a token with
// thousands of exponent digits cannot overflow the counter.
constexpr long long kExponentClamp = 100000;

long long exponentValue(const NumberParts& parts) noexcept {
    long long e = 0;
    for (char c : parts.exponentDigits) {
        e = e * 10 + (c - '0');
        if (e > kExponentClamp) {
            e = kExponentClamp;
            break;
        }
    }
    return parts.exponentNegative ? -e : e;
}

// The value of a token of number shape, the slow way round: every form the
// syntax allows (a leading "+", a lone ".", thousands of digits, exponents
// beyond every range) is rewritten before the conversion sees it.
template <typename T>
T convertNumberParts(const NumberParts& parts) {
    // Rewrite as "<significant digits>e<exponent>" so that leading zeros, a
    // missing side of the point and huge exponents are all dealt with here.
    const std::string_view intDigits = trimZeros(parts.integerDigits, true);
    const std::string_view fracDigits = parts.fractionDigits;
    std::string digits;
    digits.reserve(intDigits.size() + fracDigits.size());
    digits.append(intDigits).append(fracDigits);
    long long exponent = exponentValue(parts) - static_cast<long long>(fracDigits.size());

    const auto firstNonZero = digits.find_first_not_of('0');
    const T zero = parts.negative ? -T(0) : T(0);
    if (firstNonZero == std::string::npos) {
        return zero;
    }
    digits.erase(0, firstNonZero);
    const std::size_t keptLength = trimZeros(digits, false).size();
    exponent += static_cast<long long>(digits.size() - keptLength);
    digits.resize(keptLength);

    // Decimal exponent of the leading digit decides overflow and underflow
    // before the conversion sees the text.
    const long long magnitude = exponent + static_cast<long long>(digits.size()) - 1;
    if (magnitude > 5000) {
        throw RuntimeError::floatOverflow();
    }
    if (magnitude < -5000) {
        return zero;
    }
    std::string text = (parts.negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            throw RuntimeError::floatOverflow();
        }
        return zero;
    }
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        throw RuntimeError::invalidNumericInput();
    }
    if (value == std::numeric_limits<T>::infinity() ||
        value == -std::numeric_limits<T>::infinity()) {
        throw RuntimeError::floatOverflow();
    }
    return value;
}

// The common case straight away. std::from_chars reads the texts of the
// number syntax except a leading "+" and a lone ".", and besides them only
// "inf" and "nan": when it reads a whole token to a finite value, the token
// is a number and the value is the correctly rounded one the slow way finds.
template <typename T>
std::optional<T> readDirectly(std::string_view token) noexcept {
    if (token.empty() || token.front() == '+')
        return std::nullopt;
    T value{};
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc{} || result.ptr != token.data() + token.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The largest power of ten that T holds exactly: 10^k = 2^k × 5^k, so it is
// the largest k with 5^k below 2^(mantissa bits).
template <typename T>
constexpr int largestExactPowerOfTen() {
    constexpr int bits = std::numeric_limits<T>::digits;
    // 2^bits - 1, also for a 64-bit mantissa.
    constexpr unsigned long long largest = bits >= 64 ? ~0ULL : (1ULL << (bits % 64)) - 1;
    int k = 0;
    for (unsigned long long five = 5; five <= largest; five *= 5) {
        ++k;
        if (five > largest / 5)
            break;
    }
    return k;
}

template <typename T>
T powerOfTen(int k) {
    static const auto powers = [] {
        std::array<T, largestExactPowerOfTen<T>() + 1> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;  // exact
        return p;
    }();
    return powers[static_cast<std::size_t>(k)];
}

// The common case of an extended float, which the C++ library converts
// through the C library, slowly and with a copy of the text. Most tokens have
// few digits and a small exponent: then the digits make an integer and the
// power of ten a number that T holds exactly, and a single multiplication or
// division gives the correctly rounded value, the same as the full conversion
// gives, at a fraction of its cost. Empty for any other token, and for zero
// (whose sign the full conversion keeps).
template <typename T>
std::optional<T> convertExactly(const NumberParts& parts) noexcept {
    constexpr int kMaxDigits = 19;  // below 2^64
    unsigned long long mantissa = 0;
    int digits = 0;
    for (const std::string_view part : {parts.integerDigits, parts.fractionDigits}) {
        for (char c : part) {
            if (mantissa == 0 && c == '0')
                continue;
            if (++digits > kMaxDigits)
                return std::nullopt;
            mantissa = mantissa * 10 + static_cast<unsigned long long>(c - '0');
        }
    }
    if (mantissa == 0)
        return std::nullopt;
    if constexpr (std::numeric_limits<T>::digits < 64) {
        if (mantissa > (1ULL << std::numeric_limits<T>::digits))
            return std::nullopt;
    }
    const long long exponent =
        exponentValue(parts) - static_cast<long long>(parts.fractionDigits.size());
    constexpr long long kMaxPower = largestExactPowerOfTen<T>();
    if (exponent > kMaxPower || exponent < -kMaxPower)
        return std::nullopt;
    const auto m = static_cast<T>(mantissa);
    const T value = exponent >= 0 ? m * powerOfTen<T>(static_cast<int>(exponent))
                                  : m / powerOfTen<T>(static_cast<int>(-exponent));
    return parts.negative ? -value : value;
}

}  // namespace

bool isNumberToken(std::string_view token) noexcept {
    return splitNumber(token).has_value();
}

// Every token has one quick road, taken when it gives the correctly rounded
// value, and the slow way round for the rest.
template <typename T>
T parseNumberToken(std::string_view token) {
    if constexpr (!std::is_same_v<T, long double>) {
        if (const auto value = readDirectly<T>(token))
            return *value;
    }
    const auto parts = splitNumber(token);
    if (!parts) {
        throw RuntimeError::invalidNumericInput();
    }
    if constexpr (std::is_same_v<T, long double>) {
        if (const auto value = convertExactly<T>(*parts))
            return *value;
    }
    return convertNumberParts<T>(*parts);
}

template float parseNumberToken<float>(std::string_view);
template double parseNumberToken<double>(std::string_view);
template long double parseNumberToken<long double>(std::string_view);

std::optional<long double> parseNumberText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(' ');
    const auto token = text.substr(first, last - first + 1);
    if (!isNumberToken(token)) {
        return std::nullopt;
    }
    try {
        return parseNumberToken<long double>(token);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

long double decimalOfFloat(float value) {
    char buffer[32];
    // Without a format to_chars writes the shortest text that reads back as
    // the same float ("1.2", "1e-05"), which the number syntax accepts.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return parseNumberToken<long double>(
        std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace common
