// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/boardtotals.h"

#include <algorithm>
#include <cmath>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/core/loadcurrent.h"

namespace kelvaneboard {
namespace {

// The phases a circuit's load goes to, and the share each takes.
struct PhaseShare {
    std::array<bool, 3> on{};
    long double share = 0;
};

PhaseShare shareOf(int phaseIndex) {
    switch (phaseIndex) {
        case 1:
            return {{true, false, false}, 1.0L};
        case 2:
            return {{false, true, false}, 1.0L};
        case 3:
            return {{false, false, true}, 1.0L};
        case 4:
            return {{true, true, false}, 0.5L};
        case 5:
            return {{false, true, true}, 0.5L};
        case 6:
            return {{true, false, true}, 0.5L};
        default:
            return {{true, true, true}, 1.0L / 3.0L};
    }
}

// A factor from its note: empty for the default, else a number in (0, 1].
std::optional<long double> factorOf(const std::string& text, long double fallback) {
    if (text.empty())
        return fallback;
    const auto value = common::parseNumberText(text);
    if (!value || !(*value > 0) || *value > 1)
        return std::nullopt;
    return *value;
}

}  // namespace

BoardTotals boardTotals(const std::vector<CircuitLoad>& loads, long double kp, long double kq) {
    BoardTotals t;
    t.kp = kp;
    t.kq = kq;
    for (const CircuitLoad& c : loads) {
        t.sumP += c.Pjs;
        const long double sin = std::sqrt(std::max(0.0L, 1 - c.cosPhi * c.cosPhi));
        t.sumQ += c.Pjs * sin / c.cosPhi;
        const PhaseShare s = shareOf(c.phaseIndex);
        for (std::size_t p = 0; p < 3; ++p)
            if (s.on[p])
                t.phaseKW[p] += c.Pjs * s.share;
        ++t.counted;
    }
    t.Pjs = kp * t.sumP;
    t.Qjs = kq * t.sumQ;
    const long double apparent = std::hypot(t.Pjs, t.Qjs);
    if (apparent > 0) {
        t.cosPhi = t.Pjs / apparent;
        // Kelvane's own three-phase load current: √3 as 1.732, so a board of
        // one circuit with both factors 1 gives that circuit's Ijs.
        t.Ijs = t.Pjs / (1.732L * 0.38L * *t.cosPhi);
    }
    const auto [low, high] = std::minmax_element(t.phaseKW.begin(), t.phaseKW.end());
    if (*high > 0)
        t.imbalancePercent = (*high - *low) / *high * 100;
    const long double needed = 1.1L * t.Ijs;
    for (const std::string_view item : kelvane::kSwitchCurrentItems) {
        if (*common::parseNumberText(item) > needed) {
            t.setting = std::string(item);
            break;
        }
    }
    return t;
}

BoardTotals boardTotals(const Board& board, const std::vector<RowResult>& results) {
    const auto kp = factorOf(board.note("kp"), kDefaultKp);
    const auto kq = factorOf(board.note("kq"), kDefaultKq);
    if (!kp || !kq) {
        BoardTotals t;
        t.problem = std::string(!kp ? "K∑p" : "K∑q") + " 应为大于 0、不大于 1 的数";
        return t;
    }
    std::vector<CircuitLoad> loads;
    int left = 0;
    for (const RowResult& r : results) {
        if (r.computed)
            loads.push_back({r.Pjs, r.cosPhi, r.phaseIndex});
        else
            ++left;
    }
    BoardTotals t = boardTotals(loads, *kp, *kq);
    t.left = left;
    return t;
}

std::string totalsText(const BoardTotals& t) {
    if (!t.problem.empty())
        return "合计：" + t.problem;
    const auto fixed = [](long double v, int decimals) { return common::formatFixed(v, decimals); };
    std::string s =
        "合计：ΣPjs " + fixed(t.sumP, 2) + " kW，K∑p " + common::formatGeneral(t.kp) + "，K∑q " +
        common::formatGeneral(t.kq) + "，Pjs " + fixed(t.Pjs, 2) + " kW，Qjs " + fixed(t.Qjs, 2) +
        " kvar，cos φ " + (t.cosPhi ? fixed(*t.cosPhi, 2) : std::string("—")) + "，Ijs " +
        fixed(t.Ijs, 2) + " A；A相 " + fixed(t.phaseKW[0], 2) + " kW，B相 " +
        fixed(t.phaseKW[1], 2) + " kW，C相 " + fixed(t.phaseKW[2], 2) + " kW，不平衡度 " +
        (t.imbalancePercent ? fixed(*t.imbalancePercent, 1) + " %" : std::string("—")) +
        "；进线整定 " +
        (!t.cosPhi   ? std::string("—")
         : t.setting ? *t.setting + " A"
                     : "超出标准整定值 " + std::string(kelvane::kSwitchCurrentItems.back()) + " A");
    if (t.left > 0)
        s += "（" + std::to_string(t.left) + " 个回路无法计算，未计入）";
    return s;
}

}  // namespace kelvaneboard
