// SPDX-License-Identifier: GPL-3.0-or-later
#include "enginefixture.h"

#include "common/numbertext.h"

namespace enginetest {

CalculationInputs windowInputs(const TypedCircuit& typed) {
    kelvane::Circuit c;
    c.Pjs = *common::parseNumberText(typed.power);
    c.cosPhi = typed.cosPercent / 100.0L;
    c.phaseIndex = typed.phase;
    c.Ijs =
        *kelvane::calcLoadCurrent({.Pjs = c.Pjs, .cosPhi = c.cosPhi, .phaseIndex = c.phaseIndex});
    const std::string breaker =
        typed.breaker.empty() ? std::string(kelvane::kSwitchCurrentItems[static_cast<std::size_t>(
                                    kelvane::autoSwitchCurrentIndex(c.Ijs))])
                              : typed.breaker;
    c.Idz = *common::parseNumberText(breaker);
    c.Ki = typed.Ki;
    c.JZ = *common::parseNumberText(typed.coefficient);
    c.lineLength = *common::parseNumberText(typed.length);
    c.voltageDrop = *common::parseNumberText(typed.drop);
    c.mediumIndex = typed.medium;
    c.ambientTemperature = typed.temperature;
    return {c, kelvane::circuitTexts(c, {.userName = typed.user,
                                         .editPjsText = typed.power,
                                         .cmbSwitchCurrentText = breaker,
                                         .editVoltageDropText = typed.drop,
                                         .editLengthText = typed.length,
                                         .seditTemperatureText = std::to_string(typed.temperature),
                                         .editCoefficientText = typed.coefficient})};
}

}  // namespace enginetest
