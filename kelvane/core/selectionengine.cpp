#include "kelvane/core/selectionengine.h"

#include <algorithm>
#include <cmath>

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

long double settingCurrentOf(const std::string& text) {
    const auto value = common::parseNumberText(text);
    if (!value)
        throw RuntimeError::invalidNumericInput();
    return *value;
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
    for (int i = 0; i < cables.Count(); ++i) {
        SectionValues v;
        v.correctedRating = checkedDivide(
            cables.Rating(i, in.mediumIndex) * cables.SampleTemp(i, in.mediumIndex) * in.JZ,
            static_cast<long double>(in.ambientTemperature));
        v.dropLength = cables.MaxLengthByDrop(i, load, in.voltageDrop);
        const long double settingCurrent = settingCurrentOf(in.cmbSwitchCurrentText);
        v.sensLength = checkedDivide(
            220000.0L,
            cables.PhpImpedance(i) * (settingCurrent * (static_cast<long double>(in.Ki) * 1.3L)));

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

}  // namespace kelvane
