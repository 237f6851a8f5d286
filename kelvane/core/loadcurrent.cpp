// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/loadcurrent.h"

#include "common/numbertext.h"

namespace kelvane {

// Pjs is in kW and the voltages in kV, giving amperes: 10 kW, cos 0.8, three-phase gives 10 /
// (1.3856 × 0.38) ≈ 18.99 A.
std::optional<long double> calcLoadCurrent(const Load& load) noexcept {
    const auto [Pjs, cosPhi, phaseIndex] = load;
    if (phaseIndex == 0)
        return Pjs / ((cosPhi * 1.732L) * 0.38L);
    if (phaseIndex >= 1 && phaseIndex <= 3)
        return Pjs / (cosPhi * 0.22L);
    if (phaseIndex >= 4 && phaseIndex <= 6)
        return Pjs / (cosPhi * 0.38L);
    return std::nullopt;
}

int autoSwitchCurrentIndex(long double Ijs) noexcept {
    // The items' numbers, converted once: a batch chooses a breaker per circuit.
    static const auto settings = [] {
        std::array<long double, kSwitchCurrentItems.size()> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = *common::parseNumberText(kSwitchCurrentItems[i]);
        return values;
    }();
    const long double x = Ijs * 1.1L;
    const int count = static_cast<int>(settings.size());
    for (int i = 0; i < count; ++i) {
        // The comparison is strict: 18.99 A gives 20.89, so "20" is passed over and "30" (index 5)
        // is chosen.
        if (settings[static_cast<std::size_t>(i)] > x) {
            return i;
        }
    }
    return count - 1;
}

}  // namespace kelvane
