// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One circuit of a batch, from the option texts of its row to its selection:
// the options resolved, the cable table found, the coefficient worked out
// from the laying options and the section selected. kelvane-calc's batch and
// kelvane-board's schedule both size their rows here, so the two give the
// same result for the same file.

#include <functional>
#include <memory>
#include <string>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/selectionengine.h"

namespace kelvanecalc {

struct CircuitRow {
    ResolvedCircuit circuit;
    std::shared_ptr<const CableTableCache::Choice> cable;  // holds the table
    kelvane::Selection selection;

    const CableTable& table() const { return *cable->table; }
};

// Told, as soon as it is known, that the cable table stopped early
// (tableStopMessage): the row goes on with the records before the stop.
using TableWarning = std::function<void(const std::string& message)>;

// Sizes one circuit. Throws UsageError for bad options, RunError for a file
// that cannot be read, an empty table or an arithmetic fault, and with
// `strict` for a table that stops early.
CircuitRow computeCircuitRow(const OptionTexts& texts, CableTableCache& tables, bool strict,
                             const TableWarning& warn);

}  // namespace kelvanecalc
