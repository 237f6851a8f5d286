// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The source upstream of the board for kelvane-calc: its options
// (--source-kva, --source-uk, --source-pk, --source-mva, or --source-r and
// --source-x, and --upstream TYPE:SECTION:LENGTH, repeatable), the cable
// types the upstream lines name. What the output adds when a source is given
// is in sourceoutput.h.

#include <string>
#include <string_view>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/sourcesensitivity.h"

namespace kelvanecalc {

// Several --upstream options reach a circuit as one text, the lines joined
// by this separator (a batch cell may hold several the same way).
inline constexpr char kUpstreamSeparator = '\n';

// The source options of `texts`; empty when none is given. Throws UsageError
// for a missing partner option, a bad value, or both kinds of source.
std::optional<SourceRequest> sourceRequest(const OptionTexts& texts);

// Reads the cable types of the upstream lines (in --lib, or the library
// beside the program) and sets `circuit.source`. Does nothing without source
// options. Throws UsageError for a type or section the library does not have.
void resolveSource(ResolvedCircuit& circuit, const OptionTexts& texts, CableTableCache& tables);

// The sensitivity with the source for a completed selection on `table`.
kelvane::SourceSensitivity sensitivityWithSource(const ResolvedCircuit& circuit,
                                                 const CableTable& table);

}  // namespace kelvanecalc
