// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axis scales of the result chart: the range each axis shows, how a value
// maps to a pixel along an axis and back, where an axis puts its ticks and how
// it writes their values.
//
// The ranges in force come from the chart data: an axis whose automatic switches
// are on spans the points, the others keep the limits the engine or a zoom set.

#include <string>
#include <vector>

#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

// The visible range of one axis. `inverted` puts the minimum where the maximum
// normally is (for a vertical axis: at the top).
struct AxisScale {
    double minimum = 0;
    double maximum = 0;
    bool inverted = false;

    double span() const noexcept { return maximum - minimum; }
    friend bool operator==(const AxisScale&, const AxisScale&) = default;
};

struct Scales {
    AxisScale left;
    AxisScale right;
    AxisScale bottom;
    friend bool operator==(const Scales&, const Scales&) = default;
};

// The ranges the chart shows for `data`. The bottom axis, automatic, spans the
// sections with half a section to spare at both ends, so the first and last bars
// stand whole and each section owns the stretch from half-way to its neighbours.
Scales resolveScales(const ChartData& data);

// The ranges a step of an animated zoom shows: `step` of `steps` on the way
// from `from` to `to` (step == steps gives `to`).
Scales interpolateScales(const Scales& from, const Scales& to, int step, int steps);

// Maps `value` onto an axis drawn from pixel `minPixel` (where the minimum of a
// non-inverted axis lies) to `maxPixel`. A zero span maps the minimum and
// everything below it to the minimum's end and everything above it to the other
// end. The result is kept within a few million pixels of the axis so that a
// value far off the scale still gives a usable coordinate.
double valueToPixel(const AxisScale& scale, double value, double minPixel,
                    double maxPixel) noexcept;

// The inverse of valueToPixel; the minimum for a zero-length axis or span.
double pixelToValue(const AxisScale& scale, double pixel, double minPixel,
                    double maxPixel) noexcept;

// The smallest step of the form 1, 2 or 5 times a power of ten that is not
// below `raw` (raw > 0).
double niceIncrement(double raw) noexcept;

// The tick values of an axis `pixelLength` pixels long whose labels need
// `minSpacing` pixels each: whole multiples of a nice step within the range,
// ascending. A zero span gives its one value; an empty or reversed range none.
std::vector<double> tickValues(const AxisScale& scale, double pixelLength, double minSpacing);

// An axis value as the left and right axes write it: the whole part grouped by
// thousands, at most three decimals, no trailing zeros ("1,234", "0.5", "-2.25").
std::string axisValueText(double value);

}  // namespace kelvane::chart
