#include "kelvane/core/loadcurrent.h"

#include "common/numbertext.h"

namespace kelvane {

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
    const long double x = Ijs * 1.1L;
    const int count = static_cast<int>(kSwitchCurrentItems.size());
    for (int i = 0; i < count; ++i) {
        if (*common::parseNumberText(kSwitchCurrentItems[static_cast<std::size_t>(i)]) > x) {
            return i;
        }
    }
    return count - 1;
}

}  // namespace kelvane
