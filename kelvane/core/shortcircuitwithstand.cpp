// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/shortcircuitwithstand.h"

#include <algorithm>
#include <cmath>

#include "common/numberformat.h"

namespace kelvane {
namespace {

// PVC's limit is lower for large conductors, which cool their insulation less
// well once the short circuit is over.
constexpr long double kPvcLargeSection = 300;  // mm²

struct KRow {
    ConductorInsulation kind;
    long double k;
    long double kAbove300;  // for sections above 300 mm²
    std::string_view caption;
};

constexpr KRow kKTable[] = {
    {{ConductorMaterial::Copper, InsulationMaterial::Pvc}, 115, 103, "铜芯聚氯乙烯绝缘"},
    {{ConductorMaterial::Aluminium, InsulationMaterial::Pvc}, 76, 68, "铝芯聚氯乙烯绝缘"},
    {{ConductorMaterial::Copper, InsulationMaterial::Xlpe}, 143, 143, "铜芯交联聚乙烯绝缘"},
    {{ConductorMaterial::Aluminium, InsulationMaterial::Xlpe}, 94, 94, "铝芯交联聚乙烯绝缘"},
};

const KRow& rowOf(ConductorInsulation kind) {
    for (const KRow& row : kKTable) {
        if (row.kind == kind) {
            return row;
        }
    }
    return kKTable[0];
}

// Fire-performance and low-smoke prefixes written before the model code,
// longest first so that "WDZN" is not read as "WDZ" and "N".
constexpr std::string_view kPrefixes[] = {
    "WDZAN", "WDZBN", "WDZCN", "WDZA", "WDZB", "WDZC", "WDZN", "WDZ", "ZRA", "ZRB", "ZRC",
    "ZAN",   "ZBN",   "ZCN",   "ZR",   "ZA",   "ZB",   "ZC",   "ZD",  "ZN",  "NH",
};

bool isAsciiLetter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

char upper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool startsWith(std::string_view text, std::string_view head) {
    if (text.size() < head.size()) {
        return false;
    }
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (upper(text[i]) != head[i]) {
            return false;
        }
    }
    return true;
}

// The model code at the start of `code`: insulation, an optional "L",
// sheath, armour digits, then nothing more of letters or digits.
std::optional<ConductorInsulation> modelCode(std::string_view code) {
    ConductorInsulation kind;
    std::size_t p = 0;
    if (startsWith(code, "YJ")) {
        kind.insulation = InsulationMaterial::Xlpe;
        p = 2;
    } else if (startsWith(code, "V")) {
        kind.insulation = InsulationMaterial::Pvc;
        p = 1;
    } else {
        return std::nullopt;
    }
    if (p < code.size() && upper(code[p]) == 'L') {
        kind.conductor = ConductorMaterial::Aluminium;
        ++p;
    }
    if (p >= code.size() || (upper(code[p]) != 'V' && upper(code[p]) != 'Y')) {
        return std::nullopt;
    }
    ++p;
    while (p < code.size() && isDigit(code[p])) {
        ++p;
    }
    if (p < code.size() && isAsciiLetter(code[p])) {
        return std::nullopt;  // a model we do not know (VVR, YJLHV, ...)
    }
    return kind;
}

}  // namespace

std::optional<ConductorInsulation> conductorInsulationFromTypeName(std::string_view typeName) {
    std::string_view rest = typeName;
    while (true) {
        if (const auto kind = modelCode(rest)) {
            return kind;
        }
        const auto prefix = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                                         [&](std::string_view p) { return startsWith(rest, p); });
        if (prefix == std::end(kPrefixes)) {
            return std::nullopt;
        }
        rest.remove_prefix(prefix->size());
        if (!rest.empty() && rest.front() == '-') {
            rest.remove_prefix(1);
        }
    }
}

std::string_view conductorInsulationCaption(ConductorInsulation kind) {
    return rowOf(kind).caption;
}

long double WithstandK::at(long double section) const noexcept {
    if (!m_kind) {
        return m_given;
    }
    const KRow& row = rowOf(*m_kind);
    return section > kPvcLargeSection ? row.kAbove300 : row.k;
}

std::string withstandInputProblem(const WithstandInputs& in) {
    if (!(in.currentKA > 0) || !std::isfinite(in.currentKA)) {
        return "短路电流须大于 0 kA。";
    }
    if (!(in.timeS >= kMinClearingTime && in.timeS <= kMaxClearingTime)) {
        return "开断时间须在 " + common::formatGeneral(kMinClearingTime) + " s 到 " +
               common::formatGeneral(kMaxClearingTime) + " s 之间（绝热计算只适用于此范围）。";
    }
    if (!in.k.kind() && (!(in.k.givenValue() > 0) || !std::isfinite(in.k.givenValue()))) {
        return "k 须大于 0。";
    }
    return {};
}

std::string withstandInputProblemEnglish(const WithstandInputs& in) {
    if (!(in.currentKA > 0) || !std::isfinite(in.currentKA)) {
        return "the short-circuit current must be above 0 kA";
    }
    if (!(in.timeS >= kMinClearingTime && in.timeS <= kMaxClearingTime)) {
        return "the clearing time must be from " + common::formatGeneral(kMinClearingTime) +
               " s to " + common::formatGeneral(kMaxClearingTime) +
               " s, where the adiabatic rule holds";
    }
    if (!in.k.kind() && (!(in.k.givenValue() > 0) || !std::isfinite(in.k.givenValue()))) {
        return "k must be above 0";
    }
    return {};
}

bool withstands(long double section, const WithstandInputs& in) {
    const long double letThrough = in.currentKA * 1000 * std::sqrt(in.timeS);
    return in.k.at(section) * section >= letThrough;
}

WithstandResult checkWithstand(std::span<const float> sections, const WithstandInputs& in) {
    WithstandResult r;
    r.letThrough = in.currentKA * 1000 * std::sqrt(in.timeS);
    // The k of the smaller sections first; when the section it asks for is
    // past the size where k drops, that lower k is the one that holds.
    r.k = in.k.at(0);
    r.minSection = r.letThrough / r.k;
    if (in.k.at(r.minSection) != r.k) {
        r.k = in.k.at(r.minSection);
        r.minSection = r.letThrough / r.k;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (withstands(sections[i], in)) {
            r.firstIndex = static_cast<int>(i);
            break;
        }
    }
    return r;
}

std::vector<float> sectionsOf(const TCableString& cables) {
    std::vector<float> sections;
    sections.reserve(static_cast<std::size_t>(cables.Count()));
    for (int i = 0; i < cables.Count(); ++i) {
        sections.push_back(cables.GetRecord(i).section);
    }
    return sections;
}

int indexMeetingAllFour(const Selection& calculation, const WithstandResult& withstand) {
    if (!calculation.allOk() || withstand.firstIndex < 0) {
        return -1;
    }
    return std::max(calculation.chosenIndex, withstand.firstIndex);
}

}  // namespace kelvane
