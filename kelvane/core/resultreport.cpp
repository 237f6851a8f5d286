// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/resultreport.h"

#include <string_view>

#include "common/numberformat.h"

namespace kelvane {
namespace {

// The report's fixed formats: a value too long for ten digits before the point
// (a data file can hold any number) is written in scientific notation rather
// than as a run of digits.
std::string fixed(long double value, int decimals) {
    return common::formatFixedOrScientific(value, decimals);
}

std::string verdict(bool ok) {
    return ok ? " 平方  满足" : " 平方  不满足";
}

// The factor and voltage of the voltage-drop formula, by phase arrangement.
std::string_view dropFormulaEnding(int phaseIndex) {
    if (phaseIndex == 0)
        return "x1.732/380*10";
    if (phaseIndex >= 1 && phaseIndex <= 3)
        return "x2/220*10";
    if (phaseIndex >= 4 && phaseIndex <= 6)
        return "x2/380*10";
    return {};
}

}  // namespace

std::vector<std::string> resultReportLines(const TCableString& cables, const CalculationInputs& in,
                                           const CalculationResult& r) {
    const CableRecord& chosen = r.chosenRecord;
    const int d = r.dropIndex;
    const int s = r.sensIndex;
    const int c = r.ratingIndex;
    const std::string cosText = fixed(in.cosPhi, 2);
    const std::string lengthText = fixed(in.lineLength, 1);
    const std::string correctedText = fixed(r.ratingQ * 1.1L, 2);

    std::vector<std::string> lines;
    lines.reserve(kReportLineCount);

    lines.push_back("用户:" + in.userName +
                    " 计算结果: 截面 S = " + common::formatGeneral(chosen.section) +
                    (r.allOk() ? " 平方" : " 平方  不能满足!"));
    lines.push_back(
        "弯曲半径 R = " + fixed(static_cast<long double>(chosen.outerDiameter) * 20, 0) + " mm" +
        "   电缆重量 W = " + fixed(chosen.weight, 0) + " kg/km");
    lines.push_back("计算功率 Pjs = " + in.editPjsText + " kw" +
                    "   计算电流 Ijs = " + in.labCurrentCaption);
    lines.push_back("功率因素 Cos = " + cosText + "   相位 : " + in.cmbPhaseText +
                    "   校正系数 = " + in.editCoefficientText);
    lines.emplace_back();

    // Criterion 1: voltage drop.
    lines.push_back("1:按线路压降选择时，截面 S = " + cables.SectionText(d) + verdict(r.dropOk));
    lines.push_back(
        "计算电压降 U% = " +
        cables.VoltageDropText(
            d, {.phase = in.phaseIndex, .cosPhi = in.cosPhi, .sinPhi = r.sinPhi, .current = in.Ijs},
            in.lineLength) +
        (r.dropOk ? " %  <  线路允许电压降 = " : " %  >  线路允许电压降 = ") +
        in.editVoltageDropText + " %");
    lines.push_back("U%= (" + cables.R1Text(d) + "x" + cosText + "+" + cables.X1Text(d) + "x" +
                    fixed(r.sinPhi, 2) + ")x" + fixed(in.Ijs, 2) + "x" + in.editLengthText +
                    std::string(dropFormulaEnding(in.phaseIndex)));
    lines.emplace_back();

    // Criterion 2: sensitivity of the instantaneous trip.
    lines.push_back("2:按灵敏度选择时，截面 S = " + cables.SectionText(s) + verdict(r.sensOk));
    lines.push_back("线路允许长度 L = 220V/(线路相保阻抗x1.3x自动开关整定电流x瞬动倍数 > " +
                    lengthText + "m");
    lines.push_back("     " + fixed(r.sections[static_cast<std::size_t>(s)].sensLength, 1) +
                    "m = 220V/(" + fixed(cables.PhpImpedance(s), 4) + "x1.3x" +
                    in.cmbSwitchCurrentText + "Ax" + std::to_string(in.Ki) +
                    (r.sensOk ? ") > " : ") < ") + lengthText + "m");
    lines.push_back("注意：此计算未考虑上级系统，实际电缆长度可能会更短，截面要增加一档。");
    lines.emplace_back();

    // Criterion 3: corrected current rating against the setting current.
    lines.push_back("3:按整定电流选择时，截面 S = " + cables.SectionText(c) + verdict(r.ratingOk));
    lines.push_back("A,校正后载流量=样本载流量x校正系数x样本温度/环境温度");
    lines.push_back("     " + correctedText + " A=" + fixed(cables.Rating(c, in.mediumIndex), 2) +
                    "Ax" + in.editCoefficientText + "x" +
                    fixed(cables.SampleTemp(c, in.mediumIndex), 2) + "/" + in.seditTemperatureText);
    lines.push_back("B,校正后载流量/1.1 > 自动开关整定电流 ");
    lines.push_back("     " + correctedText + "A/1.1=" + fixed(r.ratingQ, 2) +
                    (r.ratingOk ? "A>" : "A<") + in.cmbSwitchCurrentText + "A");
    return lines;
}

}  // namespace kelvane
