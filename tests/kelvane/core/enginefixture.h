// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables and inputs shared by the engine and report tests.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/startinputs.h"

namespace enginetest {

using kelvane::CableRecord;
using kelvane::CalculationInputs;
using kelvane::TCableString;

// A section whose three per-section values are set directly, for the inputs of
// syntheticInputs(): single-phase, cos φ 1, 44 A and 4 % make the drop length
// 100 / R1; a 100 A breaker with Ki 10 makes the sensitivity length
// 220000 / 1300 / Rphp; JZ 1 and sample temperature = ambient temperature
// make the corrected rating the soil rating itself.
struct Synthetic {
    float section;
    double dropLength;
    double sensLength;
    float rating;
};

inline CableRecord syntheticRecord(const Synthetic& s) {
    CableRecord r;
    r.section = s.section;
    r.outerDiameter = 10;
    r.weight = 100;
    r.ratingSoil = s.rating;
    r.ratingAir = s.rating;
    r.R1 = static_cast<float>(100.0 / s.dropLength);
    r.Rphp = static_cast<float>(220000.0 / 1300.0 / s.sensLength);
    r.sampleSoilTemp = 25;
    r.sampleAirTemp = 25;
    return r;
}

inline void fill(TCableString& t, std::initializer_list<Synthetic> sections) {
    for (const Synthetic& s : sections) t.AddRecord(syntheticRecord(s));
}

inline CalculationInputs syntheticInputs() {
    CalculationInputs in;
    in.cosPhi = 1;
    in.Ijs = 44;
    in.Idz = 100;
    in.Ki = 10;
    in.JZ = 1;
    in.lineLength = 100;
    in.voltageDrop = 4;
    in.phaseIndex = 1;
    in.mediumIndex = 0;
    in.ambientTemperature = 25;
    in.cmbSwitchCurrentText = "100";
    in.editPjsText = "9.68";
    in.labCurrentCaption = "44.00A";
    in.cmbPhaseText = "A相";
    in.editCoefficientText = "1";
    in.editVoltageDropText = "4";
    in.editLengthText = "100";
    in.seditTemperatureText = "25";
    return in;
}

// A four-core copper cable type with realistic values, sections 16 ... 120.
inline void fillRealistic(TCableString& t) {
    const float rows[][14] = {
        {16, 19.8f, 812.4f, 94, 106, 1.15f, 0.08f, 3.45f, 0.16f, 40, 25, 0.7f, 1.2f, 90},
        {25, 23.1f, 1150, 124, 136, 0.727f, 0.08f, 2.18f, 0.16f, 40, 25, 0.7f, 1.2f, 90},
        {35, 25.4f, 1234.6f, 154, 164, 0.524f, 0.078f, 1.57f, 0.16f, 40, 25, 0.7f, 1.2f, 90},
        {50, 28.9f, 1710, 187, 196, 0.387f, 0.078f, 1.16f, 0.16f, 40, 25, 0.7f, 1.2f, 90},
        {70, 32.5f, 2354, 237, 243, 0.268f, 0.076f, 0.804f, 0.16f, 40, 25, 0.7f, 1.2f, 90},
        {95, 37.2f, 3190, 289, 290, 0.193f, 0.076f, 0.579f, 0.16f, 40, 25, 0.7f, 1.2f, 90},
        {120, 41, 4010, 335, 331, 0.153f, 0.076f, 0.459f, 0.15f, 40, 25, 0.7f, 1.2f, 90},
    };
    for (const auto& row : rows) {
        std::array<float, 14> f{};
        std::copy(std::begin(row), std::end(row), f.begin());
        t.AddRecord(CableRecord::fromFields(f));
    }
}

// A circuit as a user enters it into the window; what is not named keeps its
// start value. windowInputs() makes the engine's inputs of it: the load
// current and the automatic breaker setting follow from power, power factor
// and phase as the input side computes them, unless a breaker is given.
struct TypedCircuit {
    std::string power{kelvane::kStart.editPjs};
    int cosPercent = kelvane::kStart.seditCOS;
    int phase = kelvane::kStart.cmbPhase;
    std::string breaker{};  // empty: the automatic choice
    int Ki = kelvane::kStart.Ki;
    std::string length{kelvane::kStart.editLength};
    std::string drop{kelvane::kStart.editVoltageDrop};
    int medium = kelvane::kStart.cmbPosition;
    int temperature = kelvane::kStart.seditTemperature;
    std::string coefficient{kelvane::kStart.editCoefficient};
    std::string user{};
};

CalculationInputs windowInputs(const TypedCircuit& typed);

}  // namespace enginetest
