#include "kelvane/core/sectiontable.h"

#include <stdexcept>
#include <string_view>

#include "common/numberformat.h"

namespace kelvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

const std::vector<std::string> kHeader = {
    "电缆类型",           "计算功率(kW)",    "功率因数",     "相位",          "计算电流(A)",
    "整定电流(A)",        "瞬动倍数",        "线路长度(米)", "允许电压降(%)", "敷设介质",
    "环境温度(°C)",       "校正系数",        "截面(平方)",   "推荐截面",      "电压降允许长度(米)",
    "灵敏度允许长度(米)", "校正后载流量(A)", "满足电压降",   "满足灵敏度",    "满足载流量"};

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

// As the report writes them: lengths with one decimal (line 12), the
// corrected rating with two (line 17).
std::string fixed(long double value, int decimals) {
    return common::formatFixedOrScientific(value, decimals);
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
    std::string out(kByteOrderMark);
    appendLine(out, kHeader);
    const std::vector<std::string> circuit = {cableType,
                                              in.editPjsText,
                                              fixed(in.cosPhi, 2),
                                              in.cmbPhaseText,
                                              loadCurrentText(in.Ijs),
                                              in.cmbSwitchCurrentText,
                                              std::to_string(in.Ki),
                                              in.editLengthText,
                                              in.editVoltageDropText,
                                              in.mediumIndex > 0 ? "空气" : "土壤",
                                              in.seditTemperatureText,
                                              in.editCoefficientText};
    for (const SectionRow& row : rows) {
        std::vector<std::string> fields = circuit;
        fields.insert(fields.end(), {row.section, flag(row.proposed), fixed(row.dropLength, 1),
                                     fixed(row.sensLength, 1), fixed(row.correctedRating, 2),
                                     flag(row.dropOk), flag(row.sensOk), flag(row.ratingOk)});
        appendLine(out, fields);
    }
    return out;
}

}  // namespace kelvane
