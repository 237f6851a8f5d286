// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sourceimpedance.h"

#include <cmath>

namespace kelvane {
namespace {

// IEC 60909-0 for the network feeder: voltage factor c = 1.1 and, without
// better knowledge, X_Q = 0.995·Z_Q and R_Q = 0.1·X_Q.
constexpr long double kNetworkVoltageFactor = 1.1L;
constexpr long double kNetworkXOverZ = 0.995L;
constexpr long double kNetworkROverX = 0.1L;

// Temperature coefficients of resistance, 1/K, as the cable library's R1 was
// worked out with (IEC 60228 conductors).
constexpr long double kAlphaCopper = 0.00393L;
constexpr long double kAlphaAluminium = 0.00403L;

long double uSquared() {
    return kTransformerVoltage * kTransformerVoltage;
}

bool finiteNotBelowZero(long double x) {
    return std::isfinite(x) && x >= 0;
}

bool finiteAboveZero(long double x) {
    return std::isfinite(x) && x > 0;
}

}  // namespace

long double Impedance::magnitude() const noexcept {
    return std::sqrt(R * R + X * X);
}

std::string transformerProblem(const Transformer& t) {
    if (!finiteAboveZero(t.ratedKVA))
        return "变压器额定容量须大于 0 kVA。";
    if (!finiteAboveZero(t.ukPercent) || t.ukPercent >= 100)
        return "短路电压须大于 0 %、小于 100 %。";
    if (!finiteNotBelowZero(t.lossesKW))
        return "负载损耗不能小于 0 kW。";
    // R_T ≤ Z_T: the losses cannot exceed uk·S.
    if (t.lossesKW / t.ratedKVA > t.ukPercent / 100)
        return "负载损耗过大：电阻不能大于短路阻抗（ΔPk ≤ uk·S）。";
    if (t.networkMVA && !finiteAboveZero(*t.networkMVA))
        return "系统短路容量须大于 0 MVA（无穷大系统不填）。";
    return {};
}

std::string typedLoopProblem(const Impedance& z) {
    if (!finiteNotBelowZero(z.R) || !finiteNotBelowZero(z.X))
        return "相保回路电阻和电抗不能小于 0 mΩ。";
    return {};
}

std::string upstreamProblem(const UpstreamLine& line) {
    if (!finiteNotBelowZero(line.length))
        return "上级线路长度不能小于 0 m。";
    return {};
}

std::string sourceProblem(const Source& source) {
    std::string problem;
    if (const auto* t = std::get_if<Transformer>(&source.origin))
        problem = transformerProblem(*t);
    else
        problem = typedLoopProblem(std::get<Impedance>(source.origin));
    for (const UpstreamLine& line : source.upstream) {
        if (!problem.empty())
            break;
        problem = upstreamProblem(line);
    }
    return problem;
}

Impedance transformerImpedance(const Transformer& t) {
    // U² in V² over S in kVA gives mΩ.
    const long double z = t.ukPercent / 100 * uSquared() / t.ratedKVA;
    const long double r = t.lossesKW * uSquared() / (t.ratedKVA * t.ratedKVA);
    return {r, std::sqrt(z * z - r * r)};
}

Impedance networkImpedance(long double networkMVA) {
    // U² in V² over S″kQ in MVA gives µΩ; / 1000 gives mΩ.
    const long double z = kNetworkVoltageFactor * uSquared() / networkMVA / 1000;
    const long double x = kNetworkXOverZ * z;
    return {kNetworkROverX * x, x};
}

long double transformerCorrection(const Transformer& t) {
    const long double xT = transformerImpedance(t).X / (uSquared() / t.ratedKVA);
    return 0.95L * kVoltageFactorMax / (1 + 0.6L * xT);
}

Impedance upstreamLoopImpedance(const UpstreamLine& line) {
    return line.length * Impedance{static_cast<long double>(line.record.Rphp), line.record.Xphp};
}

long double r1At20(const UpstreamLine& line) {
    const long double r1 = line.record.R1;
    const long double theta = line.record.maxTemp;
    if (!(theta > 20))
        return r1;  // no operating temperature given: take R1 as it stands
    const auto kind = conductorInsulationFromTypeName(line.typeName);
    const long double alpha =
        kind && kind->conductor == ConductorMaterial::Copper ? kAlphaCopper : kAlphaAluminium;
    return r1 / (1 + alpha * (theta - 20));
}

Impedance upstreamPositiveSequence(const UpstreamLine& line) {
    return line.length * Impedance{r1At20(line), line.record.X1};
}

Impedance loopImpedance(const Source& source) {
    Impedance z;
    if (const auto* t = std::get_if<Transformer>(&source.origin)) {
        z = transformerImpedance(*t);
        if (t->networkMVA)
            z = z + (2.0L / 3) * networkImpedance(*t->networkMVA);
    } else {
        z = std::get<Impedance>(source.origin);
    }
    for (const UpstreamLine& line : source.upstream) z = z + upstreamLoopImpedance(line);
    return z;
}

std::optional<Impedance> maximumPositiveSequence(const Source& source) {
    const auto* t = std::get_if<Transformer>(&source.origin);
    if (!t)
        return std::nullopt;
    Impedance z = transformerCorrection(*t) * transformerImpedance(*t);
    if (t->networkMVA)
        z = z + networkImpedance(*t->networkMVA);
    for (const UpstreamLine& line : source.upstream) z = z + upstreamPositiveSequence(line);
    return z;
}

std::optional<long double> threePhaseFaultCurrent(const Source& source) {
    const auto z = maximumPositiveSequence(source);
    if (!z)
        return std::nullopt;
    // Volts over mΩ gives kA; × 1000 gives A.
    return kVoltageFactorMax * kNominalVoltage * 1000 / (std::sqrt(3.0L) * z->magnitude());
}

std::optional<WithstandCurrent> withstandCurrent(std::optional<long double> typedKA,
                                                 std::optional<long double> ik3Amps) {
    if (typedKA)
        return WithstandCurrent{*typedKA, WithstandCurrentFrom::Typed};
    if (ik3Amps)
        return WithstandCurrent{*ik3Amps / 1000, WithstandCurrentFrom::Source};
    return std::nullopt;
}

}  // namespace kelvane
