// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCableString: Kelvane's cable table, the cross-sections of the loaded cable
// type in file order, with the per-section electrical functions the selection
// engine and its report use. The list it keeps the records in (count, adding,
// clearing, capacity) is CableRecordList.

#include <string>

#include "kelvane/core/cablerecordlist.h"

namespace kelvane {

// Phase arrangement, as the item index of the phase box.
//   0 three-phase 380 V; 1..3 single-phase 220 V (A, B, C); 4..6 two-phase 380 V.
// Laying medium, as the item index of the laying-position box: 0 soil, 1 air.

// The load a voltage drop is worked out for.
struct DropLoad {
    int phase = 0;            // phase arrangement, 0 ... 6
    long double cosPhi = 0;   // power factor
    long double sinPhi = 0;   // √(1 − cos²φ)
    long double current = 0;  // A
};

class TCableString : public CableRecordList {
  public:
    // Per-section functions; `index` is not validated: 0 ... Count() - 1.

    // The drop along `length` m in percent, fixed with three decimals; empty for
    // a phase outside 0 ... 6.
    std::string VoltageDropText(int index, const DropLoad& load, long double length) const;
    // The longest line in m that keeps the drop at `permittedDrop` percent:
    // `permittedDrop` / DropPercentPerMetre().
    long double MaxLengthByDrop(int index, const DropLoad& load, long double permittedDrop) const;
    // The drop in percent per metre of line; "Invalid floating point operation"
    // for a phase outside 0 ... 6.
    long double DropPercentPerMetre(int index, const DropLoad& load) const;
    long double PhpImpedance(int index) const;  // phase-protective impedance, mΩ/m
    std::string SectionText(int index) const;
    std::string R1Text(int index) const;
    std::string X1Text(int index) const;
    long double Rating(int index, int medium) const;      // A
    long double SampleTemp(int index, int medium) const;  // °C

  private:
    long double dropPerLength(int index, const DropLoad& load) const;
};

}  // namespace kelvane
