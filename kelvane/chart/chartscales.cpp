// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartscales.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numberformat.h"

namespace kelvane::chart {

namespace {

// Far enough off any screen, small enough for int and for QPainter.
constexpr double kPixelLimit = 4.0e6;

// Starts empty (low above high). Non-finite values are ignored, so an extent fed only NaN or
// infinities stays empty.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool empty() const noexcept { return low > high; }
    void add(double v) noexcept {
        if (!std::isfinite(v))
            return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

Extent valueExtent(const ChartData& data, VerticalAxis axis) {
    Extent e;
    // Each series plotted on the requested axis widens the extent; series with no points add
    // nothing, not even the zero.
    for (const ChartSeries* s : {&data.series1, &data.series2, &data.series3}) {
        if (s->vertAxis != axis || s->points.empty())
            continue;
        // Bars stand on zero, so an axis with bars always shows it.
        if (s->kind == SeriesKind::Bar)
            e.add(0);
        for (const ChartPoint& p : s->points) e.add(p.value);
    }
    return e;
}

int pointCount(const ChartData& data) {
    return std::max({data.series1.count(), data.series2.count(), data.series3.count()});
}

// A user bound stays unless the axis, or that end of it, is automatic; an empty extent gives 0..0.
// Example: minimum 10, maximum 100, automaticMaximum set, extent 0..250 gives 10..250.
AxisScale resolve(const ChartAxis& axis, Extent automaticRange) {
    AxisScale s{axis.minimum, axis.maximum, axis.inverted};
    if (automaticRange.empty())
        automaticRange = {0, 0};
    const bool autoMin = axis.automatic || axis.automaticMinimum;
    const bool autoMax = axis.automatic || axis.automaticMaximum;
    if (autoMin)
        s.minimum = automaticRange.low;
    if (autoMax)
        s.maximum = automaticRange.high;
    return s;
}

double lerp(double a, double b, double t) noexcept {
    return a + (b - a) * t;
}

}  // namespace

Scales resolveScales(const ChartData& data) {
    const int n = pointCount(data);
    // Without points the bottom axis still spans one empty section, so that a
    // zoom before the first calculation keeps a usable range.
    const Extent bottom{-0.5, n > 0 ? n - 0.5 : 0.5};
    return {resolve(data.leftAxis, valueExtent(data, VerticalAxis::Left)),
            resolve(data.rightAxis, valueExtent(data, VerticalAxis::Right)),
            resolve(data.bottomAxis, bottom)};
}

Scales interpolateScales(const Scales& from, const Scales& to, int step, int steps) {
    // A negative step counts as 0, so step 1 of 4 gives t=0.25. The inverted flag is taken from
    // the target throughout.
    if (steps <= 0 || step >= steps)
        return to;
    const double t = static_cast<double>(std::max(step, 0)) / steps;
    auto mix = [t](const AxisScale& a, const AxisScale& b) {
        return AxisScale{lerp(a.minimum, b.minimum, t), lerp(a.maximum, b.maximum, t), b.inverted};
    };
    return {mix(from.left, to.left), mix(from.right, to.right), mix(from.bottom, to.bottom)};
}

double valueToPixel(const AxisScale& scale, double value, double minPixel,
                    double maxPixel) noexcept {
    if (scale.inverted)
        std::swap(minPixel, maxPixel);
    const double span = scale.span();
    double pixel;
    // For an empty, reversed or non-finite span, values above the minimum go to maxPixel and all
    // others to minPixel.
    if (!(span > 0) || !std::isfinite(span)) {
        pixel = value > scale.minimum ? maxPixel : minPixel;
    } else {
        // Example: scale 0..100 mapped from 200 to 40 puts 25 at 200 + 0.25 * (-160) = 160.
        pixel = minPixel + (value - scale.minimum) / span * (maxPixel - minPixel);
    }
    if (std::isnan(pixel))
        return minPixel;
    // Clamping to ±4e6 keeps far-off values drawable.
    return std::clamp(pixel, -kPixelLimit, kPixelLimit);
}

double pixelToValue(const AxisScale& scale, double pixel, double minPixel,
                    double maxPixel) noexcept {
    if (scale.inverted)
        std::swap(minPixel, maxPixel);
    const double length = maxPixel - minPixel;
    if (length == 0 || !(scale.span() > 0))
        return scale.minimum;
    return scale.minimum + (pixel - minPixel) / length * scale.span();
}

double niceIncrement(double raw) noexcept {
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    // Example: raw 37 gives power 10; 10 and 20 are too small, so 50 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        // A hair of tolerance so that 0.3 / 3 still counts as 0.1.
        if (m * power >= raw * (1 - 1e-12))
            return m * power;
    }
    return 10 * power;
}

std::vector<double> tickValues(const AxisScale& scale, double pixelLength, double minSpacing) {
    std::vector<double> ticks;
    const double span = scale.span();
    if (!std::isfinite(scale.minimum) || !std::isfinite(scale.maximum) || span < 0)
        return ticks;
    if (span == 0) {
        ticks.push_back(scale.minimum);
        return ticks;
    }
    // Example: length 160 and spacing 19 give 8 slots; span 0..250 gives raw 31.25 and step 50, so
    // the ticks are 0, 50, ..., 250.
    const double slots = std::max(1.0, std::floor(pixelLength / std::max(minSpacing, 1.0)));
    const double step = niceIncrement(span / slots);
    const double first = std::ceil(scale.minimum / step - 1e-9);
    const double last = std::floor(scale.maximum / step + 1e-9);
    // The step keeps the count near `slots`; the cap guards against a range so
    // far from zero that the step is lost in rounding.
    for (double k = first; k <= last && ticks.size() < 1000; k += 1) {
        const double v = k * step;
        // Values within a billionth of a step of zero are stored as exactly 0.
        ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    return ticks;
}

std::string axisValueText(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return common::formatGeneral(value);
    // Rounded to thousandths: 1234.5 gives 1234500, so whole is 1234 and fraction is 500, written
    // as the thousands-formatted 1234 followed by ".5".
    const double thousandths = std::round(std::fabs(value) * 1000);
    const auto whole = static_cast<long long>(std::floor(thousandths / 1000));
    const double fraction = thousandths - static_cast<double>(whole) * 1000;  // 0 ... 999
    std::string text = common::formatThousands(whole);
    if (fraction > 0) {
        // "0.25" -> ".25": the decimals as the general format writes them.
        text += common::formatGeneral(fraction / 1000).substr(1);
    }
    // The minus sign is written only when the rounded magnitude is not zero, so -0.0004 reads "0".
    return (value < 0 && thousandths > 0) ? "-" + text : text;
}

}  // namespace kelvane::chart
