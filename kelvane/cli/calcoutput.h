// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kelvane-calc prints for one computed circuit: the report, the JSON
// document, the loaded records and the result row of a batch.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"

namespace kelvanecalc {

// Everything one computed circuit left behind.
struct ComputedCircuit {
    std::filesystem::path cableFile;
    const CableTable& table;
    ResolvedCircuit circuit;
    kelvane::CalculationResult result;
    kelvane::ChartData chart;
};

// The 19 report lines, each ended by LF.
std::string reportText(const kelvane::CalculationResult& result);

// The records as loaded: fourteen numbers a line in the general format after
// widening the floats, separated by one blank, each line ended by LF.
std::string recordsText(const kelvane::TCableString& cables);

// The JSON document of --format json, ended by LF.
std::string jsonText(const ComputedCircuit& computed);

// The criteria that give the proposed section, named by `names` (drop,
// sensitivity, rating; by default as kelvane-calc's output names them),
// joined by "+" when several do.
std::string governingText(const kelvane::Selection& selection,
                          const std::array<std::string_view, 3>& names = {"drop", "sensitivity",
                                                                          "rating"});

// The columns a batch adds when its options ask for them: the coefficient
// each row was computed with (laying options), the withstand check, and the
// sensitivity with the source.
struct BatchExtras {
    bool coefficient = false;
    bool withstand = false;
    bool source = false;
};

// The header and a result row of a batch run, each ended by LF, appended to
// `out`. `id` is a text field (csvTextField), the rest are numbers and flags.
// A row without withstand options leaves the withstand columns empty.
void appendBatchHeader(std::string& out, BatchExtras extras = {});
void appendBatchRow(std::string& out, std::string_view id, const ResolvedCircuit& circuit,
                    const CableTable& table, const kelvane::Selection& selection,
                    BatchExtras extras = {});

}  // namespace kelvanecalc
