// SPDX-License-Identifier: GPL-3.0-or-later
#include "cableelectrics.h"

#include <cmath>
#include <numbers>

#include "common/numberformat.h"
#include "csvtable.h"
#include "kelvane/core/protectiveconductor.h"

namespace libgen {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// IEC 60287-1-1: F(x) = x^4 / (192 + 0.8 x^4) with x^2 = 8 pi f / R' 1e-7, R' in Ω/m.
long double besselTerm(long double frequency, long double ohmPerKm) {
    const long double x2 = 8 * kPi * frequency / (ohmPerKm / 1000) * 1e-7L;
    const long double x4 = x2 * x2;
    return x4 / (192 + 0.8L * x4);
}

}  // namespace

CableElectrics::CableElectrics(const Facts& facts, const CableGeometry& geometry)
    : m_facts(facts), m_geometry(geometry) {}

long double CableElectrics::operatingTemperature(Insulation insulation) const {
    return insulation == Insulation::Xlpe ? m_facts.constants.thetaXlpe
                                          : m_facts.constants.thetaPvc;
}

long double CableElectrics::dcResistance(long double section, Metal metal,
                                         long double theta) const {
    const SectionFacts& s = m_facts.at(section);
    const std::optional<long double>& r20 = metal == Metal::Copper ? s.r20Cu : s.r20Al;
    if (!r20)
        throw TableError("sections.csv: no resistance for this metal at the section");
    const long double alpha =
        metal == Metal::Copper ? m_facts.constants.alphaCu : m_facts.constants.alphaAl;
    return *r20 * (1 + alpha * (theta - 20));
}

long double CableElectrics::acFactor(long double dcResistance, long double d, long double s) const {
    const long double f = besselTerm(m_facts.constants.frequency, dcResistance);
    const long double ratio2 = (d / s) * (d / s);
    const long double ys = f;
    const long double yp = f * ratio2 * (0.312L * ratio2 + 1.18L / (f + 0.27L));
    return 1 + ys + yp;
}

long double CableElectrics::formulaReactance(long double distance, long double d) const {
    const Constants& c = m_facts.constants;
    const long double millihenryPerKm =
        c.reactanceFactor * (c.reactanceK + 0.2L * std::log(2 * distance / d));
    return 2 * kPi * c.frequency * millihenryPerKm / 1000;
}

long double CableElectrics::conductorResistance(const CableTypeSpec& type, long double section,
                                                bool singleCoreCable) const {
    const long double rdc =
        dcResistance(section, type.metal, operatingTemperature(type.insulation));
    const long double d = m_geometry.conductorDiameter(section);
    // Neighbouring axes: touching cores inside a cable, touching cables in trefoil.
    const long double s = singleCoreCable
                              ? m_geometry.unarmouredDiameter(separateConductorType(type), section)
                              : m_geometry.coreDiameter(section, type.insulation);
    return rdc * acFactor(rdc, d, s);
}

long double CableElectrics::phaseResistance(const CableTypeSpec& type, long double section) const {
    return conductorResistance(type, section, type.cores.full == 1);
}

long double CableElectrics::phaseReactance(const CableTypeSpec& type, long double section) const {
    if (type.cores.full == 1) {
        return formulaReactance(m_geometry.unarmouredDiameter(type, section),
                                m_geometry.conductorDiameter(section));
    }
    const std::optional<long double>& x = m_facts.at(section).xMulticore;
    if (!x)
        throw TableError("sections.csv: no multicore reactance for " + type.name());
    return *x;
}

long double CableElectrics::table54Section(long double section) const {
    const std::optional<long double> pe = kelvane::separateProtectiveSection(section);
    if (!pe)
        throw TableError("no standard section reaches half of the largest one");
    m_facts.at(*pe);  // a size the tables give figures for
    return *pe;
}

CableTypeSpec CableElectrics::separateConductorType(const CableTypeSpec& type) const {
    CableTypeSpec single = type;
    single.cores = {1, 0, "1"};
    single.armoured = false;
    return single;
}

CableElectrics::ProtectiveConductor CableElectrics::protectiveConductor(const CableTypeSpec& type,
                                                                        long double section) const {
    // The rule Kelvane's protective conductor check reads too.
    const std::optional<kelvane::ProtectiveConductor> pe =
        kelvane::protectiveConductor({type.cores.full, type.cores.reduced}, section);
    if (!pe)
        throw TableError("no protective conductor for " + type.name() + " at section " +
                         common::formatGeneral(section));
    if (pe->separate)
        m_facts.at(pe->section);
    return {pe->section, pe->separate};
}

long double CableElectrics::loopResistance(const CableTypeSpec& type, long double section) const {
    const ProtectiveConductor pe = protectiveConductor(type, section);
    const bool peSingleCore = pe.separate || type.cores.full == 1;
    return phaseResistance(type, section) + conductorResistance(type, pe.section, peSingleCore);
}

long double CableElectrics::loopReactance(const CableTypeSpec& type, long double section) const {
    const ProtectiveConductor pe = protectiveConductor(type, section);
    if (!pe.separate) {
        // Phase and protective core side by side in one cable.
        const std::optional<long double>& x = m_facts.at(pe.section).xMulticore;
        if (!x)
            throw TableError("sections.csv: no multicore reactance for " + type.name());
        return phaseReactance(type, section) + *x;
    }
    // A separate single-core cable touching the cable (or the trefoil group);
    // the distance is to the farthest phase conductor.
    const CableTypeSpec peType = separateConductorType(type);
    const long double cable = m_geometry.unarmouredDiameter(type, section);
    const long double peCable = m_geometry.unarmouredDiameter(peType, pe.section);
    const long double farthest =
        type.cores.full == 1 ? (cable + peCable) / 2 + cable
                             : (cable + peCable) / 2 + m_geometry.coreCircleRadius(type, section);
    return formulaReactance(farthest, m_geometry.conductorDiameter(section)) +
           formulaReactance(farthest, m_geometry.conductorDiameter(pe.section));
}

long double CableElectrics::soilRatio(long double section) const {
    const Constants& c = m_facts.constants;
    return c.soilRatio16 - c.soilRatioPerDecade * std::log10(section / 16);
}

long double CableElectrics::ratingAir(const CableTypeSpec& type, long double section) const {
    const SectionFacts& s = m_facts.at(section);
    const std::optional<long double>& base = type.cores.full == 1 ? s.ratingF : s.ratingE;
    if (!base)
        throw TableError("sections.csv: no PVC copper rating for " + type.name());
    long double rating = *base;
    if (type.insulation == Insulation::Xlpe)
        rating *= m_facts.constants.xlpeRatingRatio;
    if (type.metal == Metal::Aluminium) {
        // Same construction and losses: I^2 R equal, so I scales with 1 / sqrt(R).
        CableTypeSpec copper = type;
        copper.metal = Metal::Copper;
        rating *= std::sqrt(phaseResistance(copper, section) / phaseResistance(type, section));
    }
    return rating;
}

long double CableElectrics::ratingSoil(const CableTypeSpec& type, long double section) const {
    return ratingAir(type, section) * soilRatio(section);
}

}  // namespace libgen
