// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kelvane's start values, defined once: what the main window's controls show
// when it opens, what kelvane-calc takes for an option that is not given, and
// what the help dialog's sample chart, the chart's pictures and the tests
// calculate.

#include <string_view>

#include "kelvane/core/selectionengine.h"

namespace kelvane {

// The main window's controls when it has opened, by their names.
struct StartValues {
    std::string_view editPjs = "50";            // load power, kW
    int seditCOS = 70;                          // power factor in hundredths
    int cmbPhase = 0;                           // three-phase 380 V
    int cmbSwitchCurrent = 14;                  // "125" A: the automatic setting for that load
    int Ki = 10;                                // instantaneous-trip multiple of the breaker
    std::string_view editVoltageDrop = "4.00";  // permitted voltage drop, percent
    std::string_view editLength = "100";        // line length, m
    int cmbPosition = 0;                        // soil
    int seditTemperature = 25;                  // ambient temperature, °C
    std::string_view editCoefficient = "0.70";  // laying correction coefficient
};
inline constexpr StartValues kStart{};

// What the power factor and temperature controls accept, and kelvane-calc
// with them: the same range and steps in the window and on the command line.
struct InputLimits {
    int cosMinPercent = 5;  // power factor 0.05 ... 1 in steps of 0.05
    int cosMaxPercent = 100;
    int cosStepPercent = 5;
    int temperatureMin = -20;  // ambient temperature, whole °C
    int temperatureMax = 100;
    int temperatureStep = 5;  // the spin box's arrows
};
inline constexpr InputLimits kLimits{};
static_assert(kLimits.cosMinPercent <= kStart.seditCOS &&
              kStart.seditCOS <= kLimits.cosMaxPercent &&
              kStart.seditCOS % kLimits.cosStepPercent == 0);
static_assert(kLimits.temperatureMin <= kStart.seditTemperature &&
              kStart.seditTemperature <= kLimits.temperatureMax);

// The start values as a calculation takes them: the circuit the window
// computes from its controls (50 kW, cos φ 0.7, three-phase, about 108.53 A,
// breaker 125 A with multiple 10, 0.7, 100 m, 4 %, soil, 25 °C) and the texts
// its report quotes.
CalculationInputs startInputs();

// The same for a line of `lineLength` m, quoted in the general number format.
CalculationInputs startInputs(long double lineLength);

}  // namespace kelvane
