// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/calcoutput.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/gbk.h"
#include "common/numberformat.h"
#include "kelvane/cli/coefficientwithstand.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/designchecks.h"
#include "kelvane/cli/jsonvalue.h"
#include "kelvane/cli/sourceoptions.h"
#include "kelvane/cli/sourceoutput.h"

namespace kelvanecalc {
namespace {

using kelvane::CalculationResult;
using kelvane::colors::clBlue;
using kelvane::colors::clSilver;
using kelvane::colors::clWhite;

// The JSON "inputs" object. "medium" is "air" for any mediumIndex above 0, otherwise "soil".
// "breakerAutomatic" tells whether the breaker was picked from the load current.
JsonValue::Object inputsJson(const ResolvedCircuit& c) {
    const kelvane::CalculationInputs& in = c.inputs;
    return {
        {"power", in.Pjs},
        {"cos", in.cosPhi},
        {"phase", in.phaseIndex},
        {"phaseText", in.cmbPhaseText},
        {"breaker", in.Idz},
        {"breakerAutomatic", c.automaticBreaker},
        {"ki", in.Ki},
        {"length", in.lineLength},
        {"drop", in.voltageDrop},
        {"medium", in.mediumIndex > 0 ? "air" : "soil"},
        {"temp", in.ambientTemperature},
        {"coef", in.JZ},
        {"user", in.userName},
    };
}

// With a source, each section tells its line-end fault current and its
// permitted length with the source after its own sensitivity.
JsonValue::Array sectionsJson(const ComputedCircuit& c, const DesignChecks& checks,
                              const kelvane::SourceSensitivity* withSource) {
    JsonValue::Array sections;
    const auto& points1 = c.chart.series1.points;
    const auto& points2 = c.chart.series2.points;
    const auto& points3 = c.chart.series3.points;
    // Each section i reads point i of each of the three chart series, so every series needs at
    // least one point per result section.
    for (std::size_t i = 0; i < c.result.sections.size(); ++i) {
        const kelvane::SectionValues& v = c.result.sections[i];
        const int index = static_cast<int>(i);
        // The drop, sensitivity and current-rating flags come from the colours of the chart
        // points: blue, silver and white mean the criterion holds. "ratingOk" is instead a strict
        // comparison of q with the breaker setting Idz.
        JsonValue::Object section{
            {"index", index},
            {"section", c.table.cables.GetRecord(index).section},
            {"dropLength", v.dropLength},
            {"dropOk", points1[i].color == clBlue},
            {"sensLength", v.sensLength},
            {"sensOk", points2[i].color == clSilver},
            {"correctedRating", v.correctedRating},
            {"ratingAmps", points3[i].value},
            {"ratingAmpsOk", points3[i].color == clWhite},
            {"q", v.q},
            {"ratingOk", v.q > c.circuit.inputs.Idz},
        };
        // withSource->sections is indexed by the same i, so it must have an entry per result
        // section.
        if (withSource)
            addSourceSectionJson(section, withSource->sections[i]);
        addSectionChecksJson(section, checks, i);
        sections.emplace_back(std::move(section));
    }
    return sections;
}

// One of the three per-criterion selections; `index` must name a loaded record, because GetRecord
// is called with it.
JsonValue choiceJson(const kelvane::TCableString& cables, int index, bool ok) {
    return JsonValue::Object{
        {"index", index}, {"section", cables.GetRecord(index).section}, {"ok", ok}};
}

// Lower-case words, as written in the flag columns of a batch row.
std::string_view flag(bool b) {
    return b ? "true" : "false";
}

// A number of a result row: empty when it is beyond what spreadsheets hold.
std::string numberField(long double value, const std::string& text) {
    // NaN also fails the `<=` comparison, so a NaN value gives an empty field like a value beyond
    // the double range (e.g. 1e400 as a long double).
    return std::fabs(value) <= std::numeric_limits<double>::max() ? text : std::string();
}

// The group fields follow the arrangement. trays and formation appear only on trays; cores appears
// on trays or in ducts; spacing and soilResistivity appear only in the ground. A soil-resistivity
// factor also carries the values it was taken at.
JsonValue coefficientJson(const LayingRequest& laying,
                          const kelvane::CorrectionCoefficient& coefficient) {
    const kelvane::LayingGroup& g = laying.group;
    const kelvane::ArrangementInfo& info = kelvane::arrangementInfo(g.arrangement);
    JsonValue::Object group{{"arrangement", std::string(info.name)}, {"circuits", g.circuits}};
    if (info.onTrays) {
        group.emplace_back("trays", g.trays);
        group.emplace_back("formation", g.formation == kelvane::iec60364::TrayFormation::Touching
                                            ? "touching"
                                            : "spaced");
    }
    if (info.onTrays || g.arrangement == kelvane::Arrangement::InDucts) {
        group.emplace_back(
            "cores", g.cableKind == kelvane::iec60364::CableKind::MultiCore ? "multi" : "single");
    }
    if (info.inGround) {
        group.emplace_back("spacing", std::string(kelvane::spacingInfo(g.spacing).name));
        group.emplace_back("soilResistivity", g.soilResistivity);
    }
    JsonValue::Array factors;
    for (const kelvane::CoefficientFactor& f : coefficient.factors) {
        const bool soil = f.kind == kelvane::CoefficientFactor::Kind::SoilResistivity;
        JsonValue::Object factor{
            {"kind", soil ? "soilResistivity" : "grouping"},
            {"table", f.table},
            {"description", f.description},
            {"value", f.value},
        };
        if (soil) {
            factor.emplace_back("atSoil", f.atSoil);
            factor.emplace_back("atType", f.atType);
            factor.emplace_back("typeResistivity", f.typeResistivity);
        }
        factors.emplace_back(std::move(factor));
    }
    group.emplace_back("standard", std::string(kelvane::kCoefficientStandard));
    group.emplace_back("factors", std::move(factors));
    group.emplace_back("product", coefficient.product);
    return group;
}

JsonValue::Object withstandJson(const kelvane::WithstandInputs& in, const ComputedCircuit& c) {
    // The outcome is worked out from the inputs, the table and the result. A section index below 0
    // is written as JSON null.
    const WithstandOutcome o = withstandOutcome(in, c.table, c.result);
    const kelvane::WithstandResult& r = o.result;
    const auto& kind = in.k.kind();
    const auto section = [&](int index) -> JsonValue {
        if (index < 0)
            return {};
        return JsonValue::Object{{"index", index},
                                 {"section", c.table.cables.GetRecord(index).section}};
    };
    // When k has no cable kind, conductor and insulation are null and "kFrom" is "option";
    // otherwise both materials are named and "kFrom" is "type".
    return {
        {"current", in.currentKA},
        {"time", in.timeS},
        {"conductor",
         kind ? JsonValue(kind->conductor == kelvane::ConductorMaterial::Copper ? "copper"
                                                                                : "aluminium")
              : JsonValue()},
        {"insulation",
         kind ? JsonValue(kind->insulation == kelvane::InsulationMaterial::Pvc ? "PVC" : "XLPE")
              : JsonValue()},
        {"kFrom", kind ? "type" : "option"},
        {"k", r.k},
        {"letThrough", r.letThrough},
        {"minSection", r.minSection},
        {"section", section(r.firstIndex)},
        {"proposedOk", o.proposedOk},
        {"allFour", section(o.allFourIndex)},
    };
}

JsonValue tableError(const CableTable& table) {
    // stop is dereferenced only after complete() has ruled out a complete table.
    if (table.reading.complete())
        return {};
    return std::string(table.reading.stop->what());
}

}  // namespace

std::string reportText(const CalculationResult& result) {
    std::string out;
    for (const std::string& line : result.reportLines) out += line + "\n";
    return out;
}

// Each record on its own line, its fields in the general number format and joined by single
// spaces.
std::string recordsText(const kelvane::TCableString& cables) {
    std::string out;
    for (int i = 0; i < cables.Count(); ++i) {
        const auto fields = cables.GetRecord(i).fields();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k > 0)
                out += ' ';
            out += common::formatGeneral(fields[k]);
        }
        out += '\n';
    }
    return out;
}

std::string jsonText(const ComputedCircuit& c) {
    const CalculationResult& r = c.result;
    JsonValue::Array report;
    for (const std::string& line : r.reportLines) report.emplace_back(line);
    const kelvane::TCableString& cables = c.table.cables;
    std::optional<kelvane::SourceSensitivity> withSource;
    // The sensitivity with the source is computed once and shared by the sections array and the
    // source members added below.
    if (c.circuit.source)
        withSource = sensitivityWithSource(c.circuit, c.table);
    const DesignChecks checks = designChecks(c);
    JsonValue::Object doc{
        {"cableFile", common::fileNameText(c.cableFile.native())},  // JSON holds text only
        {"tableComplete", c.table.reading.complete()},
        {"recordsRead", cables.Count()},
        {"tableError", tableError(c.table)},
        {"inputs", inputsJson(c.circuit)},
        {"Ijs", c.circuit.inputs.Ijs},
        {"sinPhi", r.sinPhi},
        {"sections", sectionsJson(c, checks, withSource ? &*withSource : nullptr)},
        {"drop", choiceJson(cables, r.dropIndex, r.dropOk)},
        {"sens", choiceJson(cables, r.sensIndex, r.sensOk)},
        {"rating", choiceJson(cables, r.ratingIndex, r.ratingOk)},
        {"chosen",
         JsonValue::Object{{"index", r.chosenIndex}, {"section", r.chosenRecord.section}}},
        {"governing", governingText(r)},
        {"allOk", r.allOk()},
    };
    // Members are added in order, so the JSON document keeps this key order; "report" is appended
    // last.
    addChecksJson(doc, checks, cables);
    // The checks beyond the window's, only when asked for.
    if (c.circuit.coefficient) {
        // The coefficient is inserted directly after "inputs" rather than at the end. The
        // circuit's laying request is dereferenced, so a coefficient is taken to come with one.
        const auto inputs = std::find_if(
            doc.begin(), doc.end(), [](const auto& member) { return member.first == "inputs"; });
        doc.emplace(inputs + 1, "coefficient",
                    coefficientJson(*c.circuit.laying, *c.circuit.coefficient));
    }
    if (c.circuit.withstand) {
        JsonValue::Object withstand = withstandJson(*c.circuit.withstand, c);
        // The current-source member is added only when a source is present.
        if (c.circuit.source)
            addCurrentFrom(withstand, c.circuit.withstandCurrentFrom);
        doc.emplace_back("withstand", std::move(withstand));
    }
    if (withSource)
        addSourceJson(doc, *c.circuit.source, cables, *withSource);
    doc.emplace_back("report", std::move(report));
    return JsonValue(std::move(doc)).dump() + "\n";
}

// Each criterion whose index equals chosenIndex adds its name, always in the order drop,
// sensitivity, rating. If drop and rating both give the chosen section, the text is "drop+rating";
// it is empty when none does.
std::string governingText(const kelvane::Selection& selection,
                          const std::array<std::string_view, 3>& names) {
    std::string text;
    const auto add = [&](int index, std::string_view name) {
        if (index != selection.chosenIndex)
            return;
        if (!text.empty())
            text += '+';
        text += name;
    };
    add(selection.dropIndex, names[0]);
    add(selection.sensIndex, names[1]);
    add(selection.ratingIndex, names[2]);
    return text;
}

// The column order must match appendBatchRow field for field, including the optional groups.
void appendBatchHeader(std::string& out, BatchExtras extras) {
    out +=
        "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,ratingOk,"
        "chosenSection,allOk,governing";
    if (extras.coefficient)
        out += ",coef";
    if (extras.withstand)
        out += ",k,withstandMinSection,withstandSection,withstandOk,allFourSection";
    if (extras.source)
        out += ",sensWithSourceSection,faultCurrent";
    out += '\n';
}

void appendBatchRow(std::string& out, std::string_view id, const ResolvedCircuit& circuit,
                    const CableTable& table, const kelvane::Selection& selection,
                    BatchExtras extras) {
    const kelvane::CalculationInputs& in = circuit.inputs;
    // The index must lie within sectionTexts; the withstand fields check for a negative index
    // before calling this.
    const auto section = [&](int index) -> const std::string& {
        return table.sectionTexts[static_cast<std::size_t>(index)];
    };
    const auto field = [&out](std::string_view text) {
        out += ',';
        out += text;
    };
    // Only the id is quoted by csvTextField; most later fields are bare numbers, flags or section
    // texts.
    out += csvTextField(id);
    // The caption "108.53A" holds the current as the row writes it.
    const std::string_view caption = in.labCurrentCaption;
    // The caption's last character, the unit, is dropped. "108.53A" gives "108.53", which
    // numberField empties when Ijs is beyond the double range.
    field(numberField(in.Ijs, std::string(caption.substr(0, caption.size() - 1))));
    // The breaker text as the window would show it, typed or picked automatically, quoted as text.
    field(csvTextField(in.cmbSwitchCurrentText));
    field(section(selection.dropIndex));
    field(flag(selection.dropOk));
    field(section(selection.sensIndex));
    field(flag(selection.sensOk));
    field(section(selection.ratingIndex));
    field(flag(selection.ratingOk));
    field(section(selection.chosenIndex));
    field(flag(selection.allOk()));
    field(governingText(selection));
    if (extras.coefficient)
        field(csvTextField(in.editCoefficientText));
    if (extras.withstand) {
        if (circuit.withstand) {
            // The same withstand outcome the JSON document uses, computed here from the row's
            // selection.
            const WithstandOutcome o = withstandOutcome(*circuit.withstand, table, selection);
            field(common::formatGeneral(o.result.k));
            field(numberField(o.result.minSection, common::formatFixed(o.result.minSection, 2)));
            field(o.result.firstIndex >= 0 ? section(o.result.firstIndex) : std::string());
            field(flag(o.proposedOk));
            field(o.allFourIndex >= 0 ? section(o.allFourIndex) : std::string());
        } else {
            // Five empty fields, one per withstand column, so rows without withstand options keep
            // the header's column count.
            out += ",,,,,";
        }
    }
    // The source columns, written by appendSourceColumns.
    if (extras.source)
        appendSourceColumns(out, circuit, table);
    out += '\n';
}

}  // namespace kelvanecalc
