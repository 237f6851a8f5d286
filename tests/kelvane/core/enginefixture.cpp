#include "enginefixture.h"

#include "common/numbertext.h"

namespace enginetest {

CalculationInputs windowInputs(const Circuit& c) {
    CalculationInputs in;
    in.cosPhi = c.cosPercent / 100.0L;
    in.Ijs = *kelvane::calcLoadCurrent(*common::parseNumberText(c.power), in.cosPhi, c.phase);
    in.cmbSwitchCurrentText =
        c.breaker.empty() ? std::string(kelvane::kSwitchCurrentItems[static_cast<std::size_t>(
                                kelvane::autoSwitchCurrentIndex(in.Ijs))])
                          : c.breaker;
    in.Idz = *common::parseNumberText(in.cmbSwitchCurrentText);
    in.Ki = c.Ki;
    in.JZ = *common::parseNumberText(c.coefficient);
    in.lineLength = *common::parseNumberText(c.length);
    in.voltageDrop = *common::parseNumberText(c.drop);
    in.userName = c.user;
    in.phaseIndex = c.phase;
    in.mediumIndex = c.medium;
    in.ambientTemperature = c.temperature;
    in.editPjsText = c.power;
    in.labCurrentCaption = common::formatFixed(in.Ijs, 2) + "A";
    in.cmbPhaseText = std::string(kelvane::kPhaseItems[static_cast<std::size_t>(c.phase)]);
    in.editCoefficientText = c.coefficient;
    in.editVoltageDropText = c.drop;
    in.editLengthText = c.length;
    in.seditTemperatureText = std::to_string(c.temperature);
    return in;
}

}  // namespace enginetest
