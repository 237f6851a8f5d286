// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cablestring.h"

#include <cmath>

#include "common/numberformat.h"
#include "common/runtimeerror.h"

namespace kelvane {

using common::RuntimeError;

long double TCableString::dropPerLength(int index, const DropLoad& load) const {
    const CableRecord& r = at(index);
    long double s = load.cosPhi * static_cast<long double>(r.R1);
    s = s + load.sinPhi * static_cast<long double>(r.X1);
    return s * load.current;
}

namespace {

// Scales a drop in mV (per A·m already multiplied out) to percent of the
// arrangement's voltage, in the order the results are defined by.
bool scaleToPercent(long double& s, int phase) {
    if (phase == 0) {
        s = s * 1.732L;
        s = s / 3800;
    } else if (phase >= 1 && phase <= 3) {
        s = s * 2;
        s = s / 2200;
    } else if (phase >= 4 && phase <= 6) {
        s = s * 2;
        s = s / 3800;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string TCableString::VoltageDropText(int index, const DropLoad& load,
                                          long double length) const {
    long double s = dropPerLength(index, load);
    s = s * length;
    if (!scaleToPercent(s, load.phase))
        return {};
    return common::formatFixed(s, 3);
}

long double TCableString::MaxLengthByDrop(int index, const DropLoad& load,
                                          long double permittedDrop) const {
    return common::checkedDivide(permittedDrop, DropPercentPerMetre(index, load));
}

long double TCableString::DropPercentPerMetre(int index, const DropLoad& load) const {
    long double s = dropPerLength(index, load);
    if (!scaleToPercent(s, load.phase)) {
        throw RuntimeError::invalidFloatOperation();
    }
    return s;
}

long double TCableString::PhpImpedance(int index) const {
    const CableRecord& r = at(index);
    const long double a = static_cast<long double>(r.Rphp) * r.Rphp;
    const long double b = static_cast<long double>(r.Xphp) * r.Xphp;
    return std::sqrt(b + a);
}

std::string TCableString::SectionText(int index) const {
    return common::formatGeneral(at(index).section);
}

std::string TCableString::R1Text(int index) const {
    return common::formatFixed(at(index).R1, 4);
}

std::string TCableString::X1Text(int index) const {
    return common::formatFixed(at(index).X1, 4);
}

long double TCableString::Rating(int index, int medium) const {
    return medium > 0 ? at(index).ratingAir : at(index).ratingSoil;
}

long double TCableString::SampleTemp(int index, int medium) const {
    return medium > 0 ? at(index).sampleAirTemp : at(index).sampleSoilTemp;
}

}  // namespace kelvane
