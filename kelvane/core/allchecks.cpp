// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/allchecks.h"

#include <algorithm>

#include "common/numberformat.h"
#include "common/numbertext.h"

namespace kelvane {

PeChecks checkProtectiveConductors(const TCableString& cables, std::string_view typeName,
                                   const std::optional<PeFault>& fault,
                                   const std::optional<WithstandK>& k) {
    PeChecks pe;
    pe.makeUp = coreMakeUpFromTypeName(typeName);
    pe.fault = k ? fault : std::nullopt;
    const WithstandK kOf = k.value_or(WithstandK::given(0));
    for (int i = 0; i < cables.Count(); ++i) {
        // The section as its data file states it (2.5, not the float's 2.49999...).
        const long double phase = common::decimalOfFloat(cables.GetRecord(i).section);
        pe.sections.push_back(checkProtectiveConductor(pe.makeUp, phase, pe.fault, kOf));
    }
    return pe;
}

std::optional<int> indexMeetingAllChecks(const AllChecksInputs& in) {
    int from = 0;
    for (const FirstPassing& c : {in.drop, in.sensitivity, in.standardRating}) {
        if (!c.ok)
            return std::nullopt;
        from = std::max(from, c.index);
    }
    if (in.withstandIndex) {
        if (*in.withstandIndex < 0)
            return std::nullopt;
        from = std::max(from, *in.withstandIndex);
    }
    if (!in.pe)
        return from;
    // A protective conductor that passes at one section may not at a larger
    // one (3×150+1×70 is below the table where 3×120+1×70 is not).
    for (std::size_t i = static_cast<std::size_t>(from); i < in.pe->sections.size(); ++i) {
        const std::optional<PeVerdict>& v = in.pe->sections[i].verdict;
        if (!v || *v == PeVerdict::Passes)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<std::string> protectiveConductorWarningLines(const PeChecks& pe, int chosenIndex,
                                                         const TCableString& cables) {
    std::vector<std::string> lines;
    if (chosenIndex < 0 || static_cast<std::size_t>(chosenIndex) >= pe.sections.size())
        return lines;
    const PeCheck& c = pe.sections[static_cast<std::size_t>(chosenIndex)];
    if (!c.verdict || *c.verdict == PeVerdict::Passes)
        return lines;
    const std::string head = "注意：截面 S = " + cables.SectionText(chosenIndex) +
                             " 平方 的保护导体 " + common::formatGeneral(c.conductor->section) +
                             " 平方";
    if (*c.verdict == PeVerdict::NeedsAdiabatic) {
        lines.push_back(head + " 小于 IEC 60364-5-54 表 54.2 的 " +
                        common::formatGeneral(c.minSection) +
                        " 平方，须按 543.1.2 作绝热校验（给出短路电流和开断时间）。");
    } else {
        lines.push_back(head + " 不满足绝热校验（IEC 60364-5-54 543.1.2）：S ≥ √(I²t)/k = " +
                        common::formatFixed(*c.adiabaticSection, 2) +
                        " 平方，k = " + common::formatGeneral(c.k) + "。");
    }
    return lines;
}

}  // namespace kelvane
