// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kelvane-calc's output adds when a source is given (sourceoptions.h):
// the JSON members, the two batch columns and the text block after the
// report. Without a source none of it is written, so the output stays as it
// was byte for byte.

#include <string>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/circuitoptions.h"
#include "kelvane/cli/jsonvalue.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/sourcesensitivity.h"

namespace kelvanecalc {

// "faultCurrent" and "sensLengthWithSource" of one section, after its "sensOk".
void addSourceSectionJson(JsonValue::Object& section, const kelvane::SourceSectionValues& v);

// "source" ({"R", "X", "Ik3"}) before "sections", and "sensWithSource" after
// "sens".
void addSourceJson(JsonValue::Object& doc, const kelvane::Source& source,
                   const kelvane::TCableString& cables, const kelvane::SourceSensitivity& s);

// "currentFrom" ("source" or "typed") after the withstand's "current".
void addCurrentFrom(JsonValue::Object& withstand, kelvane::WithstandCurrentFrom from);

// ",sensWithSourceSection,faultCurrent" of a batch row: the smallest section
// passing with the source and its line-end current; both empty when none
// passes or the row has no source.
void appendSourceColumns(std::string& out, const ResolvedCircuit& circuit, const CableTable& table);

// The block printed after the report: a blank line, then the tables of the
// source, the sensitivity with it, Ik3 and (when asked for) the withstand,
// each line ended by LF.
std::string sourceReportText(const ResolvedCircuit& circuit, const CableTable& table,
                             const kelvane::Selection& selection);

}  // namespace kelvanecalc
