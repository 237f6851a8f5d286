// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sensitivity criterion with the source: the instantaneous trip must see
// at least 1.3 × Ki × setting current when a phase faults to the protective
// conductor at the line's end, and the loop the fault current flows round is
// the source's (Zs, sourceimpedance.h) plus the section's own. Beside the
// engine's criterion 2, which leaves the source out, and like the withstand
// check it changes neither the proposal nor the report.

#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/sourceimpedance.h"

namespace kelvane {

// The single-phase fault current at `length` m of a section with the loop
// impedance (Rphp + jXphp) mΩ/m: 220 V / |Zs + (Rphp + jXphp)·L|, A; infinite
// when the whole loop is 0.
long double lineEndFaultCurrent(const Impedance& source, const Impedance& phpPerMetre,
                                long double length);

// The longest line, m, whose line-end fault current still reaches
// `tripCurrent` (1.3 × Ki × setting, A): the L ≥ 0 with
// |Zs + zphp·L| = 220 V / tripCurrent. 0 when the source alone leaves too
// little current. Without source impedance this is the engine's sensLength,
// digit for digit.
long double permittedLengthWithSource(const Impedance& source, const Impedance& phpPerMetre,
                                      long double tripCurrent);

struct SourceSectionValues {
    long double faultCurrent = 0;  // at the line length, A
    long double sensLength = 0;    // permitted length with the source, m
};

struct SourceSensitivity {
    Impedance loop;                             // Zs
    long double tripCurrent = 0;                // 1.3 × Ki × setting, A
    bool sourceTooLarge = false;                // |Zs| alone leaves less than tripCurrent
    std::vector<SourceSectionValues> sections;  // table order
    // The first section passing, as criterion 2 reads its own; the last
    // section and false when none passes.
    int index = -1;
    bool ok = false;
};

// The check over the sections of a calculation that completed on `cables`
// with `inputs` (the setting current as criterion 2 reads it).
SourceSensitivity checkSensitivityWithSource(const TCableString& cables,
                                             const CalculationInputs& inputs,
                                             const Impedance& source);

}  // namespace kelvane
