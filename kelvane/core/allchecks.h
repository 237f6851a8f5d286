// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks beside the documented selection taken together: the protective
// conductor of every section, and the smallest section that meets every check
// that has its inputs — the voltage drop, the sensitivity (with the upstream
// source when one is given), the standard's rating, the phase conductor's
// withstand and the protective conductor. The documented proposal, report and
// chart do not change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/protectiveconductor.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/standardrating.h"

namespace kelvane {

// The protective conductor of every section of a type, table order.
struct PeChecks {
    std::optional<CoreMakeUp> makeUp;  // empty: the type's name does not tell
    std::optional<PeFault> fault;      // empty: the table decides
    std::vector<PeCheck> sections;
};

// `k` is needed only with a fault: the k of the type (from its name, or given).
PeChecks checkProtectiveConductors(const TCableString& cables, std::string_view typeName,
                                   const std::optional<PeFault>& fault,
                                   const std::optional<WithstandK>& k);

// The first-passing section of one check: its index and whether one passes.
struct FirstPassing {
    int index = -1;
    bool ok = false;
};

struct AllChecksInputs {
    FirstPassing drop;
    FirstPassing sensitivity;  // with the source when one is given
    FirstPassing standardRating;
    std::optional<int> withstandIndex;  // asked for: the first section, -1 none
    const PeChecks* pe = nullptr;       // sections without a verdict are not checked
};

// The smallest section at or above every check's first passing section whose
// protective conductor passes; empty when a check has no passing section.
std::optional<int> indexMeetingAllChecks(const AllChecksInputs& in);

// The warning lines of the text output for the proposed section's protective
// conductor: below the table with no fault given, or failing the adiabatic
// check; empty when it passes or the type does not tell.
std::vector<std::string> protectiveConductorWarningLines(const PeChecks& pe, int chosenIndex,
                                                         const TCableString& cables);

}  // namespace kelvane
