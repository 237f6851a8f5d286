// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/calculationsheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "common/numberformat.h"
#include "kelvane/core/cabledesignation.h"
#include "kelvane/core/resultreport.h"

namespace kelvane {
namespace {

// The formats of the report, so a number on the sheet reads as it does there.
std::string fixed(long double value, int decimals) {
    // Numbers on the sheet pass through the report's own formatter, so a value reads the same in
    // both places.
    return common::formatFixedOrScientific(value, decimals);
}

std::string general(long double value) {
    return common::formatGeneral(value);
}

// The verdict words mean "satisfies" and "does not satisfy"; every subheading and formula outcome
// uses them.
std::string verdictWord(bool ok) {
    return ok ? "满足" : "不满足";
}

// The report lines from `first` to `last` (numbered from 1 as the report's table).
SheetReportLines reportLines(const std::vector<std::string>& report, int first, int last) {
    SheetReportLines quoted;
    for (int n = first; n <= last && n <= static_cast<int>(report.size()); ++n) {
        quoted.lines.push_back(report[static_cast<std::size_t>(n - 1)]);
    }
    return quoted;
}

// The factor and the voltage of the voltage-drop formula by phase arrangement,
// as the cable table scales the drop.
struct DropScale {
    std::string factor;       // "1.732" or "2"
    std::string symbol;       // "√3" or "2"
    std::string voltage;      // "380" or "220"
    std::string arrangement;  // 三相, …
};
// Index 0 is three-phase at 380 V with factor √3. Indexes 1 to 3 are phase-to-neutral at 220 V.
// Every other index, including 4 to 6 and any out-of-range value, falls to phase-to-phase at 380
// V.
DropScale dropScale(int phaseIndex) {
    if (phaseIndex == 0)
        return {"1.732", "√3", "380", "三相"};
    if (phaseIndex >= 1 && phaseIndex <= 3)
        return {"2", "2", "220", "单相，相线与中性线之间"};
    return {"2", "2", "380", "单相，两相线之间"};
}

const char* mediumName(int mediumIndex) {
    // Any positive index counts as air; 0 or a negative index counts as soil.
    return mediumIndex > 0 ? "空气" : "土壤";
}

// The three basic clause rows are always present. The coefficient row appears only with a
// derivation, and the two withstand rows only with a withstand check.
SheetTable basisTable(const SheetSource& source) {
    SheetTable table{{"标准", "条款", "本计算书中用于"}, {}};
    table.rows.push_back(
        {"GB 50217-2018 电力工程电缆设计标准", "导体截面的选择", "按线路电压降和载流量选择截面"});
    table.rows.push_back(
        {"GB 50054-2011 低压配电设计规范", "第6.2.4条", "断路器瞬时脱扣器的灵敏度（1.3 倍）"});
    table.rows.push_back(
        {"GB 50054-2011 低压配电设计规范", "第6.3.3条", "过负荷保护：整定电流与校正后载流量"});
    if (source.coefficient) {
        table.rows.push_back({"GB/T 16895.6-2014（IEC 60364-5-52:2009）", "附录B",
                              "敷设校正系数（成组、土壤热阻）"});
    }
    if (source.withstand) {
        table.rows.push_back({"GB 50054-2011 低压配电设计规范", "第6.2.3条", "短路热稳定"});
        table.rows.push_back({"IEC 60364-4-43:2008", "表43A", "热稳定系数 k"});
    }
    // The smallest section meeting every check rests on the clauses above it.
    for (const CheckTable& check : source.checks) {
        // A check without a clause adds no basis row; it still appears in the working.
        if (!check.clause.empty())
            table.rows.push_back({check.clause, "", check.title});
    }
    return table;
}

SheetTable inputsTable(const SheetSource& source) {
    // Dereferenced without a test: calculationSheet checks all three pointers before any table is
    // built.
    const CalculationInputs& in = *source.inputs;
    SheetTable table{{"项目", "符号", "数值", "单位"}, {}};
    table.rows.push_back({"电缆类型", "", source.cableTypeName, ""});
    table.rows.push_back({"电缆数据文件", "", source.cableFileName, ""});
    table.rows.push_back({"计算功率", "Pjs", in.editPjsText, "kW"});
    table.rows.push_back({"功率因数", "cosφ", fixed(in.cosPhi, 2), ""});
    const DropScale scale = dropScale(in.phaseIndex);
    // Single-phase items name their phases only: say between which conductors.
    table.rows.push_back(
        {"相位", "",
         in.phaseIndex == 0 ? in.cmbPhaseText : in.cmbPhaseText + "（" + scale.arrangement + "）",
         ""});
    table.rows.push_back({"额定电压", "Un", scale.voltage, "V"});
    // The load current goes through loadCurrentText, so it shows with two decimals as the window
    // shows it.
    table.rows.push_back({"计算电流", "Ijs", loadCurrentText(in.Ijs), "A"});
    table.rows.push_back({"断路器整定电流", "Idz", in.cmbSwitchCurrentText, "A"});
    table.rows.push_back({"瞬时脱扣倍数", "Ki", std::to_string(in.Ki), ""});
    table.rows.push_back({"线路长度", "L", in.editLengthText, "m"});
    table.rows.push_back({"允许电压降", "ΔUy%", in.editVoltageDropText, "%"});
    table.rows.push_back({"敷设介质", "", mediumName(in.mediumIndex), ""});
    table.rows.push_back({"环境温度", "θa", in.seditTemperatureText, "°C"});
    table.rows.push_back({"敷设校正系数", "K", in.editCoefficientText, ""});
    // The upstream source's rows join here when one is given.
    return table;
}

// The data of the sections the criteria and the proposal name, as the data
// file gives them.
SheetTable sectionDataTable(const SheetSource& source) {
    const TCableString& cables = *source.cables;
    const CalculationResult& r = *source.result;
    const int medium = source.inputs->mediumIndex;
    // The set drops duplicates and orders the indexes ascending. For example, drop 3, sensitivity
    // 5, rating 5 and chosen 5 give two rows, for indexes 3 and 5, in table order.
    std::set<int> used = {r.dropIndex, r.sensIndex, r.ratingIndex, r.chosenIndex};
    SheetTable table{
        {"截面 (mm²)", "R (mΩ/m)", "X (mΩ/m)", "Rphp (mΩ/m)", "Xphp (mΩ/m)", "Zphp (mΩ/m)",
         std::string("载流量 I0 (A, ") + mediumName(medium) + ")", "样本温度 θ0 (°C)"},
        {}};
    for (int i : used) {
        const CableRecord rec = cables.GetRecord(i);
        // R and X are the cable table's own texts. The protective-path values use four decimals;
        // the rating and the sample temperature use two, both for the chosen laying medium.
        table.rows.push_back({cables.SectionText(i), cables.R1Text(i), cables.X1Text(i),
                              fixed(rec.Rphp, 4), fixed(rec.Xphp, 4),
                              fixed(cables.PhpImpedance(i), 4), fixed(cables.Rating(i, medium), 2),
                              fixed(cables.SampleTemp(i, medium), 2)});
    }
    return table;
}

void addVoltageDrop(SheetSection& s, const SheetSource& source,
                    const std::vector<std::string>& report) {
    const TCableString& cables = *source.cables;
    const CalculationInputs& in = *source.inputs;
    const CalculationResult& r = *source.result;
    const int d = r.dropIndex;
    const DropScale scale = dropScale(in.phaseIndex);
    // The drop figure comes from the cable table with the result's sinφ and the numeric line
    // length; the filled formula below quotes this figure rather than evaluating its own terms.
    const std::string dropText = cables.VoltageDropText(
        d, {.phase = in.phaseIndex, .cosPhi = in.cosPhi, .sinPhi = r.sinPhi, .current = in.Ijs},
        in.lineLength);

    s.blocks.push_back(SheetSubheading{"1  按线路电压降选择：截面 S = " + cables.SectionText(d) +
                                       " mm²  " + verdictWord(r.dropOk)});
    SheetFormula f;
    f.title = "线路电压降";
    f.words = "电压降 = " + std::string(scale.symbol == "√3" ? "√3" : "2") +
              " × 计算电流 × (电阻 × cosφ + 电抗 × sinφ) × 线路长度 / (10 × 额定电压)";
    f.symbols = "ΔU% = " + scale.symbol +
                "·Ijs·(R·cosφ + X·sinφ)·L / (10·Un)，R、X 单位 mΩ/m（即 Ω/km），L 单位 m";
    // The factor is the plain number (1.732 or 2), while `symbols` uses the sign. The length
    // appears as the user typed it.
    f.filled = "ΔU% = " + scale.factor + " × " + fixed(in.Ijs, 2) + " × (" + cables.R1Text(d) +
               " × " + fixed(in.cosPhi, 2) + " + " + cables.X1Text(d) + " × " + fixed(r.sinPhi, 2) +
               ") × " + in.editLengthText + " / (10 × " + scale.voltage + ") = " + dropText + " %";
    f.outcome = "ΔU% = " + dropText + (r.dropOk ? " % ≤ " : " % > ") +
                "ΔUy% = " + in.editVoltageDropText + " %；本截面按电压降允许长度 " +
                fixed(r.sections[static_cast<std::size_t>(d)].dropLength, 1) + " m";
    f.ok = r.dropOk;
    f.clause = "GB 50217-2018 导体截面的选择";
    s.blocks.push_back(f);
    s.blocks.push_back(reportLines(report, 6, 8));
}

void addSensitivity(SheetSection& s, const SheetSource& source,
                    const std::vector<std::string>& report) {
    const TCableString& cables = *source.cables;
    const CalculationInputs& in = *source.inputs;
    const CalculationResult& r = *source.result;
    const int i = r.sensIndex;
    const std::string z = fixed(cables.PhpImpedance(i), 4);
    const std::string lengthText = fixed(in.lineLength, 1);
    // The permitted length comes from the result's per-section sensitivity data; it is not
    // recomputed here.
    const std::string permitted = fixed(r.sections[static_cast<std::size_t>(i)].sensLength, 1);

    s.blocks.push_back(SheetSubheading{"2  按断路器瞬时脱扣灵敏度选择：截面 S = " +
                                       cables.SectionText(i) + " mm²  " + verdictWord(r.sensOk)});
    SheetFormula f;
    f.title = "线路末端单相短路时断路器瞬时脱扣的灵敏度";
    f.words =
        "线路末端单相短路电流 = 相电压 / (相保阻抗 × 线路长度) ≥ 1.3 × 整定电流 × 瞬动倍数，"
        "故线路允许长度 = 相电压 / (相保阻抗 × 1.3 × 整定电流 × 瞬动倍数)";
    f.symbols =
        "Ik1 = U0 / (Zphp·L) ≥ 1.3·Ki·Idz，Lmax = U0 / (Zphp·1.3·Idz·Ki)，"
        "U0 = 220 V，Zphp 单位 mΩ/m";
    // 220000 is U0 = 220 V expressed in mV. Because Zphp is in mΩ/m, Lmax then comes out in
    // metres.
    f.filled = "Lmax = 220000 / (" + z + " × 1.3 × " + in.cmbSwitchCurrentText + " × " +
               std::to_string(in.Ki) + ") = " + permitted + " m";
    f.outcome = "Lmax = " + permitted + (r.sensOk ? " m ≥ " : " m < ") + "L = " + lengthText + " m";
    f.ok = r.sensOk;
    f.clause = "GB 50054-2011 第6.2.4条";
    s.blocks.push_back(f);
    s.blocks.push_back(reportLines(report, 10, 13));
}

void addRating(SheetSection& s, const SheetSource& source, const std::vector<std::string>& report) {
    const TCableString& cables = *source.cables;
    const CalculationInputs& in = *source.inputs;
    const CalculationResult& r = *source.result;
    const int c = r.ratingIndex;
    // ratingQ is Iz / 1.1, so multiplying by 1.1 restores Iz. For example, ratingQ 200 gives Iz
    // shown as 220.00.
    const std::string corrected = fixed(r.ratingQ * 1.1L, 2);

    s.blocks.push_back(SheetSubheading{"3  按载流量选择：截面 S = " + cables.SectionText(c) +
                                       " mm²  " + verdictWord(r.ratingOk)});
    SheetFormula f;
    f.title = "校正后载流量与断路器整定电流";
    f.words =
        "校正后载流量 = 样本载流量 × 校正系数 × 样本温度 / 环境温度；"
        "校正后载流量 / 1.1 > 断路器整定电流";
    f.symbols = "Iz = I0·K·θ0 / θa，Iz / 1.1 > Idz";
    f.filled = "Iz = " + fixed(cables.Rating(c, in.mediumIndex), 2) + " × " +
               in.editCoefficientText + " × " + fixed(cables.SampleTemp(c, in.mediumIndex), 2) +
               " / " + in.seditTemperatureText + " = " + corrected +
               " A，Iz / 1.1 = " + fixed(r.ratingQ, 2) + " A";
    // The comparison sign follows r.ratingOk: ">" when the section passes, "≤" when it does not.
    f.outcome = "Iz / 1.1 = " + fixed(r.ratingQ, 2) + (r.ratingOk ? " A > " : " A ≤ ") +
                "Idz = " + in.cmbSwitchCurrentText + " A（整定电流 In ≤ Iz，留 10% 裕度）";
    f.ok = r.ratingOk;
    f.clause = "GB 50054-2011 第6.3.3条";
    s.blocks.push_back(f);
    s.blocks.push_back(reportLines(report, 15, 19));
}

void addCoefficient(SheetSection& s, const CorrectionCoefficient& k) {
    s.blocks.push_back(SheetSubheading{"敷设校正系数的推导"});
    SheetTable table{{"表", "查取条件", "系数"}, {}};
    std::string product;
    for (const CoefficientFactor& factor : k.factors) {
        // As the calculator shows them: the grouping factor to two decimals
        // (its tables' own), the soil's ratio to four.
        const std::string shown =
            fixed(factor.value, factor.kind == CoefficientFactor::Kind::Grouping ? 2 : 4);
        table.rows.push_back({factor.table, factor.description, shown});
        // The shown values are joined by " × ", with no separator before the first.
        product += (product.empty() ? "" : " × ") + shown;
    }
    s.blocks.push_back(table);
    std::string text = "K = " + product + " = " + fixed(k.exactProduct, 4);
    // The exact product is always printed. The reduced coefficient is added only when it differs
    // from the exact one, for example an exact 0.7125 against a coefficient of 0.71.
    if (k.exactProduct != k.product)
        text += "，向下取两位小数：K = " + fixed(k.product, 2);
    s.blocks.push_back(SheetParagraph{text + "（GB/T 16895.6-2014 / IEC 60364-5-52:2009 附录B）"});
}

void addWithstand(SheetSection& s, const SheetSource& source, const SheetWithstand& w) {
    const CalculationResult& r = *source.result;
    const long double section = r.chosenRecord.section;
    // The coefficient k is looked up for the chosen section.
    const long double k = w.inputs.k.at(section);
    // The verdict is taken from withstands() on the chosen section, not from w.result.
    const bool ok = withstands(section, w.inputs);
    s.blocks.push_back(SheetSubheading{"短路热稳定校验：截面 S = " + general(section) + " mm²  " +
                                       verdictWord(ok)});
    SheetFormula f;
    f.title = "导体的短路热稳定";
    f.words = "截面 ≥ 短路电流 × √切断时间 / 热稳定系数";
    f.symbols = "S ≥ I·√t / k";
    // When the coefficient table carries a conductor/insulation kind, that kind's caption and the
    // table reference are cited; otherwise k is marked as user-given.
    const std::string kSource =
        w.inputs.k.kind()
            ? std::string(conductorInsulationCaption(*w.inputs.k.kind())) + "，IEC 60364-4-43 表43A"
            : std::string("用户给定");
    // currentKA × 1000 turns kA into A. For example, 10 kA, t = 0.1 s and k = 115 give 10000 ×
    // 0.3162 / 115 = 27.5 mm².
    f.filled = "Smin = " + general(w.inputs.currentKA * 1000) + " × √" + general(w.inputs.timeS) +
               " / " + general(k) + " = " +
               fixed(w.inputs.currentKA * 1000 * std::sqrt(w.inputs.timeS) / k, 1) +
               " mm²（k = " + general(k) + "，" + kSource + "）";
    f.outcome = "S = " + general(section) + (ok ? " mm² ≥ " : " mm² < ") + "Smin";
    f.ok = ok;
    f.clause = "GB 50054-2011 第6.2.3条";
    s.blocks.push_back(f);
}

void addCheck(SheetSection& s, const CheckTable& check) {
    s.blocks.push_back(
        SheetSubheading{check.title + (check.ok ? "  " + verdictWord(*check.ok) : std::string())});
    SheetTable table{{"项目", "数值"}, {}};
    for (const CheckRow& row : check.rows) table.rows.push_back({row.item, row.value});
    s.blocks.push_back(std::move(table));
    // The basis paragraph appears only for a check that names a clause.
    if (!check.clause.empty())
        s.blocks.push_back(SheetParagraph{"依据：" + check.clause});
}

// The criteria whose first passing section is the one proposed.
std::string governingCriteria(const CalculationResult& r) {
    std::vector<std::string> names;
    // Several criteria can share the chosen index, and each one that does is named. For example,
    // drop 3, sensitivity 5, rating 5 and chosen 5 give the sensitivity and rating names joined by
    // "、". If none matches, the text is empty.
    if (r.dropIndex == r.chosenIndex)
        names.emplace_back("线路电压降");
    if (r.sensIndex == r.chosenIndex)
        names.emplace_back("断路器瞬时脱扣灵敏度");
    if (r.ratingIndex == r.chosenIndex)
        names.emplace_back("载流量");
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : "、") + name;
    }
    return text;
}

}  // namespace

std::string chosenCableText(std::string_view typeName, long double section) {
    // The designation is used when cableDesignation yields one; otherwise the type name and the
    // section in general format are written.
    if (std::optional<std::string> designation = cableDesignation(typeName, section))
        return *designation;
    return std::string(typeName) + "，截面 " + general(section) + " mm²";
}

CalculationSheet calculationSheet(const SheetSource& source) {
    // The throw comes before any pointer is dereferenced by the table builders below.
    if (!source.cables || !source.inputs || !source.result)
        throw std::invalid_argument("a calculation sheet needs the calculation it shows");
    const CalculationResult& r = *source.result;
    // The result's stored report lines are preferred; they are rebuilt only when empty. Every
    // reportLines() range below numbers into this list.
    const std::vector<std::string> report =
        r.reportLines.empty() ? resultReportLines(*source.cables, *source.inputs, r)
                              : r.reportLines;
    // One text serves both the subtitle and the conclusion, so the two always agree.
    const std::string cable = chosenCableText(source.cableTypeName, r.chosenRecord.section);

    CalculationSheet sheet;
    sheet.title = "低压电缆截面选择计算书";
    sheet.subtitle = cable;
    sheet.titleBlock = source.titleBlock;

    // Sections are pushed in the order of the heading constants.
    SheetSection basis{kSheetBasisHeading, {basisTable(source)}};
    sheet.sections.push_back(std::move(basis));

    SheetSection inputs{kSheetInputsHeading, {inputsTable(source)}};
    inputs.blocks.push_back(reportLines(report, 3, 4));
    inputs.blocks.push_back(SheetSubheading{"所用截面的电缆数据（取自数据文件）"});
    inputs.blocks.push_back(sectionDataTable(source));
    sheet.sections.push_back(std::move(inputs));

    SheetSection working{kSheetWorkingHeading, {}};
    working.blocks.push_back(
        SheetParagraph{"逐一校验该电缆类型的每个截面；每项条件取满足该条件的最小截面，三者中的最大"
                       "者为选用截面。"});
    // The derivation precedes the three criteria because its K feeds the rating formula; the
    // withstand check and then the further checks follow, in the order given.
    if (source.coefficient)
        addCoefficient(working, *source.coefficient);
    addVoltageDrop(working, source, report);
    addSensitivity(working, source, report);
    addRating(working, source, report);
    if (source.withstand)
        addWithstand(working, source, *source.withstand);
    for (const CheckTable& check : source.checks) addCheck(working, check);
    sheet.sections.push_back(std::move(working));

    SheetSection conclusion{kSheetConclusionHeading, {}};
    // The failing branch names r.chosenRecord.section as the largest section in its text.
    if (r.allOk()) {
        conclusion.blocks.push_back(SheetParagraph{"选用电缆：" + cable});
        conclusion.blocks.push_back(
            SheetParagraph{"起决定作用的条件：" + governingCriteria(r) + "。"});
    } else {
        conclusion.blocks.push_back(SheetParagraph{
            "该电缆类型中没有满足全部条件的截面（最大截面 " + general(r.chosenRecord.section) +
            " mm² 仍不满足），应另选电缆类型或改变敷设条件。"});
    }
    conclusion.blocks.push_back(reportLines(report, 1, 2));
    sheet.sections.push_back(std::move(conclusion));

    SheetSection chart{kSheetChartHeading, {}};
    // Only the caption is stored; the painter draws the chart itself from the chart data.
    chart.blocks.push_back(SheetChart{
        "蓝色/红色柱：按电压降的允许长度满足/不满足；浅灰/深灰柱：按灵敏度的允许长度满足/不满足；"
        "折线：校正后载流量（A，右轴向下增大）；绿色线：线路长度、计算电流与整定电流。"});
    sheet.sections.push_back(std::move(chart));
    return sheet;
}

}  // namespace kelvane
