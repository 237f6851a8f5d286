// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the chart's tests: text sizes that do not depend on fonts, and chart
// data filled the way the engine fills it.

#include <string>
#include <string_view>

#include "kelvane/chart/chartlayout.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart::testing {

// Every character 7 pixels wide (a Chinese one counts as one character).
class FixedMetrics : public TextMetrics {
  public:
    int textWidth(TextRole, std::string_view utf8) const override {
        int chars = 0;
        for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
        return 7 * chars;
    }
    int lineHeight(TextRole role) const override {
        switch (role) {
            case TextRole::Title:
                return 16;
            case TextRole::AxisTitle:
                return 15;
            case TextRole::LevelText:
                return 21;
            default:
                return 13;
        }
    }
};

// Chart data after a calculation with `n` sections: drop lengths grow with the
// section, sensitivity lengths too, ratings grow; axes set as the engine sets
// them for a 100 m line at 95.3 A.
inline ChartData calculatedData(int n, double lineLength = 100, double Ijs = 95.3) {
    ChartData d;
    d.leftAxis.setMinMax(0, static_cast<double>(static_cast<long long>(3 * lineLength)));
    d.rightAxis.setMinMax(0, static_cast<double>(static_cast<long long>(3 * Ijs)));
    d.rightAxis.inverted = true;
    d.bottomAxis.tickOnLabelsOnly = false;
    for (int i = 0; i < n; ++i) {
        const double drop = 40.0 * (i + 1);
        const double sens = 55.0 * (i + 1);
        const double amps = 30 + 25 * i;
        d.series1.add(drop, std::to_string(10 * (i + 1)),
                      drop >= lineLength ? colors::clBlue : colors::clRed);
        d.series2.add(sens, "", sens >= lineLength ? colors::clSilver : colors::clGray);
        d.series3.add(amps, std::to_string(static_cast<int>(amps)) + "A",
                      amps >= 1.1 * 125 ? colors::clWhite : colors::clYellow);
    }
    return d;
}

// Fixes the bottom axis at [minimum, maximum], as a zoom or scroll leaves it.
inline void fixBottomAxis(ChartData& d, double minimum, double maximum) {
    d.bottomAxis.automatic = false;
    d.bottomAxis.automaticMinimum = false;
    d.bottomAxis.automaticMaximum = false;
    d.bottomAxis.setMinMax(minimum, maximum);
}

}  // namespace kelvane::chart::testing
