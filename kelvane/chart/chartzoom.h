// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zooming and scrolling the result chart: zoom by a percentage (the zoom
// buttons), zoom to a rectangle dragged with the left mouse button, scroll by
// dragging with the right one, and undo.
//
// All of them change the axes of the chart data, so every axis shows the new
// range until the next zoom, scroll or undo (a calculation sets the left and
// right limits again but keeps the bottom axis as the user left it). The first
// zoom or scroll after start or after an undo saves the scales then in force;
// undo restores exactly those, even when a calculation has set other limits
// since, and gives an automatic axis back its automatic range.
//
// Animation is the view's business: the data always holds the final ranges.

#include <array>

#include "kelvane/chart/chartlayout.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

class ChartZoom {
  public:
    // A dragged rectangle smaller than this in either direction does nothing.
    static constexpr int kMinimumDragPixels = 16;

    bool zoomed() const noexcept { return m_zoomed; }

    // Every visible range [min, max] becomes [min + d, max - d] with
    // d = (max - min) * (percent - 100) / 100: 110 narrows each range by a tenth
    // of its span at both ends, 90 widens it by a tenth.
    void zoomByPercent(ChartData& data, double percent);

    // A left-button drag from `from` to `to` on the chart (pixels on the front
    // plane). Dragged right and down by the minimum or more: the axes show the
    // rectangle. Dragged left or up by the minimum or more: undo. Returns true
    // when the axes changed.
    bool dragRectangle(ChartData& data, const ChartLayout& layout, Point from, Point to);

    // A right-button drag by (dxPixels, dyPixels): the chart's content follows
    // the mouse, every axis moving by the values those pixels stand for.
    void scroll(ChartData& data, const ChartLayout& layout, int dxPixels, int dyPixels);

    // Restores the saved scales; false (and nothing changes) when nothing was
    // zoomed or scrolled since start or the last undo.
    bool undo(ChartData& data);

  private:
    struct SavedAxis {
        double minimum = 0;
        double maximum = 0;
        bool automatic = true;
        bool automaticMinimum = true;
        bool automaticMaximum = true;
    };
    void saveScalesOnce(const ChartData& data);

    bool m_zoomed = false;
    std::array<SavedAxis, 3> m_saved;  // left, right, bottom
};

}  // namespace kelvane::chart
