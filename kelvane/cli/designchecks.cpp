// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/designchecks.h"

#include <algorithm>

#include "kelvane/cli/sourceoptions.h"
#include "kelvane/core/libraryscan.h"
#include "kelvane/core/sourceimpedance.h"

namespace kelvanecalc {
// This builds the protective conductor's fault from the withstand inputs, optionally overridden by
// the source. It then rates by the standard and gathers each check's index and verdict into
// AllChecksInputs for the smallest section meeting them all.
DesignChecks designChecks(const ComputedCircuit& c) {
    DesignChecks d;
    const kelvane::TCableString& cables = c.table.cables;
    std::optional<kelvane::PeFault> fault;
    std::optional<kelvane::WithstandK> k;
    if (c.circuit.withstand) {
        const kelvane::WithstandInputs& w = *c.circuit.withstand;
        // The current is converted from kA to A. For example, 10 kA becomes 10000 A with the same
        // clearing time.
        fault = kelvane::PeFault{w.currentKA * 1000, w.timeS};
        // With a source the protective conductor carries the single-phase
        // fault current at the start of the line, 220 V / |Zs|: for a fixed
        // clearing time the largest current it can see.
        if (c.circuit.source) {
            // kPhaseVoltage * 1000 / zs gives amperes from volts and mΩ. For example, 220 * 1000 /
            // 50 mΩ = 4400 A.
            const long double zs = kelvane::loopImpedance(*c.circuit.source).magnitude();  // mΩ
            // A zero loop impedance keeps the withstand current instead of dividing by zero.
            if (zs > 0)
                fault->currentA = kelvane::kPhaseVoltage * 1000 / zs;
        }
        // Without withstand options, both fault and k stay empty for the protective conductor
        // check.
        k = w.k;
    }
    d.pe = kelvane::checkProtectiveConductors(
        cables, kelvane::cableTypeName(c.cableFile.filename().string()), fault, k);
    d.standard = kelvane::standardRatings(cables, c.circuit.inputs);

    kelvane::AllChecksInputs in;
    // These start from the result's own drop and sensitivity verdicts.
    in.drop = {c.result.dropIndex, c.result.dropOk};
    in.sensitivity = {c.result.sensIndex, c.result.sensOk};
    if (c.circuit.source) {
        // With a source, its sensitivity replaces the result's. It is also kept in d.withSource
        // for the output.
        d.withSource = sensitivityWithSource(c.circuit, c.table);
        in.sensitivity = {d.withSource->index, d.withSource->ok};
    }
    in.standardRating = {d.standard.index, d.standard.ok};
    if (c.circuit.withstand) {
        // Only the first section that withstands counts. Without withstand options, withstandIndex
        // stays at its default.
        in.withstandIndex =
            kelvane::checkWithstand(kelvane::sectionsOf(cables), *c.circuit.withstand).firstIndex;
    }
    // This points into d, and the pointer is used by the call just below.
    in.pe = &d.pe;
    d.allChecks = kelvane::indexMeetingAllChecks(in);
    return d;
}

// Index i addresses both the standard's ratings and the protective conductor sections, so both
// follow the table's order.
void addSectionChecksJson(JsonValue::Object& section, const DesignChecks& checks, std::size_t i) {
    const auto& rating = checks.standard.ratings[i];
    insertAfter(section, "ratingOk", {"ratingStandard", rating ? JsonValue(*rating) : JsonValue()});
    const kelvane::PeCheck& pe = checks.pe.sections[i];
    JsonValue ok;
    // peOk is null without a verdict, "adiabatic" when an adiabatic check is needed, and otherwise
    // true only for Passes.
    if (pe.verdict) {
        ok = *pe.verdict == kelvane::PeVerdict::NeedsAdiabatic
                 ? JsonValue("adiabatic")
                 : JsonValue(*pe.verdict == kelvane::PeVerdict::Passes);
    }
    section.emplace_back("peSection",
                         pe.conductor ? JsonValue(pe.conductor->section) : JsonValue());
    section.emplace_back("peMinSection", pe.minSection);
    section.emplace_back("peOk", std::move(ok));
}

void addChecksJson(JsonValue::Object& doc, const DesignChecks& checks,
                   const kelvane::TCableString& cables) {
    JsonValue standard;
    // Without any rating the member is null, and the index is never passed to GetRecord.
    if (checks.standard.anyRating()) {
        standard = JsonValue::Object{{"index", checks.standard.index},
                                     {"section", cables.GetRecord(checks.standard.index).section},
                                     {"ok", checks.standard.ok}};
    }
    insertAfter(doc, "rating", {"ratingStandard", std::move(standard)});
    JsonValue all;
    if (checks.allChecks) {
        all = JsonValue::Object{{"index", *checks.allChecks},
                                {"section", cables.GetRecord(*checks.allChecks).section}};
    }
    insertAfter(doc, "allOk", {"allChecks", std::move(all)});
}

// The standard's rating warnings come first, then the protective conductor warnings for the chosen
// section.
std::string checksWarningText(const DesignChecks& checks, const ComputedCircuit& c) {
    std::vector<std::string> lines = kelvane::standardRatingWarningLines(
        checks.standard, c.result, c.table.cables, c.circuit.inputs);
    for (std::string& line :
         kelvane::protectiveConductorWarningLines(checks.pe, c.result.chosenIndex, c.table.cables))
        lines.push_back(std::move(line));
    if (lines.empty())
        return {};
    // The leading LF gives the blank line after the report. For example, two warnings A and B give
    // "\nA\nB\n".
    std::string text = "\n";
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace kelvanecalc
