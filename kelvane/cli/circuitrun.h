// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One circuit on a cable table, from resolved options to a result: the full
// calculation with its chart data and report for one circuit, or the
// selection alone for a batch row.

#include <filesystem>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitoptions.h"

namespace kelvanecalc {

// Reads the cable file the options name. Throws UsageError for bad cable
// options and RunError ("<file>: <error text>") when the file cannot be read.
std::unique_ptr<CableTable> loadCables(const std::filesystem::path& file);

// Calculates as the window does. Throws RunError for an empty cable table or
// an arithmetic fault (the message then names the section where the
// calculation stopped); `file` is the cable file as the options named it.
ComputedCircuit computeCircuit(ResolvedCircuit circuit, const CableTable& table,
                               const std::filesystem::path& file);

// The selection alone, with the same outcome and the same errors.
kelvane::Selection selectCircuit(const ResolvedCircuit& circuit, const CableTable& table,
                                 const std::filesystem::path& file);

}  // namespace kelvanecalc
