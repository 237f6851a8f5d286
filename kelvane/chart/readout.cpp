// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/readout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numberformat.h"

namespace kelvane::chart {

int sectionIndexAt(const ChartLayout& layout, int x) noexcept {
    const double value = std::round(layout.bottomAxisValue(x) * 1000) / 1000;
    constexpr double limit = std::numeric_limits<int>::max() / 2.0;
    if (std::isnan(value))
        return -1;
    return static_cast<int>(std::trunc(std::clamp(value, -limit, limit)));
}

std::string readoutText(double value, std::string_view unit) {
    constexpr double limit = 9.0e18;  // within long long
    const double whole = std::isnan(value) ? 0 : std::clamp(std::trunc(value), -limit, limit);
    return common::formatThousands(static_cast<long long>(whole)) + std::string(unit);
}

namespace {

ReadoutField field(const ChartSeries& series, int index, bool shown, std::string_view unit) {
    if (!shown || index >= series.count())
        return {};
    const ChartPoint& p = series.points[static_cast<std::size_t>(index)];
    return {readoutText(p.value, unit), p.color};
}

}  // namespace

Readouts readOut(const ChartLayout& layout, const ChartData& data, int x, int sectionCount,
                 bool calculated) {
    const int index = sectionIndexAt(layout, x);
    const bool shown = calculated && index >= 0 && index < sectionCount;
    return {field(data.series1, index, shown, "m"), field(data.series2, index, shown, "m"),
            field(data.series3, index, shown, "A")};
}

bool moveCrossHair(const ChartLayout& layout, int x, int y, int& crossX, int& crossY,
                   const std::function<void(int x, int y)>& drawXor) {
    if (crossX != -1) {
        drawXor(crossX, crossY);
        crossX = -1;
    }
    if (!layout.isOverRearWall(x, y))
        return false;
    drawXor(x, y);
    crossX = x;
    crossY = y;
    return true;
}

}  // namespace kelvane::chart
