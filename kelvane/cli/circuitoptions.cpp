#include "kelvane/cli/circuitoptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/numbertext.h"
#include "kelvane/core/libraryscan.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/startinputs.h"

namespace kelvanecalc {
namespace {

// The text of an option, or nullptr when it is not given (an empty text is given).
const std::string* given(const OptionTexts& texts, std::string_view name) {
    const auto it = texts.find(name);
    return it != texts.end() ? &it->second : nullptr;
}

std::string textOf(const OptionTexts& texts, std::string_view name) {
    const std::string* text = given(texts, name);
    return text ? *text : std::string();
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

ResolvedCircuit resolveCircuit(const OptionTexts& texts) {
    const kelvane::CalculationInputs start = kelvane::startInputs();
    kelvane::Circuit c = start;
    kelvane::CircuitTexts boxes = start;
    ResolvedCircuit r;

    if (const std::string* power = given(texts, "power")) {
        // An empty power box counts as 0 kW in the window.
        c.Pjs =
            power->empty() ? 0 : numberOption("power", *power, "a load power in kW, 0 or more", 0);
        boxes.editPjsText = *power;
    }
    if (const std::string* cos = given(texts, "cos"))
        c.cosPhi = cosPercent(*cos) / 100.0L;
    if (const std::string* phase = given(texts, "phase"))
        c.phaseIndex = phaseIndex(*phase);
    c.Ijs =
        *kelvane::calcLoadCurrent({.Pjs = c.Pjs, .cosPhi = c.cosPhi, .phaseIndex = c.phaseIndex});

    const std::string breaker = textOf(texts, "breaker");
    r.automaticBreaker = breaker.empty();
    if (r.automaticBreaker) {
        const auto item = kelvane::autoSwitchCurrentIndex(c.Ijs);
        boxes.cmbSwitchCurrentText =
            std::string(kelvane::kSwitchCurrentItems[static_cast<std::size_t>(item)]);
        c.Idz = *common::parseNumberText(boxes.cmbSwitchCurrentText);
    } else {
        c.Idz = numberOption("breaker", breaker, "a setting current in A above 0", 0);
        if (c.Idz == 0)
            invalid("breaker", breaker, "a setting current in A above 0");
        boxes.cmbSwitchCurrentText = breaker;
    }

    if (const std::string* ki = given(texts, "ki")) {
        c.Ki =
            wholeOption("ki", *ki, 1, 1000, "a whole instantaneous-trip multiple from 1 to 1000");
    }
    if (const std::string* length = given(texts, "length")) {
        c.lineLength = numberOption("length", *length, "a line length in m, 0 or more", 0);
        boxes.editLengthText = *length;
    }
    if (const std::string* drop = given(texts, "drop")) {
        c.voltageDrop = numberOption("drop", *drop, "a permitted voltage drop in %, 0 or more", 0);
        boxes.editVoltageDropText = *drop;
    }
    if (const std::string* medium = given(texts, "medium"))
        c.mediumIndex = mediumIndex(*medium);
    if (const std::string* temp = given(texts, "temp")) {
        c.ambientTemperature =
            wholeOption("temp", *temp, -20, 100, "a whole ambient temperature from -20 to 100 °C");
        boxes.seditTemperatureText = *temp;
    }
    if (const std::string* coef = given(texts, "coef")) {
        c.JZ = numberOption("coef", *coef, "a correction coefficient, 0 or more", 0);
        boxes.editCoefficientText = *coef;
    }
    if (const std::string* user = given(texts, "user"))
        boxes.userName = *user;

    r.inputs = {c, kelvane::circuitTexts(c, boxes)};
    return r;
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
