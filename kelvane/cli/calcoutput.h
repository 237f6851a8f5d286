#pragma once
// What kelvane-calc prints for one computed circuit: the report, the JSON
// document, the loaded records and the result row of a batch.

#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"

namespace kelvanecalc {

// Everything one computed circuit left behind.
struct ComputedCircuit {
    std::filesystem::path cableFile;
    const kelvane::TCableString& cables;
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

// Header and result row of a batch run.
std::vector<std::string> batchHeader();
std::vector<std::string> batchRow(const std::string& id, const ComputedCircuit& computed);

}  // namespace kelvanecalc
