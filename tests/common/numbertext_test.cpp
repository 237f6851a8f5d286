// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "common/numbertext.h"
#include "common/runtimeerror.h"

using common::RuntimeError;

namespace {

struct TokenCase {
    const char* name;
    const char* token;
    bool valid;
    double value;
};

const TokenCase kTokens[] = {
    {"plain integer", "35", true, 35},
    {"plain decimal", "2.5", true, 2.5},
    {"leading point", ".5", true, 0.5},
    {"trailing point", "5.", true, 5},
    {"lone point is zero", ".", true, 0},
    {"explicit plus", "+1.15", true, 1.15},
    {"negative", "-0.08", true, -0.08},
    {"lower-case exponent", "1e3", true, 1000},
    {"upper-case exponent with sign", "2.5E-2", true, 0.025},
    {"exponent with plus", "1E+2", true, 100},
    {"point then exponent", ".E1", true, 0},
    {"leading zeros", "000120", true, 120},
    {"comma decimal", "1,15", false, 0},
    {"two points", "1.2.3", false, 0},
    {"sign only", "-", false, 0},
    {"exponent without digits", "1E", false, 0},
    {"exponent sign without digits", "1E-", false, 0},
    {"exponent alone", "E5", false, 0},
    {"letter", "1O", false, 0},
    {"empty", "", false, 0},
    {"blank inside", "1 2", false, 0},
    {"infinity word", "inf", false, 0},
    {"hex", "0x10", false, 0},
    {"two signs", "+-1", false, 0},
};

TEST(NumberToken, ShapeAndValue) {
    for (const auto& c : kTokens) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::isNumberToken(c.token), c.valid);
        if (c.valid) {
            EXPECT_EQ(common::parseNumberToken<double>(c.token), c.value);
        } else {
            try {
                common::parseNumberToken<double>(c.token);
                ADD_FAILURE() << "no error for " << c.token;
            } catch (const RuntimeError& e) {
                EXPECT_STREQ(e.what(), "Invalid numeric input");
            }
        }
    }
}

TEST(NumberToken, ConvertsToTheNearestValueOfEachType) {
    EXPECT_EQ(common::parseNumberToken<float>("1.15"), 1.15f);
    EXPECT_EQ(common::parseNumberToken<double>("1.15"), 1.15);
    EXPECT_EQ(common::parseNumberToken<long double>("1.15"), 1.15L);
    // A float read straight from the text, not rounded twice through double.
    EXPECT_EQ(common::parseNumberToken<float>("1.00000005960464477539062500001"), 1.00000012f);
}

TEST(NumberToken, RangeLimits) {
    EXPECT_EQ(common::parseNumberToken<float>("3.4E38"), 3.4e38f);
    try {
        common::parseNumberToken<float>("3.5E38");
        ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_THROW(common::parseNumberToken<double>("1E309"), RuntimeError);
    EXPECT_EQ(common::parseNumberToken<double>("1E308"), 1e308);
    EXPECT_THROW(common::parseNumberToken<long double>("1E99999999999999999999"), RuntimeError);
    // Below the range a value becomes zero, as does a zero with a huge exponent.
    EXPECT_EQ(common::parseNumberToken<float>("1E-60"), 0.0f);
    EXPECT_EQ(common::parseNumberToken<double>("0E99999999999"), 0.0);
    EXPECT_EQ(
        common::parseNumberToken<double>("0.000000000000000000000000000000000000000000001E45"),
        1.0);
}

TEST(NumberToken, TenThousandDigits) {
    const std::string digits(10000, '7');
    EXPECT_THROW(common::parseNumberToken<double>(digits), RuntimeError);
    EXPECT_EQ(common::parseNumberToken<double>("0." + digits), 0.7777777777777778);
}

// Tokens of a few digits and a small exponent take a quicker road than the
// rest; every token of either kind must still read as the nearest value,
// which the standard conversion gives.
template <typename T>
void expectNearestValues(std::mt19937_64& random) {
    std::uniform_int_distribution<int> digitCount(1, 22), digit(0, 9), exponent(-32, 32);
    for (int n = 0; n < 20000; ++n) {
        std::string token;
        const int count = digitCount(random);
        const int point = std::uniform_int_distribution<int>(0, count)(random);
        for (int i = 0; i < count; ++i) {
            if (i == point)
                token += '.';
            token += static_cast<char>('0' + digit(random));
        }
        if (n % 2 == 0)
            token += "e" + std::to_string(exponent(random));
        if (n % 3 == 0)
            token.insert(0, "-");
        T expected{};
        if (std::from_chars(token.data(), token.data() + token.size(), expected).ec != std::errc{})
            continue;  // beyond the range of T: RangeLimits
        ASSERT_EQ(common::parseNumberToken<T>(token), expected) << token;
    }
}

TEST(NumberToken, EveryTokenReadsAsTheNearestValue) {
    std::mt19937_64 random(20240601);
    expectNearestValues<float>(random);
    expectNearestValues<double>(random);
    expectNearestValues<long double>(random);
    // At the edges of the quick road: 19 and 20 digits, 10^27 and 10^28.
    for (const char* token : {"9999999999999999999", "18446744073709551615", "1e27", "1e28",
                              "123456789e-27", "123456789e-28", "16777217", "9007199254740993"}) {
        SCOPED_TRACE(token);
        const std::string_view t(token);
        double d{};
        long double ld{};
        float f{};
        std::from_chars(t.data(), t.data() + t.size(), f);
        std::from_chars(t.data(), t.data() + t.size(), d);
        std::from_chars(t.data(), t.data() + t.size(), ld);
        EXPECT_EQ(common::parseNumberToken<float>(t), f);
        EXPECT_EQ(common::parseNumberToken<double>(t), d);
        EXPECT_EQ(common::parseNumberToken<long double>(t), ld);
    }
}

// Random number texts of the lengths and exponents the readers meet: each
// converts to the value the C library finds nearest, for every type.
TEST(NumberToken, RandomTextsGiveTheNearestValue) {
    std::mt19937 random(2718);
    auto digits = [&](int most) {
        std::string out(std::uniform_int_distribution<std::size_t>(0, most)(random), '0');
        for (char& c : out) c = static_cast<char>('0' + random() % 10);
        return out;
    };
    auto same = [](auto a, auto b) { return a == b && std::signbit(a) == std::signbit(b); };
    for (int i = 0; i < 100000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const std::string integer = digits(22);
        const std::string fraction = random() % 2 ? "." + digits(22) : "";
        if (integer.empty() && fraction.size() < 2)
            continue;  // no digit at all
        text += integer + fraction;
        if (random() % 2) {
            text += random() % 2 ? "e" : "E-";
            text += std::to_string(random() % 40);
        }
        SCOPED_TRACE(text);
        ASSERT_TRUE(
            same(common::parseNumberToken<double>(text), std::strtod(text.c_str(), nullptr)));
        ASSERT_TRUE(
            same(common::parseNumberToken<long double>(text), std::strtold(text.c_str(), nullptr)));
        const float nearest = std::strtof(text.c_str(), nullptr);
        if (std::isinf(nearest)) {
            ASSERT_THROW(common::parseNumberToken<float>(text), RuntimeError);
        } else {
            ASSERT_TRUE(same(common::parseNumberToken<float>(text), nearest));
        }
    }
}

TEST(NumberText, BlanksAroundAreAllowed) {
    struct Case {
        const char* text;
        std::optional<long double> value;
    } const cases[] = {
        {"  12.5  ", 12.5L},   {"0.7", 0.7L},         {".", 0.0L},
        {"", std::nullopt},    {"   ", std::nullopt}, {"1 2", std::nullopt},
        {"12a", std::nullopt}, {"\t1", std::nullopt}, {"1E99999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::parseNumberText(c.text), c.value);
    }
}

// A float read from "1.2" stands for 1.2, not for the 1.2000000477 it holds.
TEST(NumberText, FloatsGiveBackTheDecimalTheyWereReadFrom) {
    const char* const texts[] = {"1.2", "0.3", "2.5", "0", "95", "1E-5", "3.4E38", "-0.7"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const float stored = common::parseNumberToken<float>(text);
        EXPECT_EQ(common::decimalOfFloat(stored), common::parseNumberToken<long double>(text));
    }
    EXPECT_NE(static_cast<long double>(1.2f), 1.2L);
}

}  // namespace
