// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablegeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numberformat.h"
#include "csvtable.h"

namespace libgen {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double circleArea(long double diameter) {
    return kPi * diameter * diameter / 4;
}

// The anchors are four-core copper XLPE cables without armour.
const CableTypeSpec kAnchorType{"YJV", Metal::Copper, Insulation::Xlpe, {4, 0, "4"}, false, 0, 0};

}  // namespace

CableGeometry::CableGeometry(const Facts& facts) : m_facts(facts) {
    // Straight line E = a + b Du through the anchors' allowances, least squares.
    const std::size_t n = facts.anchors.size();
    long double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const DimensionAnchor& a : facts.anchors) {
        const long double x = layUpDiameter(kAnchorType, a.section);
        const long double y = a.diameter - x;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const long double denominator = n * sxx - sx * sx;
    if (denominator == 0)
        throw TableError("anchors.csv: the anchors need different sections");
    m_sheathB = (n * sxy - sx * sy) / denominator;
    m_sheathA = (sy - m_sheathB * sx) / n;

    // Filler density through the origin: weight - metal = rho (area - metal area).
    long double saa = 0, say = 0;
    for (const DimensionAnchor& a : facts.anchors) {
        const long double metalArea = 4 * a.section;
        const long double rest = circleArea(a.diameter) - metalArea;
        saa += rest * rest;
        say += rest * (a.weight - facts.constants.densityCu * metalArea);
    }
    m_fillerDensity = say / saa;
}

long double CableGeometry::conductorDiameter(long double section) const {
    const Constants& c = m_facts.constants;
    const long double fSmall = c.conductorSSmall / circleArea(c.conductorDSmall);
    const long double fLarge = c.conductorSLarge / circleArea(c.conductorDLarge);
    const long double s = std::clamp(section, c.conductorSSmall, c.conductorSLarge);
    const long double t =
        std::log(s / c.conductorSSmall) / std::log(c.conductorSLarge / c.conductorSSmall);
    const long double fill = fSmall + (fLarge - fSmall) * t;
    return std::sqrt(4 * section / (kPi * fill));
}

long double CableGeometry::coreDiameter(long double section, Insulation insulation) const {
    const SectionFacts& s = m_facts.at(section);
    return conductorDiameter(section) + 2 * (insulation == Insulation::Xlpe ? s.tXlpe : s.tPvc);
}

long double CableGeometry::layUpFactor(int cores) {
    return cores <= 1 ? 1.0L : 1 + 1 / std::sin(kPi / cores);
}

long double CableGeometry::smallerCore(const CableTypeSpec& type, long double section) const {
    if (type.cores.reduced == 0)
        return 0;
    const auto it = m_facts.reducedCore.find(section);
    if (it == m_facts.reducedCore.end())
        throw TableError("no smaller core for " + type.name() + " at section " +
                         common::formatGeneral(section));
    return it->second;
}

long double CableGeometry::layUpDiameter(const CableTypeSpec& type, long double section) const {
    const int n = type.cores.full + type.cores.reduced;
    const long double full = coreDiameter(section, type.insulation);
    long double sumSquares = type.cores.full * full * full;
    if (type.cores.reduced > 0) {
        const long double small = coreDiameter(smallerCore(type, section), type.insulation);
        sumSquares += type.cores.reduced * small * small;
    }
    return layUpFactor(n) * std::sqrt(sumSquares / n);
}

long double CableGeometry::coreCircleRadius(const CableTypeSpec& type, long double section) const {
    if (type.cores.full + type.cores.reduced <= 1)
        return 0;
    return (layUpDiameter(type, section) - coreDiameter(section, type.insulation)) / 2;
}

long double CableGeometry::unarmouredDiameter(const CableTypeSpec& type,
                                              long double section) const {
    const long double layUp = layUpDiameter(type, section);
    return layUp + sheathAllowance(layUp);
}

long double CableGeometry::overallDiameter(const CableTypeSpec& type, long double section) const {
    const long double d = unarmouredDiameter(type, section);
    if (!type.armoured)
        return d;
    const Constants& c = m_facts.constants;
    const long double t =
        std::clamp((d - c.armourDSmall) / (c.armourDLarge - c.armourDSmall), 0.0L, 1.0L);
    return d + c.armourDdSmall + t * (c.armourDdLarge - c.armourDdSmall);
}

long double CableGeometry::weight(const CableTypeSpec& type, long double section) const {
    const Constants& c = m_facts.constants;
    const long double metalArea =
        type.cores.full * section + type.cores.reduced * smallerCore(type, section);
    const long double density = type.metal == Metal::Copper ? c.densityCu : c.densityAl;
    const long double d = unarmouredDiameter(type, section);
    long double w = density * metalArea + m_fillerDensity * (circleArea(d) - metalArea);
    if (type.armoured) {
        // Tape mass grows with the circumference; between the two figures given
        // for small and mid-size cables the addition is interpolated.
        if (d <= c.armourDSmall) {
            w += c.armourDwSmall;
        } else if (d <= c.armourDLarge) {
            w += c.armourDwSmall + (d - c.armourDSmall) / (c.armourDLarge - c.armourDSmall) *
                                       (c.armourDwLarge - c.armourDwSmall);
        } else {
            w += c.armourDwLarge * d / c.armourDLarge;
        }
    }
    return w;
}

}  // namespace libgen
