// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/numberformat.h"
#include "common/numbertext.h"

namespace {

struct GeneralCase {
    const char* name;
    long double value;
    const char* text;
};

const GeneralCase kGeneral[] = {
    {"zero", 0.0L, "0"},
    {"negative zero", -0.0L, "0"},
    {"decimal", 2.5L, "2.5"},
    {"whole number has no point", 35.0L, "35"},
    {"below one", 0.7L, "0.7"},
    {"float widened shows its expansion", static_cast<long double>(2.3f), "2.29999995231628"},
    {"float 1.15 widened", static_cast<long double>(1.15f), "1.14999997615814"},
    {"double 0.1 rounds to 15 digits", 0.1, "0.1"},
    {"smallest fixed magnitude", 0.0001L, "0.0001"},
    {"just below fixed range", 0.00009L, "9E-5"},
    {"example small", 1e-5L, "1E-5"},
    {"largest fixed", 999999999999999.0L, "999999999999999"},
    {"10^15 is scientific", 1e15L, "1E15"},
    {"scientific with mantissa", 1.5e20L, "1.5E20"},
    {"negative", -12.25L, "-12.25"},
    {"negative exponent keeps minus", -2.5e-7L, "-2.5E-7"},
    {"rounding carries into a new digit", 9.9999999999999999L, "10"},
    {"sixteenth digit rounds up", 1.0000000000000051L, "1.00000000000001"},
    {"third of one", 1.0L / 3, "0.333333333333333"},
};

TEST(GeneralFormat, Table) {
    for (const auto& c : kGeneral) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::formatGeneral(c.value), c.text);
    }
}

// The significant digits of a general-format text and the power of ten of
// the first one: "0.00125" -> {"125", -3}, "1.5E20" -> {"15", 20}.
std::pair<std::string, int> digitsOf(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    int exponent = 0;
    if (const auto e = text.find('E'); e != std::string_view::npos) {
        exponent = std::stoi(std::string(text.substr(e + 1)));
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    const std::size_t integerLength = point == std::string_view::npos ? text.size() : point;
    std::string digits;
    for (char c : text) {
        if (c != '.')
            digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    exponent += static_cast<int>(integerLength) - 1 - static_cast<int>(first);
    digits = digits.substr(first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// The documented rounding done with the C library: 18 correctly rounded
// digits, then rounded to 15 on those digits, halves away from zero.
std::pair<std::string, int> fifteenDigitsOf(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17e", std::fabs(value));
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
    int exponent = std::atoi(std::strchr(text, 'e') + 1);
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// Doubles of every size and of few or many digits, as files and grids hold
// them: the text has the value's digits rounded as documented, whether the
// shortest form of the double is short or not.
TEST(GeneralFormat, DoublesGetTheirDigitsRoundedToFifteen) {
    std::mt19937_64 random(15);
    auto check = [](double value) {
        if (!std::isfinite(value) || value == 0)
            return;
        const std::string text = common::formatGeneral(value);
        ASSERT_EQ(digitsOf(text), fifteenDigitsOf(value)) << text;
        char buffer[common::kMaxGeneralTextLength];
        ASSERT_EQ(std::string(buffer, common::formatGeneralTo(buffer, value)), text);
    };
    for (int i = 0; i < 100000; ++i) {
        check(std::bit_cast<double>(random()));  // any double at all
        const int power = static_cast<int>(random() % 26) - 8;
        const auto digits = static_cast<double>(random() % 100000000);
        check(digits * std::pow(10.0, power - 8));  // few digits, fixed and scientific
        check(-std::ldexp(static_cast<double>(random() >> 11), power - 53));  // all 17
    }
}

struct FixedCase {
    const char* name;
    long double value;
    int decimals;
    const char* text;
};

const FixedCase kFixed[] = {
    {"current with two decimals", 95.0L, 2, "95.00"},
    {"float resistance with four", static_cast<long double>(1.15f), 4, "1.1500"},
    {"drop with three", 4.41216L, 3, "4.412"},
    {"whole number, no point", 508.0L, 0, "508"},
    {"rounds to whole", 1234.6L, 0, "1235"},
    {"half rounds away from zero", 1.125L, 2, "1.13"},
    {"negative half", -1.125L, 2, "-1.13"},
    {"below half", 0.004L, 2, "0.00"},
    {"tiny negative is not minus zero", -0.001L, 2, "0.00"},
    {"carry across the point", 9.9996L, 3, "10.000"},
    {"carry from nothing", 0.005L, 2, "0.01"},
    {"far below the last place", 0.0001L, 2, "0.00"},
    {"zero with decimals", 0.0L, 1, "0.0"},
    {"large value padded with zeros", 1e20L, 1, "100000000000000000000.0"},
    {"negative", -0.06L, 2, "-0.06"},
};

TEST(FixedFormat, Table) {
    for (const auto& c : kFixed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::formatFixed(c.value, c.decimals), c.text);
    }
}

// Reports write fixed values with at most ten digits before the point; longer
// ones switch to scientific notation with ten significant digits.
TEST(FixedOrScientificFormat, Table) {
    const FixedCase cases[] = {
        {"ordinary values stay fixed", 170.1L, 2, "170.10"},
        {"whole number, no point", 508.0L, 0, "508"},
        {"zero", 0.0L, 1, "0.0"},
        {"tiny negative is not minus zero", -0.001L, 2, "0.00"},
        {"ten digits stay fixed", 1234567890.123L, 2, "1234567890.12"},
        {"largest ten-digit value", 9999999999.0L, 0, "9999999999"},
        {"eleven digits go scientific", 12345678901.0L, 2, "1.23456789E10"},
        {"ten significant digits, rounded", 123456789012.0L, 1, "1.23456789E11"},
        {"mantissa keeps ten digits", 12345678906.0L, 0, "1.234567891E10"},
        {"rounding to the decimals adds the eleventh digit", 9999999999.996L, 2, "1E10"},
        {"rounding that stays at ten digits", 9999999999.994L, 2, "9999999999.99"},
        {"whole power of ten", 1e20L, 1, "1E20"},
        {"negative", -12345678901.5L, 2, "-1.23456789E10"},
        {"not a number", std::numeric_limits<long double>::quiet_NaN(), 2, "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::formatFixedOrScientific(c.value, c.decimals), c.text);
    }
    // The limit is a parameter: four digits before the point.
    EXPECT_EQ(common::formatFixedOrScientific(9999.4L, 0, 4), "9999");
    EXPECT_EQ(common::formatFixedOrScientific(12345.0L, 0, 4), "1.235E4");
}

TEST(ThousandsFormat, Table) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234, "1,234"},
                 {-1234, "-1,234"},
                 {123456, "123,456"},
                 {1234567, "1,234,567"},
                 {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) {
        EXPECT_EQ(common::formatThousands(c.value), c.text);
    }
}

// The fixed text of `value` with all the 18 significant digits the formats
// start from, laid out from the C library's digits of it ("%.17Le").
std::string librarysDigits(long double value, int& decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", value);
    const std::string text = buffer;
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    const std::string digits = text.substr(0, 1) + text.substr(2, 17);
    decimals = 17 - exponent;
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto point = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, point) + (point < digits.size() ? "." + digits.substr(point) : "");
}

// A long double that a double cannot hold takes a quicker road to its digits
// than the C library's conversion; the digits are the library's, ties to
// even included (a value of 10^16 and more in quarters ends in a half at the
// eighteenth digit).
TEST(NumberFormats, LongDoublesShowTheLibrarysDigits) {
    std::mt19937_64 random(20240617);
    std::uniform_int_distribution<int> exponent(-70, 60);
    std::vector<long double> values;
    for (int n = 0; n < 100000; ++n) {
        const unsigned long long bits = random() | (1ULL << 63);
        values.push_back(std::ldexp(static_cast<long double>(bits), exponent(random) - 63));
    }
    for (int n = 0; n < 2000; ++n) {
        const unsigned long long quarters = (random() % (45ULL << 52)) | (1ULL << 55) | 1;
        values.push_back(static_cast<long double>(quarters) / 4);
    }
    // Just below a power of ten, where rounding carries into a new digit.
    for (long double power = 1e-3L; power < 1e17L; power *= 10)
        values.push_back(std::nextafter(power, 0.0L));
    for (const long double value : values) {
        int decimals = 0;
        const std::string expected = librarysDigits(value, decimals);
        if (decimals < 0)
            continue;
        ASSERT_EQ(common::formatFixed(value, decimals), expected) << std::hexfloat << value;
    }
}

// A German desktop uses "," as decimal separator; no format may follow it.
TEST(NumberFormats, IgnoreTheProcessLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        // A build machine may have no locale but C.UTF-8.
        GTEST_SKIP() << "the de_DE.UTF-8 locale is missing; scripts/install-deps generates it";
    }
    EXPECT_EQ(common::formatGeneral(2.5L), "2.5");
    EXPECT_EQ(common::formatGeneral(1.5e20L), "1.5E20");
    EXPECT_EQ(common::formatFixed(95.0L, 2), "95.00");
    EXPECT_EQ(common::formatThousands(1234), "1,234");
    EXPECT_EQ(common::parseNumberText("2.5"), 2.5L);
    EXPECT_EQ(common::parseNumberText("2,5"), std::nullopt);
    for (const auto& c : kGeneral) EXPECT_EQ(common::formatGeneral(c.value), c.text) << c.name;
    for (const auto& c : kFixed)
        EXPECT_EQ(common::formatFixed(c.value, c.decimals), c.text) << c.name;
    EXPECT_EQ(common::formatFixedOrScientific(1234567890.125L, 2), "1234567890.13");
    EXPECT_EQ(common::formatFixedOrScientific(12345678901.0L, 2), "1.23456789E10");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
