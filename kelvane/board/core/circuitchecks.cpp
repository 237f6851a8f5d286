// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/circuitchecks.h"

#include "kelvane/cli/designchecks.h"
#include "kelvane/core/designchecktables.h"
#include "kelvane/core/sourcechecktables.h"

namespace kelvaneboard {

std::vector<kelvane::CheckTable> sourceCheckTables(const kelvanecalc::ComputedCircuit& circuit) {
    if (!circuit.circuit.source)
        return {};
    const kelvane::Source& source = *circuit.circuit.source;
    const kelvane::TCableString& cables = circuit.table.cables;
    const kelvane::CalculationInputs& in = circuit.circuit.inputs;
    // The same checks the batch's faultCurrent and allChecks columns come from.
    const kelvanecalc::DesignChecks checks = kelvanecalc::designChecks(circuit);
    return {
        kelvane::sourceTable(source),
        kelvane::sensitivityWithSourceTable(cables, in, *checks.withSource),
        kelvane::shortCircuitTable(source),
        kelvane::protectiveConductorTable(cables, circuit.result, checks.pe),
        kelvane::standardRatingTable(cables, circuit.result, in, checks.standard),
        kelvane::allChecksTable(cables, checks.allChecks),
    };
}

}  // namespace kelvaneboard
