// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/batchrow.h"

#include "kelvane/cli/circuitrun.h"
#include "kelvane/cli/coefficientwithstand.h"
#include "kelvane/cli/sourceoptions.h"

namespace kelvanecalc {

// In the order a single run goes: the options first, then the cable table,
// then the calculation.
CircuitRow computeCircuitRow(const OptionTexts& texts, CableTableCache& tables, bool strict,
                             const TableWarning& warn) {
    CircuitRow row{resolveCircuit(texts), tables.find(texts), {}};
    const CableTable& table = row.cable->get();
    if (std::string stop = tableStopMessage(row.cable->file, table, strict); !stop.empty()) {
        if (strict)
            throw RunError(stop);
        warn(stop);
    }
    resolveSource(row.circuit, texts, tables);
    resolveWithstand(row.circuit, row.cable->file);
    applyLayingCoefficient(row.circuit, table.cables, row.cable->file);
    row.selection = selectCircuit(row.circuit, table, row.cable->file);
    return row;
}

}  // namespace kelvanecalc
