// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/startinputs.h"

#include <string>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/core/loadcurrent.h"

namespace kelvane {
namespace {

// Reads one of the fixed start texts as a long double with the shared token parser.
long double numberOf(std::string_view text) {
    return common::parseNumberToken<long double>(text);
}

}  // namespace

// Fields are filled in dependency order: power, cos φ and phase before the load current computed
// from them. The report texts are built from the same strings the numbers were parsed from, so
// figures and quoted texts agree.
CalculationInputs startInputs() {
    Circuit c;
    c.Pjs = numberOf(kStart.editPjs);
    // seditCOS is in hundredths: 70 becomes 0.70.
    c.cosPhi = kStart.seditCOS / 100.0L;
    c.phaseIndex = kStart.cmbPhase;
    // When calcLoadCurrent gives no value, the load current is 0 A.
    c.Ijs =
        calcLoadCurrent({.Pjs = c.Pjs, .cosPhi = c.cosPhi, .phaseIndex = c.phaseIndex}).value_or(0);
    // Idz and its quoted text come from the one breaker item at the start index.
    const std::string_view breaker =
        kSwitchCurrentItems[static_cast<std::size_t>(kStart.cmbSwitchCurrent)];
    c.Idz = numberOf(breaker);
    c.Ki = kStart.Ki;
    c.JZ = numberOf(kStart.editCoefficient);
    c.lineLength = numberOf(kStart.editLength);
    c.voltageDrop = numberOf(kStart.editVoltageDrop);
    c.mediumIndex = kStart.cmbPosition;
    c.ambientTemperature = kStart.seditTemperature;
    const CircuitTexts texts =
        circuitTexts(c, {.editPjsText = std::string(kStart.editPjs),
                         .cmbSwitchCurrentText = std::string(breaker),
                         .editVoltageDropText = std::string(kStart.editVoltageDrop),
                         .editLengthText = std::string(kStart.editLength),
                         .seditTemperatureText = std::to_string(kStart.seditTemperature),
                         .editCoefficientText = std::string(kStart.editCoefficient)});
    return {c, texts};
}

// Only the length and its text change; the text is formatted from the number so the two stay in
// step.
CalculationInputs startInputs(long double lineLength) {
    CalculationInputs in = startInputs();
    in.lineLength = lineLength;
    in.editLengthText = common::formatGeneral(lineLength);
    return in;
}

}  // namespace kelvane
