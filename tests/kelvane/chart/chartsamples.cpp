// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartsamples.h"

#include <algorithm>
#include <cmath>

#include "kelvane/core/cablerecord.h"
#include "kelvane/core/startinputs.h"

namespace kelvane::chart::samples {

Levels levelsOf(const CalculationInputs& in) {
    // The braces follow the field order of Levels.
    return {in.lineLength, in.Ijs, in.Idz, in.voltageDrop};
}

void fillSyntheticTable(TCableString& table, int n) {
    table.Clear();
    double previous = 0;
    for (int k = 0; k < n; ++k) {
        // The section is s = 1000^(k/(n−1)), so it runs from 1 at k = 0 to 1000 at k = n − 1. With
        // n = 1 the single section is 16, because dividing by n − 1 would divide by zero. If n ≤ 0
        // the table is left empty.
        const double s = n > 1 ? std::pow(1000.0, static_cast<double>(k) / (n - 1)) : 16;
        // Quarters below 10 mm², whole numbers above (exact in binary, so the
        // section texts stay short), each larger than the one before.
        const double step = s < 10 ? 0.25 : 1;
        // The section is rounded to the step but raised to at least previous + step. For n = 1000,
        // k = 1 gives s ≈ 1.0069, which rounds to 1.0 and is raised to 1.25.
        previous = std::max(std::round(s / step) * step, previous + step);
        const auto section = static_cast<float>(previous);
        CableRecord r;
        r.section = section;
        r.outerDiameter = static_cast<float>(9 + 1.9 * std::sqrt(section));
        r.weight = static_cast<float>(120 + 40 * section);
        r.ratingAir = static_cast<float>(std::round(13.5 * std::pow(section, 0.62)));
        r.ratingSoil = static_cast<float>(std::round(15.5 * std::pow(section, 0.6)));
        r.R1 = static_cast<float>(23.1 / section);  // copper at its operating temperature
        r.X1 = static_cast<float>(0.072 + 0.04 / std::sqrt(section));
        // The phase-to-protective loop values are twice the phase values.
        r.Rphp = 2 * r.R1;
        r.Xphp = 2 * r.X1;
        r.sampleAirTemp = 30;
        r.sampleSoilTemp = 25;
        r.sampleDepth = 0.7f;
        r.sampleThermalRes = 1.2f;
        r.maxTemp = 90;
        table.AddRecord(r);
    }
}

std::filesystem::path sampleLibrary() {
    // The path is built from the KELVANE_SOURCE_DIR macro.
    return std::filesystem::path(KELVANE_SOURCE_DIR) / "LIB";
}

ChartData calculateChart(const TCableString& table, const CalculationInputs& in) {
    // Starting from a default ChartData means nothing from an earlier calculation reaches the
    // returned chart.
    ChartData chart;
    calculate(table, in, chart);
    return chart;
}

}  // namespace kelvane::chart::samples
