// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/circuitoptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/numbertext.h"
#include "kelvane/cli/safetext.h"
#include "kelvane/cli/sourceoptions.h"
#include "kelvane/core/libraryscan.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/startinputs.h"

namespace kelvanecalc {

// The cause of a rejected value: the option name and the text it was given.
ErrorCause invalidValue(std::string_view option, std::string_view text) {
    return {ErrorCause::Kind::InvalidValue, std::string(option), {}, std::string(text), {}};
}

// The cause of a conflict or missing companion: the option and the other option it concerns.
ErrorCause optionCause(ErrorCause::Kind kind, std::string_view option, std::string_view other) {
    return {kind, std::string(option), std::string(other), {}, {}};
}

namespace {

// The index of an option known to be in the table.
consteval std::size_t option(std::string_view name) {
    // Run only at compile time, so reaching the throw with a name that is not an option makes the
    // program fail to compile.
    for (std::size_t i = 0; i < kOptionNames.size(); ++i)
        if (kOptionNames[i] == name)
            return i;
    throw "not an option";
}

// The text without the blanks a number box allows around a number.
std::string_view withoutBlanks(std::string_view text) {
    // Only spaces are trimmed, not tabs; an all-blank text gives an empty view. "  12 " gives
    // "12".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Always throws. The message reads: invalid --name "text": expected ...
[[noreturn]] void invalid(std::string_view name, std::string_view text, std::string_view expected) {
    throw UsageError("invalid --" + std::string(name) + " \"" + shownText(text) + "\": expected " +
                         std::string(expected),
                     invalidValue(name, text));
}

}  // namespace

// Within the range of a double, which is what JSON readers and spreadsheets
// hold numbers in.
long double numberOption(std::string_view name, std::string_view text, std::string_view expected,
                         long double lowest) {
    // Two ways to be too large. A parsed value beyond the double range, or NaN, which fails the
    // negated `<=`. Or a text that does not parse but is still a number token, meaning it
    // overflowed even the long double parse. The size message is tried before the range check, so
    // such input gets the more specific text.
    const auto value = common::parseNumberText(text);
    const bool tooLarge =
        value ? !(std::fabs(*value) <= std::numeric_limits<double>::max())
              : common::isNumberToken(withoutBlanks(text));  // beyond even a long double
    if (tooLarge) {
        invalid(name, text, std::string(expected) + ", and at most 1.79E308 in size");
    }
    // `lowest` is inclusive, so passing 0 allows 0 itself.
    if (!value || *value < lowest)
        invalid(name, text, expected);
    return *value;
}

namespace {

// A whole number with an optional sign, nothing else.
std::optional<long long> wholeNumber(std::string_view text) {
    // std::from_chars takes no leading '+', so one is removed here; a second one, as in "++5", is
    // rejected.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    long long value = 0;
    // Overflow of long long, trailing characters and blanks all fail, because the whole text must
    // be consumed.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The power factor is a spin edit of whole percents 5 ... 100 in steps of 5.
int cosPercent(std::string_view text) {
    using kelvane::kLimits;
    static_assert(
        kLimits.cosMinPercent == 5 && kLimits.cosMaxPercent == 100 && kLimits.cosStepPercent == 5,
        "the message below quotes the limits");
    constexpr std::string_view expected = "a power factor from 0.05 to 1 in steps of 0.05";
    const long double value = numberOption("cos", text, expected, 0);
    // The value must be a whole number of percents within 1e-9, lie in 5..100, and be a multiple
    // of 5. "0.85" gives 85; "0.87" gives 87 and fails the step; "0.851" gives 85.1 and fails the
    // whole-percent test.
    const long double percent = value * 100;
    const long double whole = std::round(percent);
    if (std::fabs(percent - whole) > 1e-9L || whole < kLimits.cosMinPercent ||
        whole > kLimits.cosMaxPercent ||
        static_cast<long long>(whole) % kLimits.cosStepPercent != 0) {
        invalid("cos", text, expected);
    }
    return static_cast<int>(whole);
}

int phaseIndex(std::string_view text) {
    constexpr std::string_view expected =
        "0 to 6, or 三相, A相, B相, C相, AB相, BC相, AC相 (A, B, C, AB, BC, AC)";
    // A whole number 0 to 6 is taken as the index before any name is tried.
    if (const auto n = wholeNumber(text); n && *n >= 0 && *n <= 6)
        return static_cast<int>(*n);
    std::string upper(text);
    // Only ASCII letters are upper-cased; the bytes of 相 pass through unchanged.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    for (std::size_t i = 0; i < kelvane::kPhaseItems.size(); ++i) {
        const std::string_view item = kelvane::kPhaseItems[i];
        // Every item may be matched exactly; from index 1 on, the text may also omit the trailing
        // 相. "ab" becomes "AB" and matches an item written "AB相".
        if (upper == item || (i > 0 && upper + "相" == item))
            return static_cast<int>(i);
    }
    invalid("phase", text, expected);
}

int mediumIndex(std::string_view text) {
    // Exact, case-sensitive matches only: the English word, the index, or the window's item text.
    if (text == "soil" || text == "0" || text == kelvane::kPositionItems[0])
        return 0;
    if (text == "air" || text == "1" || text == kelvane::kPositionItems[1])
        return 1;
    invalid("medium", text, "soil or air (土壤 or 空气)");
}

int wholeOption(std::string_view name, std::string_view text, long long lowest, long long highest,
                std::string_view expected) {
    const auto n = wholeNumber(text);
    // Both bounds are inclusive.
    if (!n || *n < lowest || *n > highest)
        invalid(name, text, expected);
    return static_cast<int>(*n);
}

// The laying options, in the order their usage errors name them.
constexpr std::string_view kLayingOptions[] = {
    "arrangement", "circuits", "trays", "cores", "formation", "spacing", "soil-resistivity"};

// The arrangements for which an option applies, as "tray, vertical-tray or ladder".
template <typename Applies>
std::string arrangementsWhere(Applies applies) {
    std::vector<std::string_view> names;
    for (const kelvane::ArrangementInfo& a : kelvane::arrangements())
        if (applies(a))
            names.push_back(a.name);
    std::string text;
    // The names are joined with commas and a final "or": one gives "a", two give "a or b", three
    // give "a, b or c".
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

std::string arrangementKeywords() {
    return arrangementsWhere([](const kelvane::ArrangementInfo&) { return true; });
}

bool takesCableKind(const kelvane::ArrangementInfo& a) {
    return a.onTrays || a.arrangement == kelvane::Arrangement::InDucts;
}

// The laying options of `texts`; empty when none is given.
std::optional<LayingRequest> layingRequest(const OptionTexts& texts) {
    using kelvane::iec60364::CableKind;
    using kelvane::iec60364::TrayFormation;
    // An option counts as given when present, even with empty text.
    const auto given = [&](std::string_view name) { return texts.find(name); };
    const auto first = std::find_if(std::begin(kLayingOptions), std::end(kLayingOptions),
                                    [&](std::string_view name) { return given(name); });
    if (first == std::end(kLayingOptions))
        return std::nullopt;
    // The check against --coef comes first, before --arrangement is required, so --coef with
    // --trays alone reports the conflict.
    if (given("coef")) {
        throw UsageError("--coef cannot be used with --" + std::string(*first) +
                             ", which works the coefficient out from the tables",
                         optionCause(ErrorCause::Kind::NotWith, "coef", *first));
    }
    const auto arrangementText = given("arrangement");
    if (!arrangementText)
        throw UsageError("--" + std::string(*first) + " needs --arrangement",
                         optionCause(ErrorCause::Kind::Needs, *first, "arrangement"));
    const auto arrangement =
        std::find_if(kelvane::arrangements().begin(), kelvane::arrangements().end(),
                     [&](const kelvane::ArrangementInfo& a) { return a.name == *arrangementText; });
    if (arrangement == kelvane::arrangements().end())
        invalid("arrangement", *arrangementText, arrangementKeywords());
    const kelvane::ArrangementInfo& info = *arrangement;

    // An option the arrangement's tables do not use is an error, not ignored.
    const auto onlyFor = [&](std::string_view name, auto applies) {
        if (given(name) && !applies(info)) {
            throw UsageError("--" + std::string(name) + " applies only to --arrangement " +
                                 arrangementsWhere(applies),
                             optionCause(ErrorCause::Kind::OnlySomeLaying, name, "arrangement"));
        }
    };
    onlyFor("trays", [](const kelvane::ArrangementInfo& a) { return a.onTrays; });
    onlyFor("formation", [](const kelvane::ArrangementInfo& a) { return a.onTrays; });
    onlyFor("cores", takesCableKind);
    onlyFor("spacing", [](const kelvane::ArrangementInfo& a) { return a.inGround; });
    onlyFor("soil-resistivity", [](const kelvane::ArrangementInfo& a) { return a.inGround; });

    LayingRequest r;
    kelvane::LayingGroup& g = r.group;
    g.arrangement = info.arrangement;
    // --circuits is required for every arrangement, even one that also takes --trays.
    const auto circuits = given("circuits");
    if (!circuits)
        throw UsageError("--arrangement needs --circuits",
                         optionCause(ErrorCause::Kind::Needs, "arrangement", "circuits"));
    g.circuits =
        wholeOption("circuits", *circuits, 1, 1000000000,
                    info.onTrays ? "a whole number of cables or circuits per tray, 1 or more"
                                 : "a whole number of circuits or cables, 1 or more");
    if (const auto trays = given("trays"))
        g.trays = wholeOption("trays", *trays, 1, 1000000000,
                              "a whole number of trays or ladders, 1 or more");
    if (const auto cores = given("cores")) {
        if (*cores == "multi")
            g.cableKind = CableKind::MultiCore;
        else if (*cores == "single")
            g.cableKind = CableKind::SingleCore;
        else
            invalid("cores", *cores, "multi or single");
        // Records that --cores was given, not just that its value is set.
        r.coresGiven = true;
    }
    if (const auto formation = given("formation")) {
        if (*formation == "touching")
            g.formation = TrayFormation::Touching;
        else if (*formation == "spaced")
            g.formation = TrayFormation::Spaced;
        else
            invalid("formation", *formation, "touching or spaced");
    }
    if (const auto spacing = given("spacing")) {
        const auto spacings = kelvane::groundSpacings();
        // A clearance in m is a number: 1 is the column 1.0, .25 the column 0.25.
        const auto metres = common::parseNumberText(*spacing);
        // A column matches by its exact name, or when both texts parse to equal numbers, so ".25"
        // finds the column named "0.25".
        const auto found = std::find_if(spacings.begin(), spacings.end(), [&](const auto& s) {
            const auto column = common::parseNumberText(s.name);
            return s.name == *spacing || (metres && column && *metres == *column);
        });
        if (found == spacings.end()) {
            std::string names;
            for (const auto& s : spacings)
                names += (names.empty() ? "" : ", ") + std::string(s.name);
            invalid("spacing", *spacing, names + " (in m)");
        }
        g.spacing = found->spacing;
    }
    if (const auto soil = given("soil-resistivity")) {
        g.soilResistivity = numberOption("soil-resistivity", *soil,
                                         "a soil thermal resistivity from 0.5 to 3 K·m/W", 0);
        // Records that the resistivity was given, as with coresGiven.
        r.soilGiven = true;
    }
    return r;
}

// The withstand options of `texts`; empty when none is given. Their ranges
// are the check's own (withstandInputProblem), its message quoted.
// A transformer source gives Ik3, which stands in for --sc-current.
std::optional<WithstandRequest> withstandRequest(const OptionTexts& texts,
                                                 const std::optional<SourceRequest>& source) {
    // Only a transformer source gives Ik3, so only then may --sc-current be left out; a source
    // given as a loop impedance gives none.
    const bool sourceGivesIk3 =
        source && std::holds_alternative<kelvane::Transformer>(source->origin);
    const auto current = texts[option("sc-current")];
    const auto time = texts[option("clearing-time")];
    const auto k = texts[option("k")];
    if (!current && !time && !k)
        return std::nullopt;
    // With a transformer and only --k given, the missing option is the clearing time.
    if (sourceGivesIk3 && !current && !time)
        throw UsageError("--k needs --clearing-time",
                         optionCause(ErrorCause::Kind::Needs, "k", "clearing-time"));
    // Without Ik3 from a transformer, both current and time are needed. The message names the
    // missing one, or both when only --k is given.
    if (!sourceGivesIk3 && (!current || !time)) {
        if (source && !current)  // a typed loop impedance
            throw UsageError(
                "--clearing-time and --k need --sc-current: a loop impedance typed "
                "with --source-r and --source-x gives no Ik3",
                optionCause(ErrorCause::Kind::Needs, time ? "clearing-time" : "k", "sc-current"));
        throw UsageError(
            current ? "--sc-current needs --clearing-time"
            : time  ? "--clearing-time needs --sc-current"
                    : "--k needs --sc-current and --clearing-time",
            current ? optionCause(ErrorCause::Kind::Needs, "sc-current", "clearing-time")
            : time  ? optionCause(ErrorCause::Kind::Needs, "clearing-time", "sc-current")
                    : optionCause(ErrorCause::Kind::Needs, "k", "clearing-time"));
    }
    // Reached without a time only with a transformer source and --sc-current given; the time is
    // still required.
    if (!time)
        throw UsageError("--sc-current needs --clearing-time",
                         optionCause(ErrorCause::Kind::Needs, "sc-current", "clearing-time"));
    WithstandRequest r;
    if (current) {
        r.currentKA = numberOption("sc-current", *current,
                                   "a prospective short-circuit current in kA above 0", 0);
    }
    r.timeS = numberOption("clearing-time", *time, "a clearing time from 0.1 to 5 s", 0);
    if (k)
        r.k = numberOption("k", *k, "a k in A·√s/mm² above 0", 0);
    // Each value on its own, the others standing in by values the check takes.
    kelvane::WithstandInputs probe{r.currentKA.value_or(1), kelvane::kMinClearingTime,
                                   kelvane::WithstandK::given(1)};
    const auto check = [&](std::string_view name, std::string_view text) {
        if (const std::string why = kelvane::withstandInputProblemEnglish(probe); !why.empty())
            throw UsageError(
                "invalid --" + std::string(name) + " \"" + shownText(text) + "\": " + why,
                invalidValue(name, text));
    };
    if (current)
        check("sc-current", *current);
    probe.timeS = r.timeS;
    check("clearing-time", *time);
    if (k) {
        probe.k = kelvane::WithstandK::given(*r.k);
        check("k", *k);
    }
    return r;
}

}  // namespace

std::optional<std::size_t> optionIndex(std::string_view name) noexcept {
    // A linear search; circuit options come before kCircuitOptionCount, cable options at or after
    // it.
    const auto it = std::find(kOptionNames.begin(), kOptionNames.end(), name);
    if (it == kOptionNames.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - kOptionNames.begin());
}

std::optional<std::string_view> OptionTexts::find(std::string_view name) const noexcept {
    const auto index = optionIndex(name);
    return index ? m_texts[*index] : std::nullopt;
}

// The index splits the names: below kCircuitOptionCount a circuit option, at or above it a cable
// option; an unknown name is neither.
bool isCircuitOption(std::string_view name) noexcept {
    const auto index = optionIndex(name);
    return index && *index < kCircuitOptionCount;
}

bool isCableOption(std::string_view name) noexcept {
    const auto index = optionIndex(name);
    return index && *index >= kCircuitOptionCount;
}

bool isLayingOption(std::string_view name) noexcept {
    return std::find(std::begin(kLayingOptions), std::end(kLayingOptions), name) !=
           std::end(kLayingOptions);
}

bool isWithstandOption(std::string_view name) noexcept {
    return name == "sc-current" || name == "clearing-time" || name == "k";
}

bool isSourceOption(std::string_view name) noexcept {
    // Any name with the "source-" prefix counts, plus "upstream".
    return name.starts_with("source-") || name == "upstream";
}

// Every given option replaces the window's start value. The order matters: power, cos and phase
// come before the load current, the current before the automatic breaker, and laying before the
// medium check. The source request comes before withstand, which reads it.
ResolvedCircuit resolveCircuit(const OptionTexts& texts) {
    // Worked out once: a batch resolves a circuit per row.
    static const kelvane::CalculationInputs start = kelvane::startInputs();
    kelvane::Circuit c = start;
    kelvane::CircuitTexts boxes = start;
    ResolvedCircuit r;

    if (const auto power = texts[option("power")]) {
        // An empty power box counts as 0 kW in the window.
        c.Pjs =
            power->empty() ? 0 : numberOption("power", *power, "a load power in kW, 0 or more", 0);
        boxes.editPjsText = *power;
    }
    if (const auto cos = texts[option("cos")])
        c.cosPhi = cosPercent(*cos) / 100.0L;
    if (const auto phase = texts[option("phase")])
        c.phaseIndex = phaseIndex(*phase);
    c.Ijs =
        *kelvane::calcLoadCurrent({.Pjs = c.Pjs, .cosPhi = c.cosPhi, .phaseIndex = c.phaseIndex});

    const std::string_view breaker = texts[option("breaker")].value_or("");
    // An absent or empty breaker selects the breaker from the load current: the item chosen for
    // Ijs gives both the box text and the numeric Idz.
    r.automaticBreaker = breaker.empty();
    if (r.automaticBreaker) {
        const auto item = kelvane::autoSwitchCurrentIndex(c.Ijs);
        boxes.cmbSwitchCurrentText =
            std::string(kelvane::kSwitchCurrentItems[static_cast<std::size_t>(item)]);
        c.Idz = *common::parseNumberText(boxes.cmbSwitchCurrentText);
    } else {
        c.Idz = numberOption("breaker", breaker, "a setting current in A above 0", 0);
        // numberOption allows 0 because its bound is inclusive, so 0 is rejected here.
        if (c.Idz == 0)
            invalid("breaker", breaker, "a setting current in A above 0");
        boxes.cmbSwitchCurrentText = breaker;
    }

    if (const auto ki = texts[option("ki")]) {
        c.Ki =
            wholeOption("ki", *ki, 1, 1000, "a whole instantaneous-trip multiple from 1 to 1000");
    }
    if (const auto length = texts[option("length")]) {
        c.lineLength = numberOption("length", *length, "a line length in m, 0 or more", 0);
        boxes.editLengthText = *length;
    }
    if (const auto drop = texts[option("drop")]) {
        c.voltageDrop = numberOption("drop", *drop, "a permitted voltage drop in %, 0 or more", 0);
        boxes.editVoltageDropText = *drop;
    }
    // The laying options are read before the medium so that the arrangement can override or
    // contradict it.
    r.laying = layingRequest(texts);
    if (const auto medium = texts[option("medium")])
        c.mediumIndex = mediumIndex(*medium);
    if (r.laying) {
        // The arrangement says where the cables lie, which the ratings follow.
        const kelvane::ArrangementInfo& info =
            kelvane::arrangementInfo(r.laying->group.arrangement);
        // Ground arrangements require soil (0), all others air (1). A contradicting --medium
        // throws; a missing or matching one is overwritten.
        const int medium = info.inGround ? 0 : 1;
        if (texts[option("medium")] && c.mediumIndex != medium) {
            throw UsageError("--arrangement " + std::string(info.name) + " lays the cables " +
                                 (info.inGround ? "in the ground" : "in air") +
                                 ", but --medium is " + (c.mediumIndex == 0 ? "soil" : "air"),
                             optionCause(ErrorCause::Kind::NotWith, "medium", "arrangement"));
        }
        c.mediumIndex = medium;
    }
    r.sourceRequest = sourceRequest(texts);
    r.withstandRequest = withstandRequest(texts, r.sourceRequest);
    if (const auto temp = texts[option("temp")]) {
        static_assert(
            kelvane::kLimits.temperatureMin == -20 && kelvane::kLimits.temperatureMax == 100,
            "the message below quotes the limits");
        // Whole degrees only, -20 to 100 inclusive, as the static_assert keeps the message in step
        // with.
        c.ambientTemperature = wholeOption("temp", *temp, kelvane::kLimits.temperatureMin,
                                           kelvane::kLimits.temperatureMax,
                                           "a whole ambient temperature from -20 to 100 °C");
        boxes.seditTemperatureText = *temp;
    }
    if (const auto coef = texts[option("coef")]) {
        c.JZ = numberOption("coef", *coef, "a correction coefficient, 0 or more", 0);
        boxes.editCoefficientText = *coef;
    }
    if (const auto user = texts[option("user")])
        boxes.userName = *user;

    // The circuit texts are built from the final values and the texts kept from the boxes.
    r.inputs = {c, kelvane::circuitTexts(c, std::move(boxes))};
    return r;
}

std::filesystem::path resolveCableFile(const OptionTexts& texts,
                                       const kelvane::CableLibrary& library) {
    const std::string_view file = texts[CableOption::Cable].value_or("");
    const std::string_view type = texts[CableOption::Type].value_or("");
    // Empty texts count as not given, so an empty cell does not conflict with the other option.
    if (!file.empty() && !type.empty()) {
        throw UsageError("give either a cable file or --type, not both",
                         optionCause(ErrorCause::Kind::CableAndType, "cable", "type"));
    }
    // A cable file is returned as written; resolving it is left to the caller.
    if (!file.empty())
        return std::filesystem::path(file);
    if (type.empty())
        throw UsageError("no cable type: give a cable file or --type NAME",
                         optionCause(ErrorCause::Kind::NoCableType, "type", {}));
    const std::string_view lib = texts[CableOption::Lib].value_or("");
    // --type is looked up in the folder --lib gives, or else in the library passed in.
    if (!lib.empty())
        return kelvane::findCableTypeFile(std::filesystem::path(lib), type);
    return kelvane::findLibraryTypeFile(library, type);
}

}  // namespace kelvanecalc
