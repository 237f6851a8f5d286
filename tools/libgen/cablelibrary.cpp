// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablelibrary.h"

#include <cmath>

#include "cableelectrics.h"
#include "cablefile/cablefilewriter.h"
#include "cablegeometry.h"
#include "common/numberformat.h"
#include "common/numbertext.h"
#include "csvtable.h"

namespace libgen {

namespace {

// How each field is rounded: a number of decimals, kFloor for whole units
// rounded down (a rating is never rounded up), kKeep for figures taken as given.
constexpr int kKeep = -1;
constexpr int kFloor = -2;
constexpr std::array<int, 14> kRounding = {kKeep, 1, 0,     kFloor, kFloor, 4,     4,
                                           4,     4, kKeep, kKeep,  kKeep,  kKeep, kKeep};

std::string numberText(long double value, int rounding) {
    if (rounding == kFloor) {
        // The margin keeps a product such as 196 x 1.25 = 245 from dropping to 244.
        value = std::floor(value + 1e-9L);
    } else if (rounding >= 0) {
        value = common::parseNumberToken<long double>(common::formatFixed(value, rounding));
    }
    return common::formatGeneral(value);
}

}  // namespace

std::vector<CableRow> deriveCableType(const Facts& facts, const CableTypeSpec& type) {
    const CableGeometry geometry(facts);
    const CableElectrics electrics(facts, geometry);
    const Constants& c = facts.constants;
    std::vector<CableRow> rows;
    for (const SectionFacts& s : facts.sections) {
        if (s.section < type.from || s.section > type.to)
            continue;
        const long double S = s.section;
        rows.push_back({S, geometry.overallDiameter(type, S), geometry.weight(type, S),
                        electrics.ratingAir(type, S), electrics.ratingSoil(type, S),
                        electrics.phaseResistance(type, S), electrics.phaseReactance(type, S),
                        electrics.loopResistance(type, S), electrics.loopReactance(type, S),
                        c.sampleAirTemp, c.sampleSoilTemp, c.sampleDepth, c.sampleThermalRes,
                        electrics.operatingTemperature(type.insulation)});
    }
    if (rows.empty())
        throw TableError("types.csv: no standard section in the range of " + type.name());
    return rows;
}

std::string formatCableRows(const std::vector<CableRow>& rows) {
    std::vector<cablefile::TextRow> texts;
    for (const CableRow& row : rows) {
        cablefile::TextRow text;
        for (std::size_t i = 0; i < row.size(); ++i) text[i] = numberText(row[i], kRounding[i]);
        texts.push_back(std::move(text));
    }
    return cablefile::formatCableFile(texts);
}

std::vector<GeneratedFile> generateLibrary(const Facts& facts) {
    std::vector<GeneratedFile> files;
    for (const CableTypeSpec& type : facts.types)
        files.push_back({type.name() + ".txt", formatCableRows(deriveCableType(facts, type))});
    return files;
}

}  // namespace libgen
