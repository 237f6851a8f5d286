#include "kelvane/cli/calcoutput.h"

#include <cmath>
#include <limits>

#include "common/gbk.h"
#include "common/numberformat.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/jsonvalue.h"

namespace kelvanecalc {
namespace {

using kelvane::CalculationResult;
using kelvane::colors::clBlue;
using kelvane::colors::clSilver;
using kelvane::colors::clWhite;

JsonValue::Object inputsJson(const ResolvedCircuit& c) {
    const kelvane::CalculationInputs& in = c.inputs;
    return {
        {"power", in.Pjs},
        {"cos", in.cosPhi},
        {"phase", in.phaseIndex},
        {"phaseText", in.cmbPhaseText},
        {"breaker", in.Idz},
        {"breakerAutomatic", c.automaticBreaker},
        {"ki", in.Ki},
        {"length", in.lineLength},
        {"drop", in.voltageDrop},
        {"medium", in.mediumIndex > 0 ? "air" : "soil"},
        {"temp", in.ambientTemperature},
        {"coef", in.JZ},
        {"user", in.userName},
    };
}

JsonValue::Array sectionsJson(const ComputedCircuit& c) {
    JsonValue::Array sections;
    const auto& points1 = c.chart.series1.points;
    const auto& points2 = c.chart.series2.points;
    const auto& points3 = c.chart.series3.points;
    for (std::size_t i = 0; i < c.result.sections.size(); ++i) {
        const kelvane::SectionValues& v = c.result.sections[i];
        const int index = static_cast<int>(i);
        sections.emplace_back(JsonValue::Object{
            {"index", index},
            {"section", c.table.cables.GetRecord(index).section},
            {"dropLength", v.dropLength},
            {"dropOk", points1[i].color == clBlue},
            {"sensLength", v.sensLength},
            {"sensOk", points2[i].color == clSilver},
            {"correctedRating", v.correctedRating},
            {"ratingAmps", points3[i].value},
            {"ratingAmpsOk", points3[i].color == clWhite},
            {"q", v.q},
            {"ratingOk", v.q > c.circuit.inputs.Idz},
        });
    }
    return sections;
}

JsonValue choiceJson(const kelvane::TCableString& cables, int index, bool ok) {
    return JsonValue::Object{
        {"index", index}, {"section", cables.GetRecord(index).section}, {"ok", ok}};
}

std::string_view flag(bool b) {
    return b ? "true" : "false";
}

// A number of a result row: empty when it is beyond what spreadsheets hold.
std::string numberField(long double value, const std::string& text) {
    return std::fabs(value) <= std::numeric_limits<double>::max() ? text : std::string();
}

JsonValue tableError(const CableTable& table) {
    if (table.reading.complete())
        return {};
    return std::string(table.reading.stop->what());
}

}  // namespace

std::string reportText(const CalculationResult& result) {
    std::string out;
    for (const std::string& line : result.reportLines) out += line + "\n";
    return out;
}

std::string recordsText(const kelvane::TCableString& cables) {
    std::string out;
    for (int i = 0; i < cables.Count(); ++i) {
        const auto fields = cables.GetRecord(i).fields();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k > 0)
                out += ' ';
            out += common::formatGeneral(fields[k]);
        }
        out += '\n';
    }
    return out;
}

std::string jsonText(const ComputedCircuit& c) {
    const CalculationResult& r = c.result;
    JsonValue::Array report;
    for (const std::string& line : r.reportLines) report.emplace_back(line);
    const kelvane::TCableString& cables = c.table.cables;
    const JsonValue doc = JsonValue::Object{
        {"cableFile", common::fileNameText(c.cableFile.native())},  // JSON holds text only
        {"tableComplete", c.table.reading.complete()},
        {"recordsRead", cables.Count()},
        {"tableError", tableError(c.table)},
        {"inputs", inputsJson(c.circuit)},
        {"Ijs", c.circuit.inputs.Ijs},
        {"sinPhi", r.sinPhi},
        {"sections", sectionsJson(c)},
        {"drop", choiceJson(cables, r.dropIndex, r.dropOk)},
        {"sens", choiceJson(cables, r.sensIndex, r.sensOk)},
        {"rating", choiceJson(cables, r.ratingIndex, r.ratingOk)},
        {"chosen",
         JsonValue::Object{{"index", r.chosenIndex}, {"section", r.chosenRecord.section}}},
        {"governing", governingText(r)},
        {"allOk", r.allOk()},
        {"report", report},
    };
    return doc.dump() + "\n";
}

std::string governingText(const kelvane::Selection& r) {
    std::string text;
    const auto add = [&](int index, std::string_view name) {
        if (index != r.chosenIndex)
            return;
        if (!text.empty())
            text += '+';
        text += name;
    };
    add(r.dropIndex, "drop");
    add(r.sensIndex, "sensitivity");
    add(r.ratingIndex, "rating");
    return text;
}

void appendBatchHeader(std::string& out) {
    out +=
        "id,Ijs,breaker,dropSection,dropOk,sensSection,sensOk,ratingSection,ratingOk,"
        "chosenSection,allOk,governing\n";
}

void appendBatchRow(std::string& out, std::string_view id, const ResolvedCircuit& circuit,
                    const CableTable& table, const kelvane::Selection& r) {
    const kelvane::CalculationInputs& in = circuit.inputs;
    const auto section = [&](int index) -> const std::string& {
        return table.sectionTexts[static_cast<std::size_t>(index)];
    };
    const auto field = [&out](std::string_view text) {
        out += ',';
        out += text;
    };
    out += csvTextField(id);
    // The caption "108.53A" holds the current as the row writes it.
    const std::string_view caption = in.labCurrentCaption;
    field(numberField(in.Ijs, std::string(caption.substr(0, caption.size() - 1))));
    field(csvField(in.cmbSwitchCurrentText));
    field(section(r.dropIndex));
    field(flag(r.dropOk));
    field(section(r.sensIndex));
    field(flag(r.sensOk));
    field(section(r.ratingIndex));
    field(flag(r.ratingOk));
    field(section(r.chosenIndex));
    field(flag(r.allOk()));
    field(governingText(r));
    out += '\n';
}

}  // namespace kelvanecalc
