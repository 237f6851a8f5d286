// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current rating corrected for the ambient temperature as the standard
// does it, beside the documented criterion 3 (which multiplies by the sample
// temperature over the ambient temperature in °C and stays as it is).
//
// GB 50217-2018, Appendix D (and in effect IEC 60364-5-52, Tables B.52.14
// and B.52.15): a rating given for the ambient θs is multiplied, at the
// ambient θa, by
//     K = √((θm − θa) / (θm − θs)),
// θm the conductor's highest operating temperature (the data file's
// `maxTemp`), θs the sample temperature of the laying medium. The rating by
// the standard is Rating × K × coefficient, and it passes when it / 1.1
// exceeds the setting current, as criterion 3. With θa ≥ θm, or θm not above
// θs (a file that states no `maxTemp` gives 0), there is no such rating.
//
// In a cool place the documented ratio overrates: at 10 °C it triples a
// rating sampled at 30 °C, where K is √(80/60) = 1.155 for a 90 °C cable.

#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane {

// K for a conductor of highest temperature `maxTemp` rated at `sampleTemp`,
// at the ambient `ambient` (°C); empty when the standard gives none.
std::optional<long double> standardTemperatureFactor(long double maxTemp, long double sampleTemp,
                                                     long double ambient);

struct StandardRating {
    // Per section, table order: Rating × K × coefficient in A, or empty.
    std::vector<std::optional<long double>> ratings;
    // The first section whose rating / 1.1 exceeds the setting current; the
    // last section and false when none does (the engine's style).
    int index = -1;
    bool ok = false;
    bool anyRating() const noexcept;
};

StandardRating standardRatings(const TCableString& cables, const CalculationInputs& inputs);

// True when the proposal of the documented criteria is smaller than the
// smallest section passing the standard's rating (or none passes it).
bool standardRatingWarns(const StandardRating& standard, const Selection& selection);

// The warning lines of the text output: the proposal too small for the
// standard's rating, or no standard rating to be had; empty when none is due.
std::vector<std::string> standardRatingWarningLines(const StandardRating& standard,
                                                    const Selection& selection,
                                                    const TCableString& cables,
                                                    const CalculationInputs& inputs);

}  // namespace kelvane
