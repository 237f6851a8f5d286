// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/designchecktables.h"

#include <string>

#include "common/numberformat.h"

namespace kelvane {
namespace {

// Formats a section in general notation with its unit, as used for the conductor and
// minimum-section rows.
std::string mm2(long double s) {
    return common::formatGeneral(s) + " mm²";
}

}  // namespace

CheckTable protectiveConductorTable(const TCableString& cables, const Selection& selection,
                                    const PeChecks& pe) {
    // The last member is the table's verdict, left empty here so that every early return reports
    // neither pass nor fail.
    CheckTable t{"保护导体", kProtectiveConductorClause, {}, std::nullopt};
    const int i = selection.chosenIndex;
    // With no chosen section, or an index past the checked sections, the table has no rows.
    if (i < 0 || static_cast<std::size_t>(i) >= pe.sections.size())
        return t;
    const PeCheck& c = pe.sections[static_cast<std::size_t>(i)];
    const std::string phase = cables.SectionText(i) + " mm²";
    // When no protective conductor was worked out, one explanatory row stands in for the whole
    // check and the verdict stays empty.
    if (!c.conductor) {
        t.rows.push_back(
            {"保护导体", "电缆类型名称未说明芯数构成（如 3+1芯、4芯、单芯），无法校验"});
        return t;
    }
    t.rows.push_back({"推荐截面的保护导体",
                      mm2(c.conductor->section) +
                          (c.conductor->separate ? "（另敷单芯电缆，紧贴敷设）" : "（电缆芯线）")});
    t.rows.push_back({"表 54.2 最小截面（相导体 " + phase + "）", mm2(c.minSection)});
    // The fault rows need both a fault and an adiabatic section, which checkProtectiveConductor
    // only sets when k is positive.
    if (pe.fault && c.adiabaticSection) {
        t.rows.push_back(
            {"故障电流 I，开断时间 t", common::formatFixed(pe.fault->currentA, 0) + " A，" +
                                           common::formatGeneral(pe.fault->timeS) + " s"});
        t.rows.push_back({"绝热校验 S ≥ √(I²t)/k", common::formatFixed(*c.adiabaticSection, 2) +
                                                       " mm²" +
                                                       "，k = " + common::formatGeneral(c.k)});
    }
    // checkProtectiveConductor sets a verdict whenever it sets a conductor, so after the check
    // above the dereference has a value.
    switch (*c.verdict) {
        case PeVerdict::Passes:
            t.rows.push_back({"结论", "满足"});
            t.ok = true;
            break;
        case PeVerdict::Fails:
            t.rows.push_back({"结论", "不满足绝热校验"});
            t.ok = false;
            break;
        // A section below the Table 54.2 minimum with no fault input counts as not met until the
        // adiabatic check can be made.
        case PeVerdict::NeedsAdiabatic:
            t.rows.push_back({"结论", "小于表 54.2 的最小截面，须作绝热校验（输入开断时间）"});
            t.ok = false;
            break;
    }
    return t;
}

CheckTable standardRatingTable(const TCableString& cables, const Selection& selection,
                               const CalculationInputs& in, const StandardRating& standard) {
    CheckTable t{"按标准的温度校正载流量", kStandardRatingClause, {}, std::nullopt};
    t.rows.push_back({"校正后载流量", "样本载流量 x 校正系数 x √((θm-θa)/(θm-θs))"});
    // With no rating at this ambient temperature, the table ends with the explanation and its
    // verdict stays empty.
    if (!standard.anyRating()) {
        t.rows.push_back(
            {"结论", "环境温度 " + std::to_string(in.ambientTemperature) +
                         " °C 不低于电缆的最高工作温度（或数据文件未给出），无法校正"});
        return t;
    }
    if (standard.ok) {
        // The smallest passing section's rating is shown against the breaker setting, e.g. 100 A /
        // 1.1 = 90.91 A > 80 A.
        const long double rating = *standard.ratings[static_cast<std::size_t>(standard.index)];
        t.rows.push_back({"满足 载流量/1.1 > 整定电流 的最小截面",
                          cables.SectionText(standard.index) + " mm²，" +
                              common::formatFixed(rating, 2) +
                              " A/1.1 = " + common::formatFixed(rating / 1.1L, 2) + " A > " +
                              in.cmbSwitchCurrentText + " A"});
    } else {
        t.rows.push_back({"满足 载流量/1.1 > 整定电流 的最小截面", "没有截面满足"});
    }
    // The verdict follows the proposed section alone, so it is set even when no section passes.
    t.ok = !standardRatingWarns(standard, selection);
    t.rows.push_back({"推荐截面 " + cables.SectionText(selection.chosenIndex) + " mm²",
                      *t.ok ? "满足" : "偏小"});
    return t;
}

CheckTable allChecksTable(const TCableString& cables, std::optional<int> index) {
    // There is no clause, and the verdict is true exactly when a passing index is given.
    CheckTable t{"满足全部校验的最小截面", "", {}, index.has_value()};
    t.rows.push_back(
        {"压降、灵敏度、按标准的载流量、热稳定、保护导体",
         index ? cables.SectionText(*index) + " mm²" : std::string("没有截面全部满足")});
    return t;
}

}  // namespace kelvane
