// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/sourceoutput.h"

#include <algorithm>
#include <cmath>

#include "common/numberformat.h"
#include "kelvane/cli/sourceoptions.h"
#include "kelvane/core/sourcechecktables.h"

namespace kelvanecalc {
void addSourceSectionJson(JsonValue::Object& section, const kelvane::SourceSectionValues& v) {
    // The second member is anchored on the first one just inserted, so the section reads sensOk,
    // faultCurrent, sensLengthWithSource.
    insertAfter(section, "sensOk", {"faultCurrent", v.faultCurrent});
    insertAfter(section, "faultCurrent", {"sensLengthWithSource", v.sensLength});
}

void addSourceJson(JsonValue::Object& doc, const kelvane::Source& source,
                   const kelvane::TCableString& cables, const kelvane::SourceSensitivity& s) {
    // Empty when the source gives no three-phase current; the JSON then holds null for Ik3.
    const auto ik3 = kelvane::threePhaseFaultCurrent(source);
    const auto sections =
        std::find_if(doc.begin(), doc.end(), [](const auto& m) { return m.first == "sections"; });
    // If doc has no "sections", find_if returns end and "source" is appended last.
    doc.insert(sections,
               {"source", JsonValue::Object{{"R", s.loop.R},
                                            {"X", s.loop.X},
                                            {"Ik3", ik3 ? JsonValue(*ik3) : JsonValue()}}});
    insertAfter(doc, "sens",
                {"sensWithSource", JsonValue::Object{{"index", s.index},
                                                     {"section", cables.GetRecord(s.index).section},
                                                     {"ok", s.ok}}});
}

void addCurrentFrom(JsonValue::Object& withstand, kelvane::WithstandCurrentFrom from) {
    insertAfter(
        withstand, "current",
        {"currentFrom", from == kelvane::WithstandCurrentFrom::Source ? "source" : "typed"});
}

void appendSourceColumns(std::string& out, const ResolvedCircuit& circuit,
                         const CableTable& table) {
    if (!circuit.source) {
        // Two empty cells keep the column count of every row the same, whether or not the row has
        // a source.
        out += ",,";
        return;
    }
    // Computed per row, from the circuit's resolved source and this row's table.
    const kelvane::SourceSensitivity s = sensitivityWithSource(circuit, table);
    if (!s.ok) {
        out += ",,";
        return;
    }
    out += ',';
    // The section is written as the type's own section text, not reformatted.
    out += table.sectionTexts[static_cast<std::size_t>(s.index)];
    out += ',';
    const long double current = s.sections[static_cast<std::size_t>(s.index)].faultCurrent;
    // Whole amperes; a line of no length on a source of no impedance has none.
    if (std::isfinite(current))
        out += common::formatFixed(current, 0);
}

std::string sourceReportText(const ResolvedCircuit& circuit, const CableTable& table,
                             const kelvane::Selection& selection) {
    const kelvane::SourceSensitivity s = sensitivityWithSource(circuit, table);
    // The order of this list is the order in which the tables print: the source, the sensitivity
    // with it, Ik3, then the withstand.
    std::vector<kelvane::CheckTable> tables{
        kelvane::sourceTable(*circuit.source),
        kelvane::sensitivityWithSourceTable(table.cables, circuit.inputs, s),
        kelvane::shortCircuitTable(*circuit.source),
    };
    if (circuit.withstand) {
        // The withstand is checked over every section of this table's type.
        const kelvane::WithstandCheck check{
            *circuit.withstand, circuit.withstandCurrentFrom,
            kelvane::checkWithstand(kelvane::sectionsOf(table.cables), *circuit.withstand)};
        tables.push_back(kelvane::withstandTable(table.cables, selection, check));
    }
    // The leading LF gives the blank line that separates the block from the report.
    return "\n" + kelvane::checkTablesText(tables);
}

}  // namespace kelvanecalc
