// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/standardrating.h"

#include <algorithm>
#include <cmath>

#include "common/numberformat.h"

namespace kelvane {

// K is returned only when θm exceeds both θs and θa, so the quotient under the root is positive
// over positive and K is real; the negated comparisons also make a NaN input give empty. Example:
// θm 90, θs 30, θa 25 gives √(65/60) ≈ 1.041.
std::optional<long double> standardTemperatureFactor(long double maxTemp, long double sampleTemp,
                                                     long double ambient) {
    if (!(maxTemp > sampleTemp) || !(maxTemp > ambient))
        return std::nullopt;
    return std::sqrt((maxTemp - ambient) / (maxTemp - sampleTemp));
}

// True when at least one section has a standard rating; the warning lines use it to tell "no
// rating at all" from "none passing".
bool StandardRating::anyRating() const noexcept {
    return std::any_of(ratings.begin(), ratings.end(), [](const auto& r) { return r.has_value(); });
}

// Pushes exactly one entry per section in table order, so ratings[i] belongs to section i; a
// section without K gets an empty entry and cannot pass. Example: Rating 100 A, K 1.041,
// coefficient 0.7 gives 72.87 A, and 72.87 / 1.1 ≈ 66.2 A passes only against a lower setting.
StandardRating standardRatings(const TCableString& cables, const CalculationInputs& in) {
    StandardRating s;
    const auto ambient = static_cast<long double>(in.ambientTemperature);
    for (int i = 0; i < cables.Count(); ++i) {
        const long double maxTemp = cables.GetRecord(i).maxTemp;
        const std::optional<long double> k =
            standardTemperatureFactor(maxTemp, cables.SampleTemp(i, in.mediumIndex), ambient);
        std::optional<long double> rating;
        if (k)
            rating = cables.Rating(i, in.mediumIndex) * *k * in.JZ;
        s.ratings.push_back(rating);
        // The `!s.ok` guard keeps the first passing section; later sections are still rated but
        // leave index alone.
        if (!s.ok && rating && *rating / 1.1L > in.Idz) {
            s.index = i;
            s.ok = true;
        }
    }
    // With no section passing, index is the last section, and -1 for an empty table.
    if (!s.ok)
        s.index = cables.Count() - 1;
    return s;
}

// The chosen section standing earlier in table order than the first passing one also warns.
bool standardRatingWarns(const StandardRating& standard, const Selection& selection) {
    return !standard.ok || selection.chosenIndex < standard.index;
}

// The "no rating at all" case is checked first, before standardRatingWarns, so it is reported even
// when the proposal itself would need no warning; otherwise the result is none, one line when none
// passes, or a headline plus a worked line.
std::vector<std::string> standardRatingWarningLines(const StandardRating& standard,
                                                    const Selection& selection,
                                                    const TCableString& cables,
                                                    const CalculationInputs& in) {
    std::vector<std::string> lines;
    const std::string ambient = std::to_string(in.ambientTemperature);
    if (!standard.anyRating()) {
        lines.push_back("注意：环境温度 " + ambient +
                        " °C 不低于电缆的最高工作温度（或数据文件未给出最高工作温度），"
                        "无法按标准（GB 50217-2018 附录 D）校正载流量。");
        return lines;
    }
    if (!standardRatingWarns(standard, selection))
        return lines;
    const std::string chosen = cables.SectionText(selection.chosenIndex);
    if (!standard.ok) {
        lines.push_back(
            "注意：按标准的温度校正（GB 50217-2018 附录 D），载流量 = "
            "样本载流量x校正系数x√((θm-θa)/(θm-θs))，环境温度 " +
            ambient + " °C 时没有截面满足 载流量/1.1 > 自动开关整定电流，截面 S = " + chosen +
            " 平方 不满足。");
        return lines;
    }
    const int i = standard.index;
    // ok means index was set on a section whose rating exists, so this optional has a value.
    const long double rating = *standard.ratings[static_cast<std::size_t>(i)];
    // K is worked out again from the same three inputs as in standardRatings, so both must use the
    // same arithmetic for the quoted figures to agree.
    const long double k = *standardTemperatureFactor(
        cables.GetRecord(i).maxTemp, cables.SampleTemp(i, in.mediumIndex),
        static_cast<long double>(in.ambientTemperature));
    lines.push_back(
        "注意：按标准的温度校正（GB 50217-2018 附录 D），载流量 = "
        "样本载流量x校正系数x√((θm-θa)/(θm-θs))，截面 S = " +
        chosen + " 平方 偏小，应不小于 " + cables.SectionText(i) + " 平方：");
    // The worked line quotes the sample rating, the coefficient as typed, K to three places and
    // the setting text, so a reader can redo the product and the division by 1.1.
    lines.push_back("     " + common::formatFixed(rating, 2) +
                    " A=" + common::formatFixed(cables.Rating(i, in.mediumIndex), 2) + "Ax" +
                    in.editCoefficientText + "x" + common::formatFixed(k, 3) + "，" +
                    common::formatFixed(rating, 2) + "A/1.1=" +
                    common::formatFixed(rating / 1.1L, 2) + "A>" + in.cmbSwitchCurrentText + "A");
    return lines;
}

}  // namespace kelvane
