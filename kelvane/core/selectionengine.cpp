// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/selectionengine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "common/runtimeerror.h"
#include "kelvane/core/resultreport.h"

namespace kelvane {
namespace {

using common::checkedDivide;
using common::RuntimeError;

long double squareRootOf(long double x) {
    if (x < 0)
        throw RuntimeError::invalidFloatOperation();
    return std::sqrt(x);
}

// The setting current as criterion 2 divides by it: the text of the breaker
// box converted, times Ki × 1.3. Empty when the text is no number.
std::optional<long double> tripCurrentOf(const CalculationInputs& in) {
    const auto setting = common::parseNumberText(in.cmbSwitchCurrentText);
    if (!setting)
        return std::nullopt;
    return *setting * (static_cast<long double>(in.Ki) * 1.3L);
}

// The three divisions of section i, in the order the results are defined by.
SectionValues sectionValues(const TCableString& cables, const CalculationInputs& in,
                            const DropLoad& load, const std::optional<long double>& tripCurrent,
                            int i) {
    SectionValues v;
    v.correctedRating = checkedDivide(
        cables.Rating(i, in.mediumIndex) * cables.SampleTemp(i, in.mediumIndex) * in.JZ,
        static_cast<long double>(in.ambientTemperature));
    v.dropLength = cables.MaxLengthByDrop(i, load, in.voltageDrop);
    if (!tripCurrent)
        throw RuntimeError::invalidNumericInput();
    v.sensLength = checkedDivide(220000.0L, cables.PhpImpedance(i) * *tripCurrent);
    return v;
}

// Step 2: the chart before the first point. The series keep their order of
// clearing; the axes are fixed so the limits hold until the next run or a zoom.
void prepareChart(ChartData& chart, const CalculationInputs& in) {
    chart.series1.clear();
    chart.series2.clear();
    chart.series3.clear();
    chart.series3.marksVisible = true;
    chart.series1.marksVisible = false;
    chart.series2.marksVisible = false;
    chart.legendVisible = false;
    chart.leftAxis.setMinMax(0, static_cast<double>(std::trunc(3 * in.lineLength)));
    chart.rightAxis.setMinMax(0, static_cast<double>(std::trunc(3 * in.Ijs)));
    chart.rightAxis.inverted = true;  // current grows downward
    chart.series3.vertAxis = VerticalAxis::Right;
    chart.bottomAxis.tickOnLabelsOnly = false;
}

// Step 3: one point per section in each series, in table order. All three
// divisions of a section come before its points, so a fault leaves exactly the
// points of the sections before it.
void addPoints(const TCableString& cables, const CalculationInputs& in, long double sinPhi,
               ChartData& chart, std::vector<SectionValues>& sections) {
    const DropLoad load{
        .phase = in.phaseIndex, .cosPhi = in.cosPhi, .sinPhi = sinPhi, .current = in.Ijs};
    const auto tripCurrent = tripCurrentOf(in);
    for (int i = 0; i < cables.Count(); ++i) {
        SectionValues v;
        try {
            v = sectionValues(cables, in, load, tripCurrent, i);
        } catch (const RuntimeError& e) {
            throw SectionFault(e, i);
        }

        chart.series1.add(static_cast<double>(v.dropLength), {}, chart.series1.seriesColor);
        chart.series2.add(static_cast<double>(v.sensLength), {}, chart.series2.seriesColor);
        const long double amps = std::trunc(v.correctedRating);
        chart.series3.add(static_cast<double>(amps), common::formatFixed(amps, 0) + "A",
                          chart.series3.seriesColor);
        sections.push_back(v);
    }
}

// Step 4: labels and pass/fail colours, last section first. The values compared
// are the ones the series hold; the limits keep extended precision.
void colourPoints(const TCableString& cables, const CalculationInputs& in, ChartData& chart) {
    const long double ratingLimit = 1.1L * in.Idz;
    for (int i = cables.Count() - 1; i >= 0; --i) {
        const auto k = static_cast<std::size_t>(i);
        ChartPoint& drop = chart.series1.points[k];
        ChartPoint& sens = chart.series2.points[k];
        ChartPoint& rating = chart.series3.points[k];
        drop.label = cables.SectionText(i);
        drop.color =
            in.lineLength > static_cast<long double>(drop.value) ? colors::clRed : colors::clBlue;
        sens.color = in.lineLength > static_cast<long double>(sens.value) ? colors::clGray
                                                                          : colors::clSilver;
        rating.color = ratingLimit > static_cast<long double>(rating.value) ? colors::clYellow
                                                                            : colors::clWhite;
    }
}

// checkedDivide() with its common case, a divisor that is not 0, inline: the
// selection alone divides some thousand times per batch row of a long table.
inline long double divided(long double numerator, long double denominator) {
    return denominator != 0.0L ? numerator / denominator : checkedDivide(numerator, denominator);
}

// A length passes when the line is not longer, compared as the chart holds it.
bool lengthPasses(long double length, const CalculationInputs& in) {
    return !(in.lineLength > static_cast<long double>(static_cast<double>(length)));
}

// Criteria 1 and 2 read their passes back from the point colours.
void firstWithColour(const ChartSeries& series, Rgb pass, int& index, bool& ok) {
    for (int i = 0; i < series.count(); ++i) {
        if (series.points[static_cast<std::size_t>(i)].color == pass) {
            index = i;
            ok = true;
            return;
        }
    }
    index = series.count() - 1;
    ok = false;
}

// Criterion-3 value of a section, in the order the results are defined by.
long double ratingQ(const TCableString& cables, const CalculationInputs& in, int i) {
    const long double q =
        cables.Rating(i, in.mediumIndex) * cables.SampleTemp(i, in.mediumIndex) * in.JZ / 1.1L;
    return checkedDivide(q, static_cast<long double>(in.ambientTemperature));
}

}  // namespace

CalculationResult calculate(const TCableString& cables, const CalculationInputs& inputs,
                            ChartData& chart) {
    CalculationResult r;
    const int n = cables.Count();
    if (n == 0) {
        // The selection needs at least one section; leave everything as it is.
        r.status = CalculationStatus::NoCableData;
        return r;
    }

    r.sinPhi = squareRootOf(1 - inputs.cosPhi * inputs.cosPhi);
    prepareChart(chart, inputs);
    r.sections.reserve(static_cast<std::size_t>(n));
    addPoints(cables, inputs, r.sinPhi, chart, r.sections);
    colourPoints(cables, inputs, chart);

    firstWithColour(chart.series1, colors::clBlue, r.dropIndex, r.dropOk);
    firstWithColour(chart.series2, colors::clSilver, r.sensIndex, r.sensOk);

    for (int i = 0; i < n; ++i) {
        r.sections[static_cast<std::size_t>(i)].q = ratingQ(cables, inputs, i);
    }
    r.ratingIndex = n - 1;
    for (int i = 0; i < n; ++i) {
        if (r.sections[static_cast<std::size_t>(i)].q > inputs.Idz) {
            r.ratingIndex = i;
            r.ratingOk = true;
            break;
        }
    }
    r.ratingQ = r.sections[static_cast<std::size_t>(r.ratingIndex)].q;

    r.chosenIndex = std::max({r.dropIndex, r.sensIndex, r.ratingIndex});
    r.chosenRecord = cables.GetRecord(r.chosenIndex);
    r.status = CalculationStatus::Completed;
    r.reportLines = resultReportLines(cables, inputs, r);
    return r;
}

Selection selectSection(const TCableString& cables, const CalculationInputs& in) {
    Selection r;
    const int n = cables.Count();
    if (n == 0)
        return r;

    r.sinPhi = squareRootOf(1 - in.cosPhi * in.cosPhi);
    const DropLoad load{
        .phase = in.phaseIndex, .cosPhi = in.cosPhi, .sinPhi = r.sinPhi, .current = in.Ijs};
    const auto tripCurrent = tripCurrentOf(in);
    const auto ambient = static_cast<long double>(in.ambientTemperature);
    // Section by section in the order of sectionValues(), a criterion that has
    // found its section only checks the divisor it would divide by, so that a
    // fault stops the selection where it stops calculate(). The corrected
    // rating itself is only shown on the chart: its division by the ambient
    // temperature matters only when that is 0.
    for (int i = 0; i < n; ++i) {
        try {
            if (ambient == 0)
                checkedDivide(
                    cables.Rating(i, in.mediumIndex) * cables.SampleTemp(i, in.mediumIndex) * in.JZ,
                    ambient);
            const long double perMetre = cables.DropPercentPerMetre(i, load);
            if (!r.dropOk || perMetre == 0) {
                if (lengthPasses(divided(in.voltageDrop, perMetre), in)) {
                    r.dropIndex = i;
                    r.dropOk = true;
                }
            }
            if (!tripCurrent)
                throw RuntimeError::invalidNumericInput();
            const long double sensDivisor = cables.PhpImpedance(i) * *tripCurrent;
            if (!r.sensOk || sensDivisor == 0) {
                if (lengthPasses(divided(220000.0L, sensDivisor), in)) {
                    r.sensIndex = i;
                    r.sensOk = true;
                }
            }
            if (!r.ratingOk) {
                r.ratingQ = ratingQ(cables, in, i);
                if (r.ratingQ > in.Idz) {
                    r.ratingIndex = i;
                    r.ratingOk = true;
                }
            }
        } catch (const RuntimeError& e) {
            throw SectionFault(e, i);
        }
    }
    if (!r.dropOk)
        r.dropIndex = n - 1;
    if (!r.sensOk)
        r.sensIndex = n - 1;
    if (!r.ratingOk)
        r.ratingIndex = n - 1;
    r.chosenIndex = std::max({r.dropIndex, r.sensIndex, r.ratingIndex});
    r.status = CalculationStatus::Completed;
    return r;
}

}  // namespace kelvane
