#pragma once
// Real calculations for the chart's window tests, pictures and benchmark: the
// selection engine run on a cable table, with the window's design inputs.

#include <filesystem>
#include <string>

#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane::chart::samples {

// The start inputs of the main window (50 kW, power factor 0.7, three-phase,
// 125 A breaker, multiple 10, 4 %, soil, 25 °C, coefficient 0.7) with the given
// line length.
CalculationInputs startInputs(long double lineLength = 100);

// The levels the window's hooks draw for these inputs.
Levels levelsOf(const CalculationInputs& in);

// A cable table of `n` copper sections from 1 to 1000 mm², growing evenly on a
// log scale, with resistances, reactances and ratings of the size a real
// four-core cable of that section has. For crowded charts and timing.
void fillSyntheticTable(TCableString& table, int n);

// The sample library's folder, from the source tree.
std::filesystem::path sampleLibrary();

// Runs the engine and returns the chart it filled.
ChartData calculateChart(const TCableString& table, const CalculationInputs& in);

}  // namespace kelvane::chart::samples
