// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartData: what the result chart shows, without any drawing. The selection
// engine fills it (series values, labels and point colours, axis limits); the
// chart widget draws it and reads it back for the mouse read-out. The point
// values and colours are the only record of a calculation's per-section
// results in the window, exactly as they were on the chart of the first
// program, so nothing here may be recomputed from somewhere else.
//
// A default-constructed ChartData is the chart as it stands before the first
// calculation: three empty series with their design settings, the left axis
// fixed at 0 ... 929, the right axis fixed at 0 ... 0, the legend hidden.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvane {

// A colour as red, green and blue, 0 ... 255 each.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The named colours the chart uses, with the values users know them by.
namespace colors {
inline constexpr Rgb clBlack{0, 0, 0};
inline constexpr Rgb clRed{255, 0, 0};
inline constexpr Rgb clGreen{0, 128, 0};
inline constexpr Rgb clBlue{0, 0, 255};
inline constexpr Rgb clYellow{255, 255, 0};
inline constexpr Rgb clGray{128, 128, 128};
inline constexpr Rgb clSilver{192, 192, 192};
inline constexpr Rgb clWhite{255, 255, 255};
}  // namespace colors

// One point; its horizontal position is its index in the series (0, 1, 2, ...),
// which is the index of its cross-section in the cable table.
struct ChartPoint {
    double value = 0;
    std::string label;
    Rgb color;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

enum class SeriesKind { Bar, Line };
enum class VerticalAxis { Left, Right };

struct ChartSeries {
    SeriesKind kind = SeriesKind::Bar;
    Rgb seriesColor;            // the colour a point is added with
    bool marksVisible = false;  // the point labels drawn as marks above the points
    VerticalAxis vertAxis = VerticalAxis::Left;
    std::vector<ChartPoint> points;

    void clear() noexcept { points.clear(); }
    void add(double value, std::string label, Rgb color) {
        points.push_back({value, std::move(label), color});
    }
    int count() const noexcept { return static_cast<int>(points.size()); }
};

struct ChartAxis {
    double minimum = 0;
    double maximum = 0;
    bool inverted = false;  // true: the minimum at the top, values grow downward
    // The chart picks the limits from the data only while these are true; the
    // engine's axes are fixed and keep their limits until the next calculation
    // or a zoom.
    bool automatic = true;
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    // Ticks only at labelled points (true) or at regular value steps (false).
    bool tickOnLabelsOnly = true;

    // Sets both limits at once. The chart pack the program was first built on
    // refused a minimum above the current maximum, so a calculation after the
    // user had scrolled the axis below zero failed; setting the pair together
    // never fails.
    void setMinMax(double newMinimum, double newMaximum) noexcept {
        minimum = newMinimum;
        maximum = newMaximum;
    }
};

struct ChartData {
    // Voltage-drop lengths against the left axis; labels are the sections.
    ChartSeries series1{SeriesKind::Bar, colors::clRed, false, VerticalAxis::Left, {}};
    // Sensitivity lengths against the left axis; no labels.
    ChartSeries series2{SeriesKind::Bar, colors::clGreen, false, VerticalAxis::Left, {}};
    // Corrected ratings in whole amperes against the right axis; labels "235A".
    ChartSeries series3{SeriesKind::Line, colors::clYellow, true, VerticalAxis::Right, {}};

    ChartAxis leftAxis{0, 929, false, false, false, false, true};
    ChartAxis rightAxis{0, 0, false, false, false, false, true};
    ChartAxis bottomAxis;  // automatic: it spans the points
    bool legendVisible = false;
};

}  // namespace kelvane
