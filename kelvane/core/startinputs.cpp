#include "kelvane/core/startinputs.h"

#include "common/numberformat.h"
#include "kelvane/core/loadcurrent.h"

namespace kelvane {

CalculationInputs startInputs(long double lineLength) {
    CalculationInputs in;
    in.cosPhi = 0.7L;
    in.Ijs = calcLoadCurrent(50, in.cosPhi, 0).value_or(0);  // about 108.53 A
    in.Idz = 125;
    in.Ki = 10;
    in.JZ = 0.7L;
    in.lineLength = lineLength;
    in.voltageDrop = 4;
    in.phaseIndex = 0;
    in.mediumIndex = 0;
    in.ambientTemperature = 25;
    in.cmbSwitchCurrentText = "125";
    in.editPjsText = "50";
    in.labCurrentCaption = common::formatFixed(in.Ijs, 2) + "A";
    in.cmbPhaseText = "三相";
    in.editCoefficientText = "0.70";
    in.editVoltageDropText = "4.00";
    in.editLengthText = common::formatGeneral(lineLength);
    in.seditTemperatureText = "25";
    return in;
}

}  // namespace kelvane
