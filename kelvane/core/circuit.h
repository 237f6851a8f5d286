// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit a cable is sized for, as one value: its numbers and list indexes
// (Circuit) and the texts its report quotes (CircuitTexts). The main window keeps
// its design-input fields in a Circuit and kelvane-calc resolves its options into
// one; both build the quoted texts with circuitTexts(). Kelvane's start values
// are in startinputs.h.
//
// A new input takes a member here (and a start value in startinputs.h), one line
// in the window that keeps it and one kelvane-calc option that sets it; the
// "Where a change goes" table of docs/architecture.md lists every place.

#include <string>

namespace kelvane {

struct Circuit {
    // The design inputs the main window keeps as fields, equal to its boxes at
    // every change (the last valid value while a box holds no number).
    long double Pjs = 0;          // calculated load power, kW
    long double Ijs = 0;          // calculated load current, A
    long double cosPhi = 0;       // power factor, 0.05 ... 1
    long double Idz = 0;          // breaker setting current, A
    long double JZ = 0;           // laying correction coefficient
    long double lineLength = 0;   // m
    long double voltageDrop = 0;  // permitted voltage drop, percent
    int Ki = 0;                   // instantaneous-trip multiple of the breaker

    // Not kept as fields by the window: it reads these from their controls
    // when a calculation starts.
    int phaseIndex = 0;          // cmbPhase item: 0 three-phase 380 V, 1 ... 3 single-phase
                                 // 220 V (A, B, C), 4 ... 6 single-phase 380 V (AB, BC, AC)
    int mediumIndex = 0;         // cmbPosition item: 0 soil, 1 air
    int ambientTemperature = 0;  // seditTemperature value, °C
};

// What the report quotes, exactly as the user sees it. The texts of the boxes
// come as they stand (typed into the window, given to kelvane-calc); the load
// current's caption and the phase's item text follow from the circuit.
struct CircuitTexts {
    std::string userName{};              // first line of the report, may be empty
    std::string editPjsText{};           // load power, kW
    std::string cmbSwitchCurrentText{};  // breaker setting current, A; criterion 2
                                         // converts it (it names the same value as Idz)
    std::string editVoltageDropText{};   // permitted voltage drop, percent
    std::string editLengthText{};        // line length, m
    std::string seditTemperatureText{};  // ambient temperature, °C
    std::string editCoefficientText{};   // laying correction coefficient

    // Filled in by circuitTexts().
    std::string labCurrentCaption{};  // the load current as shown: "108.53A"
    std::string cmbPhaseText{};       // "三相", "A相", ...
};

// The load current in A as the window shows it: fixed with two decimals ("108.53").
std::string loadCurrentText(long double Ijs);

// The same followed by "A", as the window shows it beside "计算电流:" ("108.53A").
std::string loadCurrentCaption(long double Ijs);

// `boxes` (the texts of the boxes and the user name) with the texts that follow
// from `circuit`: the load current's caption and the phase's item text (empty
// for a phase index outside 0 ... 6).
CircuitTexts circuitTexts(const Circuit& circuit, CircuitTexts boxes);

}  // namespace kelvane
