// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Thermal withstand of a short circuit. The prospective short-circuit current
// I at the circuit's origin flows until the breaker clears it after t seconds;
// for so short a time the conductor heats without giving heat off (adiabatic),
// and its insulation survives when k²S² ≥ I²t, i.e. S ≥ I·√t / k, with k in
// A·√s/mm² given by conductor and insulation:
//   copper PVC 115 (103 above 300 mm²), aluminium PVC 76 (68 above 300 mm²),
//   copper XLPE 143, aluminium XLPE 94.
// The adiabatic rule holds for clearing times from 0.1 s to 5 s.
//
// This is a check beside the three criteria of the selection engine: it
// changes neither the engine's proposal nor its report. kelvane-calc adds it
// to JSON and the batch CSV when asked, the window shows it in its dialog
// 上级电源与短路校验 (with the source's Ik3 as its default current).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane {

enum class ConductorMaterial { Copper, Aluminium };
enum class InsulationMaterial { Pvc, Xlpe };

struct ConductorInsulation {
    ConductorMaterial conductor = ConductorMaterial::Copper;
    InsulationMaterial insulation = InsulationMaterial::Pvc;
    friend bool operator==(const ConductorInsulation&, const ConductorInsulation&) = default;
};

// Conductor and insulation from the model code a cable type's name starts
// with: "VV" and "VLV" are PVC, "YJV" and "YJLV" XLPE ("Y" sheaths too: YJY,
// YJLY); an "L" after the insulation letters means aluminium; armour digits
// may follow (YJV22), and fire-performance prefixes such as "ZR-", "NH-",
// "ZC-" or "WDZ-" stand before it. Empty when the name does not tell.
std::optional<ConductorInsulation> conductorInsulationFromTypeName(std::string_view typeName);

// The dialog's words for the four kinds: "铜芯聚氯乙烯绝缘", ...
std::string_view conductorInsulationCaption(ConductorInsulation kind);

// Where k comes from: the table by conductor and insulation (which for PVC
// depends on the section), or one value the user gives.
class WithstandK {
  public:
    static WithstandK forKind(ConductorInsulation kind) { return WithstandK(kind, 0); }
    static WithstandK given(long double k) { return WithstandK(std::nullopt, k); }

    // k in A·√s/mm² for a conductor of `section` mm².
    long double at(long double section) const noexcept;
    const std::optional<ConductorInsulation>& kind() const noexcept { return m_kind; }
    long double givenValue() const noexcept { return m_given; }

  private:
    WithstandK(std::optional<ConductorInsulation> kind, long double given)
        : m_kind(kind), m_given(given) {}
    std::optional<ConductorInsulation> m_kind;
    long double m_given;
};

inline constexpr long double kMinClearingTime = 0.1L;  // s
inline constexpr long double kMaxClearingTime = 5;     // s

struct WithstandInputs {
    long double currentKA = 0;  // prospective short-circuit current at the origin, kA
    long double timeS = 0;      // the breaker's clearing time, s
    WithstandK k = WithstandK::given(0);
};

// Why the inputs cannot be checked (a current not above 0, a time outside
// 0.1 ... 5 s, a k not above 0); empty when they can.
std::string withstandInputProblem(const WithstandInputs& in);
// The same in English, for kelvane-calc.
std::string withstandInputProblemEnglish(const WithstandInputs& in);

struct WithstandResult {
    long double letThrough = 0;  // I·√t, A·√s
    long double minSection = 0;  // mm²: I·√t / k, with the k that holds at that size
    long double k = 0;           // that k
    int firstIndex = -1;         // the first section of the table that withstands; -1 none
};

// True when a conductor of `section` mm² withstands: k(S)·S ≥ I·√t.
bool withstands(long double section, const WithstandInputs& in);

// The check over a cable type's sections, in table order. The inputs must
// pass withstandInputProblem().
WithstandResult checkWithstand(std::span<const float> sections, const WithstandInputs& in);

// The sections of a table in its order.
std::vector<float> sectionsOf(const TCableString& cables);

// The smallest section meeting the three criteria and the withstand, read as
// the engine reads its proposal: the largest of the four first-passing
// sections; -1 when one of them has no passing section.
int indexMeetingAllFour(const Selection& calculation, const WithstandResult& withstand);

}  // namespace kelvane
