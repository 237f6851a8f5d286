#include "kelvane/core/sectiontable.h"

#include <stdexcept>

#include "common/csvwriter.h"
#include "common/numberformat.h"

namespace kelvane {
namespace {

const std::vector<std::string> kHeader = {
    "截面(平方)", "电压降允许长度(米)", "灵敏度允许长度(米)", "校正后载流量(A)",
    "满足电压降", "满足灵敏度",         "满足载流量"};

std::string number(double value) {
    return common::formatGeneral(static_cast<long double>(value));
}

std::string flag(bool ok) {
    return ok ? "1" : "0";
}

}  // namespace

std::vector<bool> ratingPasses(const CalculationResult& result, long double Idz) {
    std::vector<bool> passes;
    passes.reserve(result.sections.size());
    for (const SectionValues& v : result.sections) {
        passes.push_back(v.q > Idz);
    }
    return passes;
}

std::vector<SectionRow> sectionRows(const ChartData& chart, const std::vector<bool>& ratingPasses) {
    const std::size_t n = chart.series1.points.size();
    if (chart.series2.points.size() != n || chart.series3.points.size() != n ||
        ratingPasses.size() != n) {
        throw std::invalid_argument("the chart and the rating tests are of different calculations");
    }
    std::vector<SectionRow> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ChartPoint& drop = chart.series1.points[i];
        const ChartPoint& sens = chart.series2.points[i];
        rows.push_back({.section = drop.label,
                        .dropLength = drop.value,
                        .sensLength = sens.value,
                        .rating = chart.series3.points[i].value,
                        .dropOk = drop.color == colors::clBlue,
                        .sensOk = sens.color == colors::clSilver,
                        .ratingOk = ratingPasses[i]});
    }
    return rows;
}

std::string sectionTableCsv(const std::vector<SectionRow>& rows) {
    common::CsvWriter csv;
    for (const std::string& name : kHeader) csv.text(name);
    csv.endRow();
    for (const SectionRow& row : rows) {
        csv.text(row.section)
            .value(number(row.dropLength))
            .value(number(row.sensLength))
            .value(number(row.rating))
            .value(flag(row.dropOk))
            .value(flag(row.sensOk))
            .value(flag(row.ratingOk))
            .endRow();
    }
    return csv.bytes();
}

}  // namespace kelvane
