#include "kelvane/cli/calcoutput.h"

#include <cmath>

#include "common/gbk.h"
#include "common/numberformat.h"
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
            {"section", c.cables.GetRecord(index).section},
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

std::string flag(bool b) {
    return b ? "true" : "false";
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
    const JsonValue doc = JsonValue::Object{
        {"cableFile", common::fileNameText(c.cableFile.native())},  // JSON holds text only
        {"inputs", inputsJson(c.circuit)},
        {"Ijs", c.circuit.inputs.Ijs},
        {"sinPhi", r.sinPhi},
        {"sections", sectionsJson(c)},
        {"drop", choiceJson(c.cables, r.dropIndex, r.dropOk)},
        {"sens", choiceJson(c.cables, r.sensIndex, r.sensOk)},
        {"rating", choiceJson(c.cables, r.ratingIndex, r.ratingOk)},
        {"chosen",
         JsonValue::Object{{"index", r.chosenIndex}, {"section", r.chosenRecord.section}}},
        {"allOk", r.allOk()},
        {"report", report},
    };
    return doc.dump() + "\n";
}

std::vector<std::string> batchHeader() {
    return {"id",     "Ijs",           "breaker",  "dropSection",   "dropOk", "sensSection",
            "sensOk", "ratingSection", "ratingOk", "chosenSection", "allOk"};
}

std::vector<std::string> batchRow(const std::string& id, const ComputedCircuit& c) {
    const CalculationResult& r = c.result;
    return {id,
            kelvane::loadCurrentText(c.circuit.inputs.Ijs),
            c.circuit.inputs.cmbSwitchCurrentText,
            c.cables.SectionText(r.dropIndex),
            flag(r.dropOk),
            c.cables.SectionText(r.sensIndex),
            flag(r.sensOk),
            c.cables.SectionText(r.ratingIndex),
            flag(r.ratingOk),
            c.cables.SectionText(r.chosenIndex),
            flag(r.allOk())};
}

}  // namespace kelvanecalc
