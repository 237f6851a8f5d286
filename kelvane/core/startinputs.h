#pragma once
// The main window's start values (50 kW, cos φ 0.70, three-phase, breaker 125 A
// with trip multiple 10, 4.00 %, soil, 25 °C, coefficient 0.70) as engine inputs,
// for a given line length: what the help dialog's sample chart and the chart's
// pictures and benchmarks calculate.

#include "kelvane/core/selectionengine.h"

namespace kelvane {

CalculationInputs startInputs(long double lineLength = 100);

}  // namespace kelvane
