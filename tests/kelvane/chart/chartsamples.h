// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real calculations for the chart's window tests, pictures and benchmark: the
// selection engine run on a cable table, with the window's design inputs.

#include <filesystem>
#include <string>

#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/startinputs.h"

namespace kelvane::chart::samples {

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
