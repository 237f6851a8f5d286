#include "kelvane/core/sectiontable.h"

#include <stdexcept>
#include <string_view>

#include "common/numberformat.h"

namespace kelvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

const std::vector<std::string> kHeader = {
    "截面(平方)", "电压降允许长度(米)", "灵敏度允许长度(米)", "校正后载流量(A)",
    "满足电压降", "满足灵敏度",         "满足载流量"};

// A field as written: quoted when it holds a separator, a quote or a line break.
std::string field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string number(double value) {
    return common::formatGeneral(static_cast<long double>(value));
}

std::string flag(bool ok) {
    return ok ? "1" : "0";
}

void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += field(fields[i]);
    }
    out += kLineEnd;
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
    std::string out(kByteOrderMark);
    appendLine(out, kHeader);
    for (const SectionRow& row : rows) {
        appendLine(out,
                   {row.section, number(row.dropLength), number(row.sensLength), number(row.rating),
                    flag(row.dropOk), flag(row.sensOk), flag(row.ratingOk)});
    }
    return out;
}

}  // namespace kelvane
