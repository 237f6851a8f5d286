// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartView: the result chart on screen (Chart1 of the main window). It draws
// the chart data of the last calculation, zooms and scrolls it, and hands the
// window its hooks: the level outlines before and after the bars, the end of
// every drawing, and every mouse move for the read-out and the cross-hair.
//
// The finished chart is kept as an image, so a mouse move only repaints the few
// pixels of the cross-hair. A cross-hair is drawn by exclusive or over the
// chart: drawing the same one again removes it. Every new drawing of the chart
// wipes the cross-hairs and then calls the after-draw hook.
//
// The main window's chart side (kelvane/app/chartpanel.h) gives the chart its
// ChartData and hooks its handlers in: Series1BeforeDrawValues and
// Series2AfterDrawValues draw the level outlines (levelpainter.h),
// Chart1AfterDraw forgets the cross-hair, and Chart1MouseMove, on mouseMoved,
// moves it (readout.h: moveCrossHair) and fills the read-outs
// (readoutlabels.h). After the engine has filled the data, also after a fault,
// the window calls refresh().

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "kelvane/chart/chartcanvas.h"
#include "kelvane/chart/chartfonts.h"
#include "kelvane/chart/chartlayout.h"
#include "kelvane/chart/chartpainter.h"
#include "kelvane/chart/chartzoom.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

class ChartView : public QWidget {
    Q_OBJECT
  public:
    explicit ChartView(QWidget* parent = nullptr);

    // The data to draw, zoom and scroll; not owned. Null draws an empty chart.
    void setData(ChartData* data);
    ChartData* data() const noexcept { return m_data; }
    // The data has changed (a calculation ran): draw it anew. Ends a zoom
    // animation on its final scales.
    void refresh();

    // The layout of the chart as it is on screen (during an animated zoom, of
    // the step now shown).
    const ChartLayout& layout() const;

    void setSeries1BeforeDrawValues(DrawHook hook) {
        m_hooks.series1BeforeDrawValues = std::move(hook);
    }
    void setSeries2AfterDrawValues(DrawHook hook) {
        m_hooks.series2AfterDrawValues = std::move(hook);
    }
    void setAfterDraw(std::function<void()> hook) { m_afterDraw = std::move(hook); }

    // Draws a cross-hair by exclusive or at (x, y): a vertical line through the
    // front plot rectangle and a horizontal one across the rear wall. Drawing
    // the same cross-hair again removes it.
    void drawCrossHair(int x, int y, const QColor& color, Qt::PenStyle style);

    // Zoom switches: mouse zooming with a dragged rectangle, and whether zooms
    // move to their new ranges in `steps` animated steps.
    void setAllowZoom(bool allow) noexcept { m_allowZoom = allow; }
    bool allowZoom() const noexcept { return m_allowZoom; }
    void setAnimatedZoom(bool animated, int steps);
    bool animatedZoom() const noexcept { return m_animated; }
    int animatedZoomSteps() const noexcept { return m_animationSteps; }
    bool isAnimating() const noexcept { return m_animationTimer.isActive(); }

    void zoomByPercent(double percent);
    // Restores the scales saved at the first zoom or scroll, and redraws.
    void undoZoom();
    const ChartZoom& zoomState() const noexcept { return m_zoom; }

    // The chart as last drawn, without cross-hairs (for tests and pictures).
    QImage chartImage();
    // How many times the chart has been drawn in full.
    int drawCount() const noexcept { return m_drawCount; }

    QSize sizeHint() const override { return {385, 330}; }

  signals:
    // Every mouse move over the chart, at the mouse position in chart pixels.
    void mouseMoved(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    struct CrossHair {
        int x;
        int y;
        QColor color;
        Qt::PenStyle style;
        bool operator==(const CrossHair&) const = default;
    };
    Scales shownScales() const;
    void invalidate();
    void ensureDrawn();
    void startTransition(const Scales& from);
    void nextAnimationStep();
    void stopAnimation();
    QRect crossHairVertical(const CrossHair& c) const;
    QRect crossHairHorizontal(const CrossHair& c) const;
    QRect rubberBand() const;

    ChartData* m_data = nullptr;
    ChartData m_empty;  // shown while no data is set
    ChartFonts m_fonts;
    ChartHooks m_hooks;
    std::function<void()> m_afterDraw;

    mutable std::optional<ChartLayout> m_layout;  // of shownScales() at the current size
    QImage m_image;
    bool m_imageValid = false;
    int m_drawCount = 0;
    std::vector<CrossHair> m_crossHairs;  // drawn since the last full drawing

    ChartZoom m_zoom;
    bool m_allowZoom = true;
    bool m_animated = false;
    int m_animationSteps = 1;
    QTimer m_animationTimer;
    Scales m_animationFrom;
    int m_animationStep = 0;
    std::optional<Scales> m_animationShown;

    enum class Drag { None, Zoom, Scroll };
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    QPoint m_dragNow;
};

}  // namespace kelvane::chart
