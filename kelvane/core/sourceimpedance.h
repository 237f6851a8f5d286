// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The source a circuit is fed from, as impedances at its distribution board:
// a transformer (optionally behind a medium-voltage network of finite
// short-circuit power) or a phase–protective loop impedance the designer
// measured or worked out upstream, and the lines between that source and the
// board. From it follow the loop impedance of a single-phase fault (which the
// sensitivity check with the source adds to each section's own, see
// sourcesensitivity.h) and the maximum three-phase short-circuit current at
// the board (IEC 60909-0), the default current of the withstand check.
//
// Impedances are in mΩ, powers in kVA and MVA, currents in A. The formulae and
// their clauses are written down in docs/upstream-source.md.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kelvane/core/cablerecord.h"
#include "kelvane/core/shortcircuitwithstand.h"

namespace kelvane {

// Voltages of the source arithmetic, V.
inline constexpr long double kTransformerVoltage = 400;  // U of Z_T, Z_Q and x_T
inline constexpr long double kNominalVoltage = 380;      // the system's Un for Ik3
inline constexpr long double kPhaseVoltage = 220;        // the sensitivity criterion's
inline constexpr long double kVoltageFactorMax = 1.05L;  // c_max, low voltage, ±6 %

// R + jX in mΩ.
struct Impedance {
    long double R = 0;
    long double X = 0;

    long double magnitude() const noexcept;
    friend Impedance operator+(const Impedance& a, const Impedance& b) noexcept {
        return {a.R + b.R, a.X + b.X};
    }
    friend Impedance operator*(long double f, const Impedance& z) noexcept {
        return {f * z.R, f * z.X};
    }
    friend bool operator==(const Impedance&, const Impedance&) = default;
};

// A Dyn11 transformer with a 400 V secondary; the network behind it has the
// short-circuit power `networkMVA` (S″kQ), or is infinite when it is empty.
struct Transformer {
    long double ratedKVA = 0;   // S
    long double ukPercent = 0;  // short-circuit voltage
    long double lossesKW = 0;   // load losses ΔPk
    std::optional<long double> networkMVA{};
};

// One line between the source and the board: a section of a library cable
// type and its length. Its conductor tells which temperature coefficient
// takes its R1 back to 20 °C for the maximum current.
struct UpstreamLine {
    std::string typeName;
    CableRecord record;
    long double length = 0;  // m
};

struct Source {
    // The transformer, or the phase–protective loop impedance typed for the
    // board (the upstream lines then come on top of it).
    std::variant<Transformer, Impedance> origin = Transformer{};
    std::vector<UpstreamLine> upstream{};
};

// Why the inputs describe no source (a power or uk not above 0, losses below
// 0 or more than uk allows, a network power not above 0, a negative typed
// impedance, a negative line length); empty when they do. The texts are the
// window's; kelvane-calc names its options itself.
std::string transformerProblem(const Transformer& t);
std::string typedLoopProblem(const Impedance& z);
std::string upstreamProblem(const UpstreamLine& line);
std::string sourceProblem(const Source& source);

// Z_T = uk·U²/S, R_T = ΔPk·U²/S², X_T = √(Z_T² − R_T²).
Impedance transformerImpedance(const Transformer& t);
// IEC 60909-0: Z_Q = c·U²/S″kQ with c = 1.1, X_Q = 0.995·Z_Q, R_Q = 0.1·X_Q.
Impedance networkImpedance(long double networkMVA);
// K_T = 0.95·c_max / (1 + 0.6·x_T), x_T = X_T / (U²/S).
long double transformerCorrection(const Transformer& t);

// The phase–protective loop of a line: (Rphp + jXphp)·length.
Impedance upstreamLoopImpedance(const UpstreamLine& line);
// Its positive-sequence impedance for the maximum current: R1 taken back to
// 20 °C, X1, times the length.
Impedance upstreamPositiveSequence(const UpstreamLine& line);
// R1 of the line's record at 20 °C: R1 / (1 + α(θ − 20)), θ the record's
// highest operating temperature (R1 is given there), α by the conductor the
// type's name tells (the larger aluminium one when it does not: the smaller
// resistance gives the larger current, the safe side here).
long double r1At20(const UpstreamLine& line);

// The phase–protective loop impedance at the board, Zs: the transformer's
// positive-sequence impedance (a Dyn11 transformer's loop impedance equals
// it), 2/3 of the network's (no zero-sequence current passes the delta
// winding), or the typed one; plus the upstream lines' loops.
Impedance loopImpedance(const Source& source);

// The positive-sequence impedance at the board for the maximum current,
// K_T·Z_T + Z_Q + the upstream lines'; empty for a typed loop impedance.
std::optional<Impedance> maximumPositiveSequence(const Source& source);

// Ik3 = c_max·Un / (√3·|Z|), A; empty for a typed loop impedance.
std::optional<long double> threePhaseFaultCurrent(const Source& source);

// The current the withstand check uses: the one the user typed, else Ik3.
enum class WithstandCurrentFrom { Typed, Source };
struct WithstandCurrent {
    long double kA = 0;
    WithstandCurrentFrom from = WithstandCurrentFrom::Typed;
};
std::optional<WithstandCurrent> withstandCurrent(std::optional<long double> typedKA,
                                                 std::optional<long double> ik3Amps);

}  // namespace kelvane
