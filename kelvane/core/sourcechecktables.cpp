// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sourcechecktables.h"

#include <cmath>

#include "common/numberformat.h"
#include "common/numbertext.h"

namespace kelvane {
namespace {

using common::formatFixed;
using common::formatGeneral;

std::string mOhm(const Impedance& z) {
    return formatFixed(z.R, 4) + " + j" + formatFixed(z.X, 4) + " mΩ";
}

std::string sectionText(float section) {
    return formatGeneral(common::decimalOfFloat(section)) + " mm²";
}

std::string amps(long double a) {
    return std::isfinite(a) ? formatFixed(a, 0) + " A" : std::string("∞");
}

std::string kiloAmps(long double a) {
    return formatFixed(a / 1000, 2) + " kA";
}

}  // namespace

CheckTable sourceTable(const Source& source) {
    CheckTable t{"上级电源", kSourceClause, {}, std::nullopt};
    if (const auto* tr = std::get_if<Transformer>(&source.origin)) {
        t.rows.push_back(
            {"变压器", formatGeneral(tr->ratedKVA) + " kVA，uk = " + formatGeneral(tr->ukPercent) +
                           " %，ΔPk = " + formatGeneral(tr->lossesKW) + " kW，Dyn11，400 V"});
        t.rows.push_back({"变压器阻抗 Z_T", mOhm(transformerImpedance(*tr))});
        t.rows.push_back({"系统短路容量 S″kQ",
                          tr->networkMVA ? formatGeneral(*tr->networkMVA) + " MVA" : "无穷大"});
        if (tr->networkMVA)
            t.rows.push_back({"系统阻抗 Z_Q", mOhm(networkImpedance(*tr->networkMVA))});
    } else {
        t.rows.push_back(
            {"配电盘处相保回路阻抗（输入）", mOhm(std::get<Impedance>(source.origin))});
    }
    for (const UpstreamLine& line : source.upstream) {
        t.rows.push_back({"上级线路", line.typeName + " " + sectionText(line.record.section) + " " +
                                          formatGeneral(line.length) + " m，相保阻抗 " +
                                          mOhm(upstreamLoopImpedance(line))});
    }
    t.rows.push_back({"配电盘处相保回路阻抗 Zs", mOhm(loopImpedance(source))});
    return t;
}

CheckTable sensitivityWithSourceTable(const TCableString& cables, const CalculationInputs& in,
                                      const SourceSensitivity& s) {
    CheckTable t{"按灵敏度选择，计入上级电源", kSensitivityClause, {}, s.ok};
    const std::string required = "1.3x" + in.cmbSwitchCurrentText + "Ax" + std::to_string(in.Ki) +
                                 " = " + amps(s.tripCurrent);
    t.rows.push_back({"瞬动需要的短路电流", required});
    if (s.sourceTooLarge) {
        t.rows.push_back({"结论", "上级电源的相保回路阻抗已大于 220V/" + amps(s.tripCurrent) +
                                      " = " + formatFixed(kPhaseVoltage * 1000 / s.tripCurrent, 2) +
                                      " mΩ，任何截面都不能满足"});
        return t;
    }
    const SourceSectionValues& v = s.sections[static_cast<std::size_t>(s.index)];
    const CableRecord record = cables.GetRecord(s.index);
    t.rows.push_back(
        {"截面", cables.SectionText(s.index) + " 平方" + (s.ok ? "  满足" : "  不满足")});
    t.rows.push_back({"线路允许长度", formatFixed(v.sensLength, 1) + "m" + (s.ok ? " ≥ " : " < ") +
                                          formatFixed(in.lineLength, 1) + "m"});
    t.rows.push_back({"线路末端单相短路电流",
                      "Id = 220V/|Zs+(" + formatFixed(record.Rphp, 4) + "+j" +
                          formatFixed(record.Xphp, 4) + ")x" + formatFixed(in.lineLength, 1) +
                          "m| = " + amps(v.faultCurrent) +
                          (v.faultCurrent >= s.tripCurrent ? " ≥ " : " < ") + amps(s.tripCurrent)});
    if (!s.ok)
        t.rows.push_back({"结论", "本类型没有计入上级电源后满足的截面"});
    return t;
}

CheckTable shortCircuitTable(const Source& source) {
    CheckTable t{"配电盘处三相短路电流（最大）", kShortCircuitClause, {}, std::nullopt};
    const auto* tr = std::get_if<Transformer>(&source.origin);
    const auto z = maximumPositiveSequence(source);
    if (!tr || !z) {
        t.rows.push_back({"Ik3", "直接输入相保回路阻抗时无正序阻抗，请在热稳定校验中输入短路电流"});
        return t;
    }
    t.rows.push_back({"阻抗校正系数 K_T", formatFixed(transformerCorrection(*tr), 4)});
    t.rows.push_back({"正序阻抗 Zk", mOhm(*z) + "（K_T·Z_T + Z_Q + 上级线路，R1 取 20 °C）"});
    t.rows.push_back(
        {"三相短路电流 Ik3", "1.05x380V/(√3x|Zk|) = " + kiloAmps(*threePhaseFaultCurrent(source))});
    return t;
}

CheckTable withstandTable(const TCableString& cables, const Selection& selection,
                          const WithstandCheck& c) {
    const float proposed = cables.GetRecord(selection.chosenIndex).section;
    const bool proposedOk = withstands(proposed, c.inputs);
    CheckTable t{kWithstandTableTitle, kWithstandClause, {}, proposedOk};
    t.rows.push_back({"短路电流", c.currentFrom == WithstandCurrentFrom::Source
                                      ? formatFixed(c.inputs.currentKA, 2) + " kA（上级电源的 Ik3）"
                                      : formatGeneral(c.inputs.currentKA) + " kA（输入）"});
    t.rows.push_back({"开断时间", formatGeneral(c.inputs.timeS) + " s"});
    std::string k = formatGeneral(c.result.k);
    if (c.result.k != c.inputs.k.at(0))
        k += "（截面大于 300 mm²）";
    t.rows.push_back({"k", k});
    t.rows.push_back({"最小截面", formatFixed(c.result.minSection, 2) + " mm²"});
    t.rows.push_back(
        {"本类型满足的最小截面", c.result.firstIndex >= 0
                                     ? sectionText(cables.GetRecord(c.result.firstIndex).section)
                                     : std::string("本类型没有满足的截面")});
    t.rows.push_back({"推荐截面", sectionText(proposed) + (proposedOk ? "，满足" : "，不满足")});
    const int all = indexMeetingAllFour(selection, c.result);
    t.rows.push_back({"四项均满足的最小截面", all >= 0
                                                  ? sectionText(cables.GetRecord(all).section)
                                                  : std::string("本类型没有四项均满足的截面")});
    return t;
}

}  // namespace kelvane
