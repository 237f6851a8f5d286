// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/circuit.h"

#include <utility>

#include "common/numberformat.h"
#include "kelvane/core/loadcurrent.h"

namespace kelvane {

std::string loadCurrentText(long double Ijs) {
    // Fixed notation with two decimals, so 108.5271 shows as "108.53".
    return common::formatFixed(Ijs, 2);
}

std::string loadCurrentCaption(long double Ijs) {
    return loadCurrentText(Ijs) + "A";
}

CircuitTexts circuitTexts(const Circuit& circuit, CircuitTexts boxes) {
    // The caption always comes from the circuit, overwriting whatever `boxes` held.
    boxes.labCurrentCaption = loadCurrentCaption(circuit.Ijs);
    // An index outside the item list, negative or too large, gives an empty phase text instead of
    // indexing past kPhaseItems.
    const bool listed =
        circuit.phaseIndex >= 0 && circuit.phaseIndex < static_cast<int>(kPhaseItems.size());
    boxes.cmbPhaseText =
        listed ? std::string(kPhaseItems[static_cast<std::size_t>(circuit.phaseIndex)]) : "";
    return boxes;
}

}  // namespace kelvane
