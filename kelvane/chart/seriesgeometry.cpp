// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/seriesgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane::chart {

namespace {

constexpr double kBarWidth = 0.7;  // of a section

// The sections worth looking at: those in view and one more at each end.
struct IndexRange {
    int first = 0;
    int last = -1;
};

IndexRange sectionsNearView(const ChartLayout& layout, int count) {
    const int first = std::max(layout.firstVisibleIndex() - 1, 0);
    const int last = std::min(layout.lastVisibleIndex() + 1, count - 1);
    return {first, last};
}

int valuePixel(const ChartLayout& layout, const ChartSeries& series, double value) {
    return series.vertAxis == VerticalAxis::Right ? layout.rightAxisPixel(value)
                                                  : layout.leftAxisPixel(value);
}

int scaled(int length, double fraction) {
    return static_cast<int>(std::lround(length * fraction));
}

}  // namespace

std::vector<BarShape> barShapes(const ChartLayout& layout, const ChartSeries& series,
                                BarSlot slot) {
    // Each slot is a little under half the depth, leaving a gap between the rows.
    const double nearZ = slot == BarSlot::Front ? 0.04 : 0.54;
    const double farZ = slot == BarSlot::Front ? 0.46 : 0.96;
    const int shiftX = scaled(layout.dx(), nearZ);
    const int shiftY = scaled(layout.dy(), nearZ);
    const int depthX = scaled(layout.dx(), farZ) - shiftX;
    const int depthY = scaled(layout.dy(), farZ) - shiftY;

    std::vector<BarShape> bars;
    const IndexRange r = sectionsNearView(layout, series.count());
    const int zeroY = valuePixel(layout, series, 0);
    for (int k = r.first; k <= r.last; ++k) {
        const double value = series.points[static_cast<std::size_t>(k)].value;
        int x0 = layout.bottomAxisPixel(k - kBarWidth / 2);
        int x1 = layout.bottomAxisPixel(k + kBarWidth / 2);
        if (x1 - x0 < 1)
            x1 = x0 + 1;  // a crowded axis still shows a sliver per bar
        const int valueY = valuePixel(layout, series, value);
        int top = std::min(valueY, zeroY);
        int bottom = std::max(valueY, zeroY);
        x0 = std::max(x0, layout.L());
        x1 = std::min(x1, layout.R());
        top = std::max(top, layout.T());
        bottom = std::min(bottom, layout.B());
        if (x1 <= x0 || bottom < top)
            continue;
        bars.push_back({k, Rect{x0 + shiftX, top - shiftY, x1 - x0, bottom - top}, depthX, depthY});
    }
    return bars;
}

std::vector<bool> paintedOver(const std::vector<BarShape>& bars) {
    std::vector<bool> hidden(bars.size(), false);
    std::size_t start = 0;
    while (start < bars.size()) {
        // A run of bars on the same columns.
        std::size_t end = start + 1;
        const Rect& f = bars[start].front;
        while (end < bars.size() && bars[end].front.x == f.x && bars[end].front.width == f.width)
            ++end;
        if (f.width < kEdgedBarWidth) {
            // From the last bar back: a bar is hidden when a later one spans it.
            // The span kept is always one later bar's: the first from the back,
            // replaced by any that reaches past it both ways.
            int top = std::numeric_limits<int>::max();
            int bottom = std::numeric_limits<int>::min();
            for (std::size_t i = end; i-- > start;) {
                const Rect& r = bars[i].front;
                if (r.y >= top && r.bottom() <= bottom) {
                    hidden[i] = true;
                } else if (r.y <= top && r.bottom() >= bottom) {
                    top = r.y;
                    bottom = r.bottom();
                }
            }
        }
        start = end;
    }
    return hidden;
}

std::vector<LinePoint> linePoints(const ChartLayout& layout, const ChartSeries& series) {
    std::vector<LinePoint> points;
    const IndexRange r = sectionsNearView(layout, series.count());
    for (int k = r.first; k <= r.last; ++k) {
        const double value = series.points[static_cast<std::size_t>(k)].value;
        points.push_back({k, {layout.bottomAxisPixel(k), valuePixel(layout, series, value)}});
    }
    return points;
}

std::vector<MarkShape> markShapes(const ChartLayout& layout, const ChartSeries& series,
                                  const TextMetrics& metrics) {
    std::vector<MarkShape> marks;
    if (!series.marksVisible)
        return marks;
    const int textH = metrics.lineHeight(TextRole::Mark);
    // Larger values lie downward on an inverted axis, and the marks follow them.
    const Scales& scales = layout.scales();
    const bool downward =
        series.vertAxis == VerticalAxis::Right ? scales.right.inverted : scales.left.inverted;
    const int boxTop = layout.T() - layout.dy();
    const int boxBottom = layout.B();
    int widest = 0;
    for (const LinePoint& p : linePoints(layout, series)) {
        const Point at = p.at;
        if (at.x < layout.L() || at.x > layout.R() || at.y < layout.T() || at.y > layout.B()) {
            continue;  // the point itself is out of view
        }
        const std::string& text = series.points[static_cast<std::size_t>(p.index)].label;
        if (text.empty())
            continue;
        // On a crowded axis a mark per point would stack into a column that
        // hides everything under it. Checked before measuring the text: most
        // points of a crowded axis end here.
        if (!marks.empty() && at.x - marks.back().anchor.x < kMarkMinimumSpacing)
            continue;
        const int w = metrics.textWidth(TextRole::Mark, text);
        auto placed = [&](bool down) {
            const int end = down ? at.y + kMarkArrowLength : at.y - kMarkArrowLength;
            const Rect box{at.x - w / 2, down ? end : end - textH, w, textH};
            return MarkShape{p.index, at, {at.x, end}, box};
        };
        auto fits = [&](const MarkShape& m) {
            return m.textBox.y >= boxTop && m.textBox.bottom() <= boxBottom && m.textBox.x >= 0 &&
                   m.textBox.right() <= layout.width();
        };
        MarkShape mark = placed(downward);
        if (!fits(mark)) {
            const MarkShape other = placed(!downward);
            if (!fits(other))
                continue;
            mark = other;
        }
        // Marks come from left to right, so only the recent ones can reach this one.
        widest = std::max(widest, w);
        bool covers = false;
        for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
            if (it->anchor.x + (widest + 1) / 2 + 2 < mark.textBox.x)
                break;
            const Rect padded{mark.textBox.x - 2, mark.textBox.y, mark.textBox.width + 4,
                              mark.textBox.height};
            if (padded.intersects(it->textBox)) {
                covers = true;
                break;
            }
        }
        if (!covers)
            marks.push_back(mark);
    }
    return marks;
}

bool hasVisiblePoint(const ChartLayout& layout, const ChartSeries& series) noexcept {
    const int first = std::max(layout.firstVisibleIndex(), 0);
    const int last = std::min(layout.lastVisibleIndex(), series.count() - 1);
    return first <= last;
}

}  // namespace kelvane::chart
