// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sourcesensitivity.h"

#include <cmath>
#include <limits>

#include "common/numbertext.h"
#include "common/runtimeerror.h"

namespace kelvane {
namespace {

// 220 V over mΩ gives kA; the criterion's numerator in mV, as the engine's.
constexpr long double kPhaseMillivolts = kPhaseVoltage * 1000;

Impedance phpOf(const TCableString& cables, int i) {
    const CableRecord record = cables.GetRecord(i);
    return {static_cast<long double>(record.Rphp), static_cast<long double>(record.Xphp)};
}

}  // namespace

long double lineEndFaultCurrent(const Impedance& source, const Impedance& phpPerMetre,
                                long double length) {
    const long double z = (source + length * phpPerMetre).magnitude();
    if (z == 0)
        return std::numeric_limits<long double>::infinity();
    return kPhaseMillivolts / z;
}

long double permittedLengthWithSource(const Impedance& source, const Impedance& phpPerMetre,
                                      long double tripCurrent) {
    const long double zphp =
        std::sqrt(phpPerMetre.X * phpPerMetre.X + phpPerMetre.R * phpPerMetre.R);
    if (source.R == 0 && source.X == 0) {
        // The engine's sensLength in its own order of operations.
        return common::checkedDivide(kPhaseMillivolts, zphp * tripCurrent);
    }
    // |Zs + zphp·L|² = Zmax²: a·L² + b·L + c = 0 with a = |zphp|²,
    // b = 2(Rs·Rphp + Xs·Xphp) ≥ 0, c = |Zs|² − Zmax²; the root ≥ 0 written
    // as −2c / (b + √(b² − 4ac)), which loses no digits when b is large.
    const long double zMax = kPhaseMillivolts / tripCurrent;
    const long double a = phpPerMetre.R * phpPerMetre.R + phpPerMetre.X * phpPerMetre.X;
    const long double b = 2 * (source.R * phpPerMetre.R + source.X * phpPerMetre.X);
    const long double c = source.R * source.R + source.X * source.X - zMax * zMax;
    if (c >= 0)
        return 0;  // the source alone takes the whole permitted loop
    return -2 * c / (b + std::sqrt(b * b - 4 * a * c));
}

SourceSensitivity checkSensitivityWithSource(const TCableString& cables,
                                             const CalculationInputs& in, const Impedance& source) {
    SourceSensitivity r;
    r.loop = source;
    const auto setting = common::parseNumberText(in.cmbSwitchCurrentText);
    if (!setting)
        throw common::RuntimeError::invalidNumericInput();
    r.tripCurrent = *setting * (static_cast<long double>(in.Ki) * 1.3L);
    r.sourceTooLarge = source.magnitude() * r.tripCurrent > kPhaseMillivolts;
    const int n = cables.Count();
    r.sections.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Impedance php = phpOf(cables, i);
        SourceSectionValues v;
        v.faultCurrent = lineEndFaultCurrent(source, php, in.lineLength);
        v.sensLength = permittedLengthWithSource(source, php, r.tripCurrent);
        r.sections.push_back(v);
        // Compared as criterion 2 compares, at the precision the chart holds.
        const bool passes =
            !r.sourceTooLarge &&
            !(in.lineLength > static_cast<long double>(static_cast<double>(v.sensLength)));
        if (passes && !r.ok) {
            r.index = i;
            r.ok = true;
        }
    }
    if (!r.ok)
        r.index = n - 1;
    return r;
}

}  // namespace kelvane
