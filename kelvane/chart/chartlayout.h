// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartLayout: where everything of the result chart lies for one widget size,
// one set of axis scales and one set of data. Computed once per drawing; the
// painter only reads it, and the mouse read-out, the cross-hair and the zoom ask
// it, so no piece of geometry is computed in two places.
//
// The plot is a box seen slightly from above and from the right: its front
// plane is the rectangle (L, T, R, B); its rear wall is that rectangle moved by
// (+dx, -dy). The left wall joins the two planes on the left, the floor joins
// them at the bottom. Vertical axis values map to the front plane (a level is
// drawn at y on the front and at y - dy on the rear wall). The bottom axis maps
// to x on the front plane from L + dx to R: the columns that also lie in front
// of the rear wall, so that the mouse, which reads sections only over the rear
// wall, reaches every section. The left axis labels stand left of the front
// plane, the right axis labels right of the rear wall, the section labels under
// the front edge.
//
// Nothing here needs Qt: text sizes come through TextMetrics.

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/chart/chartscales.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const noexcept { return x + width; }    // first column outside
    int bottom() const noexcept { return y + height; }  // first row outside
    bool intersects(const Rect& o) const noexcept {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The kinds of text the chart writes; each has its own font.
enum class TextRole { Title, AxisLabel, AxisTitle, Mark, LevelText };

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual int textWidth(TextRole role, std::string_view utf8) const = 0;
    virtual int lineHeight(TextRole role) const = 0;
};

// A tick of an axis and its label. `pixel` is the tick's y (vertical axes; for
// the right axis already on the rear wall) or x (bottom axis).
struct AxisLabel {
    double value = 0;
    int pixel = 0;
    std::string text;
    Rect box;  // where the label text goes
};

class ChartLayout {
  public:
    ChartLayout() = default;
    ChartLayout(int width, int height, const Scales& scales, const ChartData& data,
                const TextMetrics& metrics);

    int width() const noexcept { return m_width; }
    int height() const noexcept { return m_height; }
    const Scales& scales() const noexcept { return m_scales; }

    // The front plane and the displacement of the rear wall.
    int L() const noexcept { return m_left; }
    int T() const noexcept { return m_top; }
    int R() const noexcept { return m_right; }
    int B() const noexcept { return m_bottom; }
    int dx() const noexcept { return m_dx; }
    int dy() const noexcept { return m_dy; }

    // Value -> pixel on the front plane, rounded to whole pixels.
    int leftAxisPixel(double value) const noexcept;
    int rightAxisPixel(double value) const noexcept;
    int bottomAxisPixel(double value) const noexcept;
    double bottomAxisPixelExact(double value) const noexcept;
    // Pixel on the front plane -> value.
    double leftAxisValue(int y) const noexcept;
    double rightAxisValue(int y) const noexcept;
    double bottomAxisValue(int x) const noexcept;

    // True when (x, y) lies on the rear wall, that is (x - dx, y + dy) lies in
    // the front rectangle, left and top edges included, right and bottom not.
    bool isOverRearWall(int x, int y) const noexcept;
    // True when (x, y) lies anywhere on the plot box as drawn: front plane,
    // rear wall, or the walls between them.
    bool isOverPlotBox(int x, int y) const noexcept;

    // The bottom axis values whose sections are at least partly in view.
    int firstVisibleIndex() const noexcept;
    int lastVisibleIndex() const noexcept;

    const std::vector<AxisLabel>& leftLabels() const noexcept { return m_leftLabels; }
    const std::vector<AxisLabel>& rightLabels() const noexcept { return m_rightLabels; }
    const std::vector<AxisLabel>& bottomLabels() const noexcept { return m_bottomLabels; }

    Rect titleBox() const noexcept { return m_titleBox; }
    Rect bottomTitleBox() const noexcept { return m_bottomTitleBox; }
    // The axis titles are written turned: the left one reading upward, the right
    // one reading downward, each centred on this point.
    Point leftTitleCentre() const noexcept { return m_leftTitleCentre; }
    Point rightTitleCentre() const noexcept { return m_rightTitleCentre; }

  private:
    void placeVerticalLabels(const TextMetrics& metrics);
    void placeBottomLabels(const ChartData& data, const TextMetrics& metrics);

    int m_width = 0;
    int m_height = 0;
    Scales m_scales;
    int m_left = 0;
    int m_top = 0;
    int m_right = 1;
    int m_bottom = 1;
    int m_dx = 0;
    int m_dy = 0;
    std::vector<AxisLabel> m_leftLabels;
    std::vector<AxisLabel> m_rightLabels;
    std::vector<AxisLabel> m_bottomLabels;
    Rect m_titleBox;
    Rect m_bottomTitleBox;
    Point m_leftTitleCentre;
    Point m_rightTitleCentre;
};

}  // namespace kelvane::chart
