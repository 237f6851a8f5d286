// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sectiontable.h"

#include <stdexcept>

#include "common/csvwriter.h"
#include "common/numberformat.h"

namespace kelvane {
namespace {

const std::vector<std::string> kHeader = {
    "电缆类型",           "计算功率(kW)",    "功率因数",     "相位",          "计算电流(A)",
    "整定电流(A)",        "瞬动倍数",        "线路长度(米)", "允许电压降(%)", "敷设介质",
    "环境温度(°C)",       "校正系数",        "截面(平方)",   "推荐截面",      "电压降允许长度(米)",
    "灵敏度允许长度(米)", "校正后载流量(A)", "满足电压降",   "满足灵敏度",    "满足载流量"};

// As the report writes them: lengths with one decimal (line 12), the
// corrected rating with two (line 17).
std::string fixed(long double value, int decimals) {
    return common::formatFixedOrScientific(value, decimals);
}

std::string flag(bool ok) {
    return ok ? "1" : "0";
}

}  // namespace

std::vector<SectionRow> sectionRows(const ChartData& chart, const CalculationResult& result,
                                    long double Idz) {
    const std::size_t n = chart.series1.points.size();
    if (chart.series2.points.size() != n || chart.series3.points.size() != n ||
        result.sections.size() != n) {
        throw std::invalid_argument("the chart and the result are of different calculations");
    }
    std::vector<SectionRow> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ChartPoint& drop = chart.series1.points[i];
        const ChartPoint& sens = chart.series2.points[i];
        const SectionValues& v = result.sections[i];
        rows.push_back({.section = drop.label,
                        .dropLength = v.dropLength,
                        .sensLength = v.sensLength,
                        .correctedRating = v.q * 1.1L,
                        .dropOk = drop.color == colors::clBlue,
                        .sensOk = sens.color == colors::clSilver,
                        .ratingOk = v.q > Idz,
                        .proposed = static_cast<int>(i) == result.chosenIndex});
    }
    return rows;
}

std::string sectionTableCsv(const std::string& cableType, const CalculationInputs& in,
                            const std::vector<SectionRow>& rows) {
    common::CsvWriter csv;
    for (const std::string& name : kHeader) csv.text(name);
    csv.endRow();
    const auto circuit = [&] {
        csv.text(cableType)
            .text(in.editPjsText)
            .value(fixed(in.cosPhi, 2))
            .text(in.cmbPhaseText)
            .value(loadCurrentText(in.Ijs))
            .text(in.cmbSwitchCurrentText)
            .value(std::to_string(in.Ki))
            .text(in.editLengthText)
            .text(in.editVoltageDropText)
            .text(in.mediumIndex > 0 ? "空气" : "土壤")
            .text(in.seditTemperatureText)
            .text(in.editCoefficientText);
    };
    for (const SectionRow& row : rows) {
        circuit();
        csv.text(row.section)
            .value(flag(row.proposed))
            .value(fixed(row.dropLength, 1))
            .value(fixed(row.sensLength, 1))
            .value(fixed(row.correctedRating, 2))
            .value(flag(row.dropOk))
            .value(flag(row.sensOk))
            .value(flag(row.ratingOk))
            .endRow();
    }
    return csv.bytes();
}

}  // namespace kelvane
