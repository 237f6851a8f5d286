// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kelvane-calc adds for the checks beside the documented criteria: the
// protective conductor of every section, the rating by the standard's
// temperature correction and the smallest section meeting every check
// (kelvane/core/allchecks.h, standardrating.h). JSON always carries them; the
// text output prints a warning block after the report only when one is due,
// so the report of a circuit that warns of nothing stays as it was.

#include <optional>
#include <string>

#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/jsonvalue.h"
#include "kelvane/core/allchecks.h"
#include "kelvane/core/sourcesensitivity.h"
#include "kelvane/core/standardrating.h"

namespace kelvanecalc {

struct DesignChecks {
    kelvane::PeChecks pe;
    kelvane::StandardRating standard;
    std::optional<int> allChecks;
    // With a source, the sensitivity with it that allChecks took.
    std::optional<kelvane::SourceSensitivity> withSource;
};

// The checks of a computed circuit. The protective conductor's fault is the
// withstand check's clearing time with its current, or with a source the
// single-phase fault current at the start of the line (220 V / |Zs|); the
// sensitivity is the one with the source when a source is given.
DesignChecks designChecks(const ComputedCircuit& computed);

// "ratingStandard", "peSection", "peMinSection" and "peOk" of section i.
void addSectionChecksJson(JsonValue::Object& section, const DesignChecks& checks, std::size_t i);

// "ratingStandard" ({"index", "section", "ok"}, null when the standard gives
// no rating) after "rating", and "allChecks" ({"index", "section"}, null when
// no section meets every check) after "allOk".
void addChecksJson(JsonValue::Object& doc, const DesignChecks& checks,
                   const kelvane::TCableString& cables);

// The block after the report: a blank line and the warning lines, each ended
// by LF; empty when no warning is due.
std::string checksWarningText(const DesignChecks& checks, const ComputedCircuit& computed);

}  // namespace kelvanecalc
