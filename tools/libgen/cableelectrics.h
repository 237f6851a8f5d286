// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The electrical figures of the sample cables: resistances, reactances, the
// phase-to-protective loop and the current ratings, all per phase conductor
// section. Resistances and reactances are in Ω/km, which is mΩ/m, the unit of
// the data files.
//
// - Resistance: the IEC 60228 maximum at 20 °C, raised to the insulation's
//   highest operating temperature (70 °C PVC, 90 °C XLPE) and multiplied by
//   1 + ys + yp, the skin and proximity effect of IEC 60287-1-1 with ks = kp = 1
//   and the cores touching (multicore) or in trefoil (single-core).
// - Reactance: the typical multicore figure of the section; for single-core
//   cables in trefoil the formula X = 2 pi f 1.02 (K + 0.2 ln(2S/d)) with S the
//   cable's diameter.
// - Loop: the protective conductor is the smaller core of 3+1, 3+2, 4+1 cables,
//   a core of the phase section in 4- and 5-core cables, and a separate
//   single-core cable of the same type, sized after IEC 60364-5-54 Table 54.2,
//   for 1- and 3-core cables. Both conductors are taken at the operating
//   temperature: the protective core shares the loaded cable's heat, and a
//   trip check must hold for the hottest cable.
// - Ratings: IEC 60364-5-52 PVC copper in free air at 30 °C (method E for
//   multicore, F for single-core), times 1.25 for XLPE, times the square root of
//   the copper-to-aluminium resistance ratio for aluminium; buried at 25 °C the
//   free-air rating times r(S) = r16 - k log10(S / 16).

#include "cablegeometry.h"
#include "facts.h"

namespace libgen {

class CableElectrics {
  public:
    CableElectrics(const Facts& facts, const CableGeometry& geometry);

    long double operatingTemperature(Insulation insulation) const;
    // IEC 60228 maximum at 20 °C raised to theta, Ω/km.
    long double dcResistance(long double section, Metal metal, long double theta) const;
    // 1 + ys + yp for a conductor of diameter d (mm) whose axis is s (mm) from
    // its neighbours', carrying `dcResistance` Ω/km.
    long double acFactor(long double dcResistance, long double d, long double s) const;
    // One conductor's share of the reactance, X = 2 pi f 1.02 (K + 0.2 ln(2S/d)), Ω/km.
    long double formulaReactance(long double distance, long double d) const;

    // Positive-sequence resistance and reactance of a phase conductor, Ω/km.
    long double phaseResistance(const CableTypeSpec& type, long double section) const;
    long double phaseReactance(const CableTypeSpec& type, long double section) const;

    // The protective conductor of the loop and whether it runs outside the cable.
    struct ProtectiveConductor {
        long double section = 0;
        bool separate = false;
    };
    ProtectiveConductor protectiveConductor(const CableTypeSpec& type, long double section) const;
    // Smallest standard section that IEC 60364-5-54 Table 54.2 allows beside a
    // phase conductor of `section`: S up to 16, 16 up to 35, else S / 2.
    long double table54Section(long double section) const;

    long double loopResistance(const CableTypeSpec& type, long double section) const;
    long double loopReactance(const CableTypeSpec& type, long double section) const;

    // Current ratings before rounding, A: free air at the sample air temperature
    // and buried at the sample soil temperature.
    long double ratingAir(const CableTypeSpec& type, long double section) const;
    long double ratingSoil(const CableTypeSpec& type, long double section) const;
    long double soilRatio(long double section) const;

  private:
    // Resistance of one conductor of `section` built like the type's phase
    // conductors (also used for the protective conductor).
    long double conductorResistance(const CableTypeSpec& type, long double section,
                                    bool singleCoreCable) const;
    // Type of the separate protective single-core cable of a 1- or 3-core type.
    CableTypeSpec separateConductorType(const CableTypeSpec& type) const;

    const Facts& m_facts;
    const CableGeometry& m_geometry;
};

}  // namespace libgen
