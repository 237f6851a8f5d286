// SPDX-License-Identifier: GPL-3.0-or-later
#include "facts.h"

#include <algorithm>
#include <utility>

#include "common/numberformat.h"
#include "csvtable.h"
#include "kelvane/core/protectiveconductor.h"

namespace libgen {

namespace {

std::vector<SectionFacts> readSections(const CsvTable& t) {
    std::vector<SectionFacts> out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        SectionFacts s;
        s.section = t.number(r, "section");
        s.r20Cu = t.optionalNumber(r, "r20_cu");
        s.r20Al = t.optionalNumber(r, "r20_al");
        s.xMulticore = t.optionalNumber(r, "x_multicore");
        s.tXlpe = t.number(r, "t_xlpe");
        s.tPvc = t.number(r, "t_pvc");
        s.ratingE = t.optionalNumber(r, "i_pvc_cu_e");
        s.ratingF = t.optionalNumber(r, "i_pvc_cu_f");
        if (!out.empty() && s.section <= out.back().section)
            throw TableError(t.name() + ": sections must ascend (" +
                             common::formatGeneral(s.section) + ")");
        out.push_back(s);
    }
    return out;
}

std::vector<DimensionAnchor> readAnchors(const CsvTable& t) {
    std::vector<DimensionAnchor> out;
    for (std::size_t r = 0; r < t.rowCount(); ++r)
        out.push_back({t.number(r, "section"), t.number(r, "diameter"), t.number(r, "weight")});
    if (out.size() < 2)
        throw TableError(t.name() + ": at least two anchors are needed for a fit");
    return out;
}

Constants readConstants(const CsvTable& t) {
    std::map<std::string, long double> values;
    for (std::size_t r = 0; r < t.rowCount(); ++r) values[t.text(r, "name")] = t.number(r, "value");
    auto get = [&](const char* name) {
        const auto it = values.find(name);
        if (it == values.end())
            throw TableError(t.name() + ": no constant " + name);
        return it->second;
    };
    Constants c;
    c.alphaCu = get("alpha_cu");
    c.alphaAl = get("alpha_al");
    c.thetaPvc = get("theta_pvc");
    c.thetaXlpe = get("theta_xlpe");
    c.frequency = get("frequency");
    c.reactanceK = get("reactance_k");
    c.reactanceFactor = get("reactance_factor");
    c.conductorSSmall = get("conductor_s_small");
    c.conductorDSmall = get("conductor_d_small");
    c.conductorSLarge = get("conductor_s_large");
    c.conductorDLarge = get("conductor_d_large");
    c.densityCu = get("density_cu");
    c.densityAl = get("density_al");
    c.xlpeRatingRatio = get("xlpe_rating_ratio");
    c.soilRatio16 = get("soil_ratio_16");
    c.soilRatioPerDecade = get("soil_ratio_per_decade");
    c.armourDSmall = get("armour_d_small");
    c.armourDLarge = get("armour_d_large");
    c.armourDdSmall = get("armour_dd_small");
    c.armourDdLarge = get("armour_dd_large");
    c.armourDwSmall = get("armour_dw_small");
    c.armourDwLarge = get("armour_dw_large");
    c.sampleAirTemp = get("sample_air_temp");
    c.sampleSoilTemp = get("sample_soil_temp");
    c.sampleDepth = get("sample_depth");
    c.sampleThermalRes = get("sample_thermal_res");
    return c;
}

std::vector<CableTypeSpec> readTypes(const CsvTable& t) {
    std::vector<CableTypeSpec> out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        CableTypeSpec s;
        s.model = t.text(r, "model");
        const std::string& metal = t.text(r, "metal");
        const std::string& insulation = t.text(r, "insulation");
        if (metal != "cu" && metal != "al")
            throw TableError(t.name() + ": metal \"" + metal + "\" is neither cu nor al");
        if (insulation != "pvc" && insulation != "xlpe")
            throw TableError(t.name() + ": insulation \"" + insulation +
                             "\" is neither pvc nor xlpe");
        s.metal = metal == "cu" ? Metal::Copper : Metal::Aluminium;
        s.insulation = insulation == "pvc" ? Insulation::Pvc : Insulation::Xlpe;
        s.cores = parseCoreLayout(t.text(r, "cores"));
        s.armoured = t.number(r, "armoured") != 0;
        s.from = t.number(r, "from");
        s.to = t.number(r, "to");
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

std::string CableTypeSpec::name() const {
    const std::string cores = this->cores.text == "1" ? "单" : this->cores.text;
    return model + "-0.6／1kV " + cores + "芯" + (metal == Metal::Copper ? "铜" : "铝") + "电缆";
}

const SectionFacts& Facts::at(long double section) const {
    const auto it = std::find_if(sections.begin(), sections.end(),
                                 [&](const SectionFacts& s) { return s.section == section; });
    if (it == sections.end())
        throw TableError("sections.csv: no section " + common::formatGeneral(section));
    return *it;
}

CoreLayout parseCoreLayout(const std::string& text) {
    static const std::pair<const char*, CoreLayout> known[] = {
        {"1", {1, 0, "1"}},     {"3", {3, 0, "3"}},     {"4", {4, 0, "4"}},     {"5", {5, 0, "5"}},
        {"3+1", {3, 1, "3+1"}}, {"3+2", {3, 2, "3+2"}}, {"4+1", {4, 1, "4+1"}},
    };
    for (const auto& [key, layout] : known) {
        if (text == key)
            return layout;
    }
    throw TableError("types.csv: unknown core layout \"" + text + "\"");
}

Facts loadFacts(const std::filesystem::path& tablesDir) {
    Facts facts;
    facts.sections = readSections(CsvTable::read(tablesDir / "sections.csv"));
    facts.anchors = readAnchors(CsvTable::read(tablesDir / "anchors.csv"));
    // The pairing has one home, shared with Kelvane's protective conductor check.
    for (const kelvane::ReducedCorePair& p : kelvane::reducedCorePairs())
        facts.reducedCore[p.phase] = p.reduced;
    facts.constants = readConstants(CsvTable::read(tablesDir / "constants.csv"));
    facts.types = readTypes(CsvTable::read(tablesDir / "types.csv"));
    return facts;
}

}  // namespace libgen
