// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two checks kelvane-calc offers beyond the window's boxes, once the cable
// table of a circuit is known: the laying correction coefficient worked out
// from the grouping and soil tables (--arrangement ...), and the thermal
// withstand of a short circuit (--sc-current, --clearing-time, --k). Both use
// the core's functions, as the window's dialogs do; neither changes how the
// section is selected, and the report stays as it is.

#include <filesystem>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/shortcircuitwithstand.h"

namespace kelvanecalc {

// Works the coefficient of `circuit.laying` out for the cable type `cables`
// and puts it into the circuit as the window's calculator puts it into the
// coefficient box: written in the general format, and that text is the value.
// Without --soil-resistivity the soil is the one the type's ratings assume;
// without --cores the kind of cable is the one the name of the type
// `cableFile` stands for says ("单芯": single-core).
// Does nothing without laying options. Throws UsageError with the tables'
// reason when they do not cover the group.
void applyLayingCoefficient(ResolvedCircuit& circuit, const kelvane::TCableString& cables,
                            const std::filesystem::path& cableFile);

// The inputs of the withstand check, with k from --k or else from the name of
// the cable type `cableFile` stands for. Does nothing without withstand
// options. Throws UsageError naming --k when the name does not tell. Without
// --sc-current the current is the Ik3 of the source, which resolveSource()
// (sourceoptions.h) has to have set first.
void resolveWithstand(ResolvedCircuit& circuit, const std::filesystem::path& cableFile);

// The check for a selection on its cable table.
struct WithstandOutcome {
    kelvane::WithstandResult result;
    bool proposedOk = false;  // the proposed section withstands
    int allFourIndex = -1;    // the smallest section meeting all four criteria; -1 none
};
WithstandOutcome withstandOutcome(const kelvane::WithstandInputs& inputs, const CableTable& table,
                                  const kelvane::Selection& selection);

}  // namespace kelvanecalc
