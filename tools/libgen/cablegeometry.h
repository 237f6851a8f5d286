// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dimensions and weights of the sample cables, scaled geometrically from a few
// catalogue anchors (copper XLPE four-core cables) because no public table
// gives them for every construction:
//
// - conductor diameter d = sqrt(4 S / (pi f)), the fill factor f interpolated
//   over ln S between the two conductors whose diameters are known and held
//   beyond them;
// - core diameter d + 2 t with the insulation thickness t of the section;
// - laid-up diameter Du = k(n) times the mean core diameter, k(1) = 1,
//   k(n) = 1 + 1 / sin(pi / n) for n touching cores round a centre;
// - overall diameter D = Du + a + b Du, the allowance for inner covering and
//   sheath fitted by least squares to the anchors;
// - weight = metal density times the conductor sections plus a filler density
//   (insulation, sheath, fillers and gaps together) times the rest of the cross
//   section, that density fitted to the anchors as well;
// - double steel tape armour adds a diameter and weight that grow with the
//   cable from the small to the large figure given in the constants.

#include "facts.h"

namespace libgen {

class CableGeometry {
  public:
    explicit CableGeometry(const Facts& facts);

    long double conductorDiameter(long double section) const;
    long double coreDiameter(long double section, Insulation insulation) const;
    static long double layUpFactor(int cores);

    // Diameter over the laid-up cores, Du.
    long double layUpDiameter(const CableTypeSpec& type, long double section) const;
    // Distance from the cable's axis to the axis of a phase core: 0 for a single core.
    long double coreCircleRadius(const CableTypeSpec& type, long double section) const;
    // Overall diameter without armour, and with it when the type is armoured.
    long double unarmouredDiameter(const CableTypeSpec& type, long double section) const;
    long double overallDiameter(const CableTypeSpec& type, long double section) const;
    // Approximate weight, kg/km.
    long double weight(const CableTypeSpec& type, long double section) const;

    // The fitted constants, for the generator's summary and the README.
    long double sheathA() const noexcept { return m_sheathA; }
    long double sheathB() const noexcept { return m_sheathB; }
    long double fillerDensity() const noexcept { return m_fillerDensity; }

  private:
    long double sheathAllowance(long double layUp) const { return m_sheathA + m_sheathB * layUp; }
    long double smallerCore(const CableTypeSpec& type, long double section) const;

    const Facts& m_facts;
    long double m_sheathA = 0;
    long double m_sheathB = 0;
    long double m_fillerDensity = 0;
};

}  // namespace libgen
