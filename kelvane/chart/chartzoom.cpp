// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartzoom.h"

#include <algorithm>

#include "kelvane/chart/chartscales.h"

namespace kelvane::chart {

namespace {

// In the order left, right, bottom, the same order as m_saved and the ranges in zoomByPercent().
std::array<ChartAxis*, 3> axesOf(ChartData& data) {
    return {&data.leftAxis, &data.rightAxis, &data.bottomAxis};
}

// A zoomed axis shows exactly the range it was given.
void setFixedRange(ChartAxis& axis, double a, double b) {
    // With the automatic switches off, resolveScales() keeps these limits instead of spanning the
    // points.
    axis.automatic = false;
    axis.automaticMinimum = false;
    axis.automaticMaximum = false;
    // Sorted because pixel-to-value pairs can come reversed, for example a vertical axis whose
    // values fall as y grows.
    axis.setMinMax(std::min(a, b), std::max(a, b));
}

}  // namespace

void ChartZoom::saveScalesOnce(const ChartData& data) {
    // Only the first change after start or an undo saves anything, so later zooms and scrolls keep
    // the original scales for undo.
    if (m_zoomed)
        return;
    const std::array<const ChartAxis*, 3> axes{&data.leftAxis, &data.rightAxis, &data.bottomAxis};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const ChartAxis& a = *axes[i];
        m_saved[i] = {a.minimum, a.maximum, a.automatic, a.automaticMinimum, a.automaticMaximum};
    }
    m_zoomed = true;
}

void ChartZoom::zoomByPercent(ChartData& data, double percent) {
    // Resolved before anything changes, so the percentage applies to the range on screen, even for
    // an automatic axis. For example, 0..200 at 110 percent gives d = 20 and the range 20..180.
    const Scales now = resolveScales(data);
    saveScalesOnce(data);
    const std::array<AxisScale, 3> ranges{now.left, now.right, now.bottom};
    const auto axes = axesOf(data);
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const double d = ranges[i].span() * (percent - 100) / 100;
        setFixedRange(*axes[i], ranges[i].minimum + d, ranges[i].maximum - d);
    }
}

bool ChartZoom::dragRectangle(ChartData& data, const ChartLayout& layout, Point from, Point to) {
    const int across = to.x - from.x;
    const int down = to.y - from.y;
    // Both directions must reach the minimum. A drag of 20 right and 10 down changes nothing here.
    if (across >= kMinimumDragPixels && down >= kMinimumDragPixels) {
        saveScalesOnce(data);
        setFixedRange(data.bottomAxis, layout.bottomAxisValue(from.x),
                      layout.bottomAxisValue(to.x));
        setFixedRange(data.leftAxis, layout.leftAxisValue(from.y), layout.leftAxisValue(to.y));
        setFixedRange(data.rightAxis, layout.rightAxisValue(from.y), layout.rightAxisValue(to.y));
        return true;
    }
    // Going back by the minimum in either direction is enough. For example, 20 right and 20 up
    // gives -down = 20, which undoes.
    if (-across >= kMinimumDragPixels || -down >= kMinimumDragPixels)
        return undo(data);
    return false;
}

void ChartZoom::scroll(ChartData& data, const ChartLayout& layout, int dxPixels, int dyPixels) {
    if (dxPixels == 0 && dyPixels == 0)
        return;
    // These are the ranges the layout was built for, so the pixel-to-value differences below agree
    // with them.
    const Scales now = layout.scales();
    saveScalesOnce(data);
    // The value under the mouse stays under it: the range moves against the drag.
    const double bottomShift =
        layout.bottomAxisValue(layout.L()) - layout.bottomAxisValue(layout.L() + dxPixels);
    const double leftShift =
        layout.leftAxisValue(layout.T()) - layout.leftAxisValue(layout.T() + dyPixels);
    const double rightShift =
        layout.rightAxisValue(layout.T()) - layout.rightAxisValue(layout.T() + dyPixels);
    setFixedRange(data.bottomAxis, now.bottom.minimum + bottomShift,
                  now.bottom.maximum + bottomShift);
    setFixedRange(data.leftAxis, now.left.minimum + leftShift, now.left.maximum + leftShift);
    setFixedRange(data.rightAxis, now.right.minimum + rightShift, now.right.maximum + rightShift);
}

bool ChartZoom::undo(ChartData& data) {
    if (!m_zoomed)
        return false;
    const auto axes = axesOf(data);
    for (std::size_t i = 0; i < axes.size(); ++i) {
        ChartAxis& a = *axes[i];
        const SavedAxis& s = m_saved[i];
        // The switches are restored as well as the limits, so an axis that was automatic spans its
        // points again.
        a.automatic = s.automatic;
        a.automaticMinimum = s.automaticMinimum;
        a.automaticMaximum = s.automaticMaximum;
        a.setMinMax(s.minimum, s.maximum);
    }
    m_zoomed = false;
    return true;
}

}  // namespace kelvane::chart
