// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane::chart {

namespace {

constexpr int kMargin = 6;    // around everything; holds the panel's lowered bevel
constexpr int kGap = 4;       // between a title and what it names
constexpr int kTick = 4;      // tick mark length, outside the plot
constexpr int kTickGap = 4;   // between a tick and its label
constexpr int kLabelGap = 4;  // least room between two section labels

// The depth of the box grows with the chart but never swallows the plot.
int depthFor(int width, int height) {
    const int byArea = static_cast<int>(std::lround(std::min(width, height) * 0.08));
    return std::clamp(byArea, 8, 36);
}

int roundPixel(double p) noexcept {
    return static_cast<int>(std::lround(p));
}

int clampToInt(double v) noexcept {
    constexpr double limit = std::numeric_limits<int>::max() / 2.0;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -limit, limit));
}

}  // namespace

ChartLayout::ChartLayout(int width, int height, const Scales& scales, const ChartData& data,
                         const TextMetrics& metrics)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_scales(scales) {
    const int titleH = metrics.lineHeight(TextRole::Title);
    const int labelH = metrics.lineHeight(TextRole::AxisLabel);
    const int axisTitleH = metrics.lineHeight(TextRole::AxisTitle);
    const int depth = depthFor(m_width, m_height);
    m_dx = depth;
    m_dy = depth;

    m_titleBox = {0, kMargin, m_width, titleH};
    // The rear wall rises dy above the front plane; above it there is room for
    // half of the right axis' top label.
    m_top = kMargin + titleH + kGap + m_dy + (labelH + 1) / 2;
    m_bottomTitleBox = {0, m_height - kMargin - axisTitleH, m_width, axisTitleH};
    m_bottom = std::max(m_bottomTitleBox.y - 2 - labelH - kTick - 1, m_top + 1);

    placeVerticalLabels(metrics);

    int leftWidth = 0;
    for (const AxisLabel& l : m_leftLabels) leftWidth = std::max(leftWidth, l.box.width);
    int rightWidth = 0;
    for (const AxisLabel& l : m_rightLabels) rightWidth = std::max(rightWidth, l.box.width);
    m_left = kMargin + axisTitleH + kGap + leftWidth + kTick + kTickGap;
    const int rearRight = m_width - kMargin - axisTitleH - kGap - rightWidth - kTick - kTickGap;
    m_right = std::max(rearRight - m_dx, m_left + 1);

    // Now that L and R are known the labels get their columns.
    for (AxisLabel& l : m_leftLabels) l.box.x = m_left - kTick - kTickGap - l.box.width;
    for (AxisLabel& l : m_rightLabels) l.box.x = m_right + m_dx + kTick + kTickGap;

    m_leftTitleCentre = {kMargin + axisTitleH / 2, (m_top + m_bottom) / 2};
    m_rightTitleCentre = {m_width - kMargin - axisTitleH / 2, (m_top + m_bottom) / 2 - m_dy};

    placeBottomLabels(data, metrics);
}

void ChartLayout::placeVerticalLabels(const TextMetrics& metrics) {
    const int labelH = metrics.lineHeight(TextRole::AxisLabel);
    const double length = m_bottom - m_top;
    const double spacing = labelH + 8;
    auto place = [&](const AxisScale& scale, bool rear, std::vector<AxisLabel>& out) {
        out.clear();
        for (double v : tickValues(scale, length, spacing)) {
            AxisLabel l;
            l.value = v;
            l.pixel = roundPixel(valueToPixel(scale, v, m_bottom, m_top)) - (rear ? m_dy : 0);
            l.text = axisValueText(v);
            l.box = {0, l.pixel - labelH / 2, metrics.textWidth(TextRole::AxisLabel, l.text),
                     labelH};
            out.push_back(std::move(l));
        }
    };
    place(m_scales.left, false, m_leftLabels);
    place(m_scales.right, true, m_rightLabels);
}

void ChartLayout::placeBottomLabels(const ChartData& data, const TextMetrics& metrics) {
    m_bottomLabels.clear();
    const auto& points = data.series1.points;
    const int first = std::max(firstVisibleIndex(), 0);
    const int last = std::min(lastVisibleIndex(), static_cast<int>(points.size()) - 1);
    const int labelH = metrics.lineHeight(TextRole::AxisLabel);
    int freeFrom = std::numeric_limits<int>::min();  // first column a new label may use
    // A label that would run into the one before it is left out, as on any
    // crowded axis; the sections stay readable through the mouse read-out.
    for (int k = first; k <= last; ++k) {
        const std::string& text = points[static_cast<std::size_t>(k)].label;
        if (text.empty())
            continue;
        const int x = bottomAxisPixel(k);
        if (x < freeFrom)
            continue;  // runs into the label before whatever its width
        const int w = metrics.textWidth(TextRole::AxisLabel, text);
        const Rect box{x - w / 2, m_bottom + kTick + 1, w, labelH};
        if (box.x < freeFrom || box.x < 0 || box.right() > m_width)
            continue;
        m_bottomLabels.push_back({static_cast<double>(k), x, text, box});
        freeFrom = box.right() + kLabelGap;
    }
}

int ChartLayout::leftAxisPixel(double value) const noexcept {
    return roundPixel(valueToPixel(m_scales.left, value, m_bottom, m_top));
}

int ChartLayout::rightAxisPixel(double value) const noexcept {
    return roundPixel(valueToPixel(m_scales.right, value, m_bottom, m_top));
}

double ChartLayout::bottomAxisPixelExact(double value) const noexcept {
    return valueToPixel(m_scales.bottom, value, m_left + m_dx, m_right);
}

int ChartLayout::bottomAxisPixel(double value) const noexcept {
    return roundPixel(bottomAxisPixelExact(value));
}

double ChartLayout::leftAxisValue(int y) const noexcept {
    return pixelToValue(m_scales.left, y, m_bottom, m_top);
}

double ChartLayout::rightAxisValue(int y) const noexcept {
    return pixelToValue(m_scales.right, y, m_bottom, m_top);
}

double ChartLayout::bottomAxisValue(int x) const noexcept {
    return pixelToValue(m_scales.bottom, x, m_left + m_dx, m_right);
}

bool ChartLayout::isOverRearWall(int x, int y) const noexcept {
    const int fx = x - m_dx;
    const int fy = y + m_dy;
    return fx >= m_left && fx < m_right && fy >= m_top && fy < m_bottom;
}

bool ChartLayout::isOverPlotBox(int x, int y) const noexcept {
    // The box is the front rectangle swept by t * (dx, -dy), t from 0 to 1.
    if (m_dx <= 0 || m_dy <= 0) {
        return x >= m_left && x < m_right && y >= m_top && y < m_bottom;
    }
    const double lowT = std::max({0.0, double(x - m_right) / m_dx, double(m_top - y) / m_dy});
    const double highT = std::min({1.0, double(x - m_left) / m_dx, double(m_bottom - y) / m_dy});
    return lowT <= highT;
}

int ChartLayout::firstVisibleIndex() const noexcept {
    return clampToInt(std::ceil(m_scales.bottom.minimum));
}

int ChartLayout::lastVisibleIndex() const noexcept {
    return clampToInt(std::floor(m_scales.bottom.maximum));
}

}  // namespace kelvane::chart
