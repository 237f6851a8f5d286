// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protective conductor (PE) of a cable type and its check.
//
// Which conductor it is has one home, here, used by the library's generator
// (tools/libgen, for the phase–protective loop Rphp, Xphp) and by the check:
//  - 3+1, 3+2, 4+1 cables: the smaller core, in the pairing of Chinese
//    catalogues (4+2.5 … 400+185; the library's types list 25+16 … 300+150),
//    which the cable designation of drawings and sheets names too
//    (cabledesignation.h);
//  - 4- and 5-core cables: a core of the phase section;
//  - 3-core and single-core cables: a separate single-core cable of the same
//    type laid touching the cable, the standard size Table 54.2 asks for (S up
//    to 16 mm², 16 mm² up to 35 mm², above that the next size ≥ S/2).
//
// The check (IEC 60364-5-54:2011, 543.1.1): a protective conductor either meets
// the adiabatic withstand of 543.1.2, S ≥ √(I²t) / k, for the fault current I
// and the clearing time t, with the k of the protective conductor itself
// (Annex A, Table A.54.2: a core of the cable, or a cable bunched with it,
// starts at the cable's operating temperature); or, without a current and a
// time, the section Table 54.2 gives (Table 54.3 of the 2002 edition,
// GB 16895.3-2004): S for S ≤ 16, 16 for 16 < S ≤ 35, S/2 above. A core
// below that minimum is not passed without the adiabatic check: it "needs the
// adiabatic check".

#include <optional>
#include <span>
#include <string_view>

#include "kelvane/core/shortcircuitwithstand.h"

namespace kelvane {

// The IEC 60228 standard sizes, mm², ascending.
std::span<const long double> standardSections();

// A phase section of a 3+1, 3+2 or 4+1 cable and its smaller core, mm².
struct ReducedCorePair {
    long double phase;
    long double reduced;
};
std::span<const ReducedCorePair> reducedCorePairs();
// The smaller core beside `phase`; empty when the pairing has no such phase section.
std::optional<long double> reducedCoreSection(long double phase);

// Table 54.2's minimum beside a phase conductor of `phase` mm², unrounded:
// 10 → 10, 25 → 16, 95 → 47.5.
long double tableMinimumSection(long double phase);

// The separate protective cable of a 3-core or single-core type: the smallest
// standard size not below tableMinimumSection(); empty above the largest size.
std::optional<long double> separateProtectiveSection(long double phase);

// How the cores of a cable are made up: `full` cores of the phase section and
// `reduced` smaller ones ("3+1": 3 and 1; "4": 4 and 0; a single core: 1 and 0).
struct CoreMakeUp {
    int full = 0;
    int reduced = 0;
    friend bool operator==(const CoreMakeUp&, const CoreMakeUp&) = default;
};

// The make-up a cable type's name states: "3+1芯", "4芯", "单芯" (single
// core). Empty when the name does not say.
std::optional<CoreMakeUp> coreMakeUpFromTypeName(std::string_view typeName);

struct ProtectiveConductor {
    long double section = 0;  // mm²
    bool separate = false;    // a cable of its own beside the phase conductors
};

// The protective conductor beside a phase conductor of `phase` mm²; empty
// when the make-up has no rule for it (a make-up other than 1, 3, 4, 5, 3+1,
// 3+2, 4+1, or a phase section the pairing does not list).
std::optional<ProtectiveConductor> protectiveConductor(CoreMakeUp makeUp, long double phase);

// The outcome of the check for one section.
enum class PeVerdict {
    Passes,         // by the adiabatic check, or at least the table's minimum
    Fails,          // the adiabatic check with the current and time given fails
    NeedsAdiabatic  // below the table's minimum, and no current and time given
};

// The fault the protective conductor carries until the breaker clears it.
struct PeFault {
    long double currentA = 0;  // A
    long double timeS = 0;     // s
};

struct PeCheck {
    std::optional<ProtectiveConductor> conductor;  // empty: the type does not tell
    long double minSection = 0;                    // Table 54.2, unrounded
    // With a fault: √(I²t) / k with the protective conductor's k.
    std::optional<long double> adiabaticSection;
    long double k = 0;                 // that k, when a fault is given
    std::optional<PeVerdict> verdict;  // empty when `conductor` is
};

// Checks the protective conductor beside a phase conductor of `phase` mm².
// `k` is the k of the type's conductor and insulation (the same table as the
// phase conductor's: the protective conductor is a core of the cable or laid
// touching it), read at the protective conductor's own section.
PeCheck checkProtectiveConductor(std::optional<CoreMakeUp> makeUp, long double phase,
                                 const std::optional<PeFault>& fault, const WithstandK& k);

}  // namespace kelvane
