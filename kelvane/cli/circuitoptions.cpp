#include "kelvane/cli/circuitoptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/loadcurrent.h"

namespace kelvanecalc {
namespace {

// The window's start values, as its boxes show them.
const OptionTexts kDefaults{
    {"power", "50"},  {"cos", "0.70"},    {"phase", "0"}, {"ki", "10"},     {"length", "100"},
    {"drop", "4.00"}, {"medium", "soil"}, {"temp", "25"}, {"coef", "0.70"}, {"user", ""},
};

std::string textOf(const OptionTexts& texts, std::string_view name) {
    if (const auto it = texts.find(name); it != texts.end())
        return it->second;
    if (const auto it = kDefaults.find(name); it != kDefaults.end())
        return it->second;
    return {};
}

[[noreturn]] void invalid(std::string_view name, std::string_view text, std::string_view expected) {
    throw UsageError("invalid --" + std::string(name) + " \"" + std::string(text) +
                     "\": expected " + std::string(expected));
}

// A number as the window's boxes take it ("." decimal point, optional blanks).
long double numberOption(std::string_view name, const std::string& text, std::string_view expected,
                         long double lowest) {
    const auto value = common::parseNumberText(text);
    if (!value || !std::isfinite(*value) || *value < lowest)
        invalid(name, text, expected);
    return *value;
}

// A whole number with an optional sign, nothing else.
std::optional<long long> wholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The power factor is a spin edit of whole percents 5 ... 100 in steps of 5.
int cosPercent(const std::string& text) {
    constexpr std::string_view expected = "a power factor from 0.05 to 1 in steps of 0.05";
    const long double value = numberOption("cos", text, expected, 0);
    const long double percent = value * 100;
    const long double whole = std::round(percent);
    if (std::fabs(percent - whole) > 1e-9L || whole < 5 || whole > 100 ||
        static_cast<long long>(whole) % 5 != 0) {
        invalid("cos", text, expected);
    }
    return static_cast<int>(whole);
}

int phaseIndex(const std::string& text) {
    constexpr std::string_view expected =
        "0 to 6, or 三相, A相, B相, C相, AB相, BC相, AC相 (A, B, C, AB, BC, AC)";
    if (const auto n = wholeNumber(text); n && *n >= 0 && *n <= 6)
        return static_cast<int>(*n);
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    for (std::size_t i = 0; i < kelvane::kPhaseItems.size(); ++i) {
        const std::string item(kelvane::kPhaseItems[i]);
        if (upper == item || (i > 0 && upper + "相" == item))
            return static_cast<int>(i);
    }
    invalid("phase", text, expected);
}

int mediumIndex(const std::string& text) {
    if (text == "soil" || text == "0" || text == kelvane::kPositionItems[0])
        return 0;
    if (text == "air" || text == "1" || text == kelvane::kPositionItems[1])
        return 1;
    invalid("medium", text, "soil or air (土壤 or 空气)");
}

int wholeOption(std::string_view name, const std::string& text, long long lowest, long long highest,
                std::string_view expected) {
    const auto n = wholeNumber(text);
    if (!n || *n < lowest || *n > highest)
        invalid(name, text, expected);
    return static_cast<int>(*n);
}

}  // namespace

bool isCircuitOption(std::string_view name) noexcept {
    return std::find(kCircuitOptions.begin(), kCircuitOptions.end(), name) != kCircuitOptions.end();
}

bool isCableOption(std::string_view name) noexcept {
    return std::find(kCableOptions.begin(), kCableOptions.end(), name) != kCableOptions.end();
}

Circuit resolveCircuit(const OptionTexts& texts) {
    Circuit c;
    kelvane::CalculationInputs& in = c.inputs;

    const std::string power = textOf(texts, "power");
    // An empty power box counts as 0 kW in the window.
    c.power = power.empty() ? 0 : numberOption("power", power, "a load power in kW, 0 or more", 0);
    const int percent = cosPercent(textOf(texts, "cos"));
    in.cosPhi = percent / 100.0L;
    in.phaseIndex = phaseIndex(textOf(texts, "phase"));
    in.Ijs = *kelvane::calcLoadCurrent(c.power, in.cosPhi, in.phaseIndex);

    const std::string breaker = textOf(texts, "breaker");
    c.automaticBreaker = breaker.empty();
    if (c.automaticBreaker) {
        const auto item = kelvane::autoSwitchCurrentIndex(in.Ijs);
        in.cmbSwitchCurrentText =
            std::string(kelvane::kSwitchCurrentItems[static_cast<std::size_t>(item)]);
        in.Idz = *common::parseNumberText(in.cmbSwitchCurrentText);
    } else {
        in.Idz = numberOption("breaker", breaker, "a setting current in A above 0", 0);
        if (in.Idz == 0)
            invalid("breaker", breaker, "a setting current in A above 0");
        in.cmbSwitchCurrentText = breaker;
    }

    in.Ki = wholeOption("ki", textOf(texts, "ki"), 1, 1000,
                        "a whole instantaneous-trip multiple from 1 to 1000");
    in.lineLength =
        numberOption("length", textOf(texts, "length"), "a line length in m, 0 or more", 0);
    in.voltageDrop =
        numberOption("drop", textOf(texts, "drop"), "a permitted voltage drop in %, 0 or more", 0);
    in.mediumIndex = mediumIndex(textOf(texts, "medium"));
    in.ambientTemperature = wholeOption("temp", textOf(texts, "temp"), -20, 100,
                                        "a whole ambient temperature from -20 to 100 °C");
    in.JZ = numberOption("coef", textOf(texts, "coef"), "a correction coefficient, 0 or more", 0);
    in.userName = textOf(texts, "user");

    in.editPjsText = power;
    in.labCurrentCaption = common::formatFixed(in.Ijs, 2) + "A";
    in.cmbPhaseText = std::string(kelvane::kPhaseItems[static_cast<std::size_t>(in.phaseIndex)]);
    in.editCoefficientText = textOf(texts, "coef");
    in.editVoltageDropText = textOf(texts, "drop");
    in.editLengthText = textOf(texts, "length");
    in.seditTemperatureText = textOf(texts, "temp");
    return c;
}

std::filesystem::path resolveCableFile(const OptionTexts& texts,
                                       const std::filesystem::path& defaultLib) {
    const std::string file = textOf(texts, "cable");
    const std::string type = textOf(texts, "type");
    if (!file.empty() && !type.empty()) {
        throw UsageError("give either a cable file or --type, not both");
    }
    if (!file.empty())
        return std::filesystem::path(file);
    if (type.empty())
        throw UsageError("no cable type: give a cable file or --type NAME");
    const std::string lib = textOf(texts, "lib");
    return kelvane::findCableTypeFile(lib.empty() ? defaultLib : std::filesystem::path(lib), type);
}

}  // namespace kelvanecalc
