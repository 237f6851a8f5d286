// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/protectiveconductor.h"

#include <cmath>
#include <string>

namespace kelvane {
namespace {

constexpr long double kStandardSections[] = {1.5L, 2.5L, 4,   6,   10,  16,  25,  35,  50, 70,
                                             95,   120,  150, 185, 240, 300, 400, 500, 630};

// The combinations cable makers list (GB/T 12706 catalogues). From 25 to
// 300 mm² they are the library's; above 35 mm² they are half the phase
// section, as Table 54.2 asks, except 150 + 70 (5 mm² short) and 400 + 185.
// Those, and the small ones below 25 mm², need the adiabatic check.
constexpr ReducedCorePair kReducedCores[] = {
    {4, 2.5L}, {6, 4},    {10, 6},   {16, 10},  {25, 16},   {35, 16},   {50, 25},   {70, 35},
    {95, 50},  {120, 70}, {150, 70}, {185, 95}, {240, 120}, {300, 150}, {400, 185},
};

// The whole number at the start of `text` and what follows it.
std::optional<int> leadingNumber(std::string_view& text) {
    int value = 0;
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9' && n < 3) {
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    text.remove_prefix(n);
    return value;
}

}  // namespace

std::span<const long double> standardSections() {
    return kStandardSections;
}

std::span<const ReducedCorePair> reducedCorePairs() {
    return kReducedCores;
}

std::optional<long double> reducedCoreSection(long double phase) {
    for (const ReducedCorePair& p : kReducedCores) {
        if (p.phase == phase)
            return p.reduced;
    }
    return std::nullopt;
}

long double tableMinimumSection(long double phase) {
    if (phase <= 16)
        return phase;
    if (phase <= 35)
        return 16;
    return phase / 2;
}

std::optional<long double> separateProtectiveSection(long double phase) {
    const long double minimum = tableMinimumSection(phase);
    for (const long double s : kStandardSections) {
        if (s >= minimum)
            return s;
    }
    return std::nullopt;
}

std::optional<CoreMakeUp> coreMakeUpFromTypeName(std::string_view typeName) {
    constexpr std::string_view kCore = "芯";
    if (typeName.find("单芯") != std::string_view::npos)
        return CoreMakeUp{1, 0};
    // The make-up stands right before "芯": "3+1芯", "4芯". The model code
    // before it ("YJV22-0.6／1kV ") holds digits too, so read back from "芯".
    for (std::size_t at = typeName.find(kCore); at != std::string_view::npos;
         at = typeName.find(kCore, at + kCore.size())) {
        std::size_t start = at;
        while (start > 0 && ((typeName[start - 1] >= '0' && typeName[start - 1] <= '9') ||
                             typeName[start - 1] == '+'))
            --start;
        std::string_view text = typeName.substr(start, at - start);
        const std::optional<int> full = leadingNumber(text);
        if (!full)
            continue;
        CoreMakeUp makeUp{*full, 0};
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
            const std::optional<int> reduced = leadingNumber(text);
            if (!reduced)
                continue;
            makeUp.reduced = *reduced;
        }
        if (text.empty() && makeUp.full > 0)
            return makeUp;
    }
    return std::nullopt;
}

std::optional<ProtectiveConductor> protectiveConductor(CoreMakeUp makeUp, long double phase) {
    if (makeUp.reduced > 0) {
        const bool known =
            (makeUp.full == 3 && makeUp.reduced <= 2) || (makeUp.full == 4 && makeUp.reduced == 1);
        const std::optional<long double> reduced = reducedCoreSection(phase);
        if (!known || !reduced)
            return std::nullopt;
        return ProtectiveConductor{*reduced, false};
    }
    if (makeUp.full == 4 || makeUp.full == 5)
        return ProtectiveConductor{phase, false};
    if (makeUp.full == 1 || makeUp.full == 3) {
        const std::optional<long double> separate = separateProtectiveSection(phase);
        if (!separate)
            return std::nullopt;
        return ProtectiveConductor{*separate, true};
    }
    return std::nullopt;
}

PeCheck checkProtectiveConductor(std::optional<CoreMakeUp> makeUp, long double phase,
                                 const std::optional<PeFault>& fault, const WithstandK& k) {
    PeCheck c;
    c.minSection = tableMinimumSection(phase);
    if (makeUp)
        c.conductor = protectiveConductor(*makeUp, phase);
    long double letThrough = 0;
    if (fault) {
        letThrough = fault->currentA * std::sqrt(fault->timeS);
        // The k of the conductor's own section: PVC's drops above 300 mm².
        c.k = k.at(c.conductor ? c.conductor->section : phase);
        if (c.k > 0)
            c.adiabaticSection = letThrough / c.k;
    }
    if (!c.conductor)
        return c;
    const long double s = c.conductor->section;
    if (c.adiabaticSection) {
        // k²S² ≥ I²t, compared without the division.
        c.verdict = c.k * s >= letThrough ? PeVerdict::Passes : PeVerdict::Fails;
    } else {
        c.verdict = s >= c.minSection ? PeVerdict::Passes : PeVerdict::NeedsAdiabatic;
    }
    return c;
}

}  // namespace kelvane
