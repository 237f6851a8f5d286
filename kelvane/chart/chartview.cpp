// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "kelvane/chart/chartlook.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"

namespace kelvane::chart {

namespace {
// The wait between animation frames. With N steps the first frame shows at once and each of the
// next N-1 timeouts advances one step, so 10 steps take about 9 × 30 = 270 ms.
constexpr int kAnimationIntervalMs = 30;
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
    setToolTip(qtcommon::toQString(look::kHint));
    m_animationTimer.setInterval(kAnimationIntervalMs);
    // Each timeout advances the zoom animation by one frame.
    qtcommon::connectGuarded(&m_animationTimer, &QTimer::timeout, this,
                             &ChartView::nextAnimationStep);
}

void ChartView::setData(ChartData* data) {
    m_data = data;
    refresh();
}

void ChartView::refresh() {
    // Ending the animation first lets the redraw use the data's own scales rather than a step on
    // the way to them.
    stopAnimation();
    invalidate();
}

// An interpolated step while an animation runs; otherwise the ranges the data resolves to, or
// those of the empty data while none is set.
Scales ChartView::shownScales() const {
    if (m_animationShown)
        return *m_animationShown;
    return resolveScales(m_data ? *m_data : m_empty);
}

const ChartLayout& ChartView::layout() const {
    // Built lazily and cached until invalidate() or stopAnimation() drops it, which is why it is
    // mutable and can be filled from const callers.
    if (!m_layout) {
        m_layout.emplace(width(), height(), shownScales(), m_data ? *m_data : m_empty, m_fonts);
    }
    return *m_layout;
}

void ChartView::invalidate() {
    // Both caches go together: the next paint rebuilds the layout and then the image from it.
    m_layout.reset();
    m_imageValid = false;
    update();
}

void ChartView::ensureDrawn() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    // A redraw also happens when the device pixel size changes. For example, 385 × 330 at ratio 2
    // needs a 770 × 660 image.
    if (m_imageValid && m_image.size() == pixels)
        return;
    m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    {
        QPainter p(&m_image);
        paintChart(p, layout(), m_data ? *m_data : m_empty, m_fonts, m_hooks);
    }
    m_imageValid = true;
    ++m_drawCount;
    // The new drawing has wiped every cross-hair.
    m_crossHairs.clear();
    // The hook runs after the cross-hair list is cleared, so it sees a chart with no cross-hair on
    // it.
    if (m_afterDraw)
        m_afterDraw();
}

QImage ChartView::chartImage() {
    ensureDrawn();
    return m_image;
}

void ChartView::paintEvent(QPaintEvent* event) {
    ensureDrawn();
    QPainter p(this);
    const QRect r = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    // The event rectangle is in logical pixels and the image is in device pixels, so the source
    // rectangle is scaled by the ratio.
    p.drawImage(r, m_image,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    if (!m_crossHairs.empty()) {
        const ChartLayout& g = layout();
        // The cached image never holds a cross-hair, so each listed one is laid over it again by
        // exclusive or on every paint.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (const CrossHair& c : m_crossHairs) {
            p.setPen(QPen(c.color, 0, c.style));
            // The end points are left out, as a line drawn from one point to the
            // next leaves out the last; where the two lines cross the pixel is
            // turned twice and keeps its colour.
            p.drawLine(c.x, g.T(), c.x, g.B() - 1);
            // The horizontal line is shifted right by dx so that it runs across the rear wall
            // instead of the front plane.
            p.drawLine(g.L() + g.dx(), c.y, g.R() + g.dx() - 1, c.y);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The rubber band is drawn last, on top of the chart and the cross-hairs, only while a zoom
    // drag runs.
    if (m_drag == Drag::Zoom) {
        p.setPen(QPen(Qt::black, 0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rubberBand());
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    invalidate();
}

QRect ChartView::crossHairVertical(const CrossHair& c) const {
    const ChartLayout& g = layout();
    return QRect(c.x, g.T(), 1, g.B() - g.T());
}

QRect ChartView::crossHairHorizontal(const CrossHair& c) const {
    const ChartLayout& g = layout();
    return QRect(g.L() + g.dx(), c.y, g.R() - g.L(), 1);
}

void ChartView::drawCrossHair(int x, int y, const QColor& color, Qt::PenStyle style) {
    const CrossHair c{x, y, color, style};
    // Exclusive or twice restores the pixels: the same cross-hair again erases it.
    const auto same = std::find(m_crossHairs.begin(), m_crossHairs.end(), c);
    if (same != m_crossHairs.end()) {
        m_crossHairs.erase(same);
    } else {
        m_crossHairs.push_back(c);
    }
    // Only the two one-pixel strips of the lines are repainted, not the whole chart.
    update(crossHairVertical(c));
    update(crossHairHorizontal(c));
}

void ChartView::setAnimatedZoom(bool animated, int steps) {
    m_animated = animated;
    // Steps are clamped to at least 1. One step means no animation, because startTransition()
    // needs more than one.
    m_animationSteps = std::max(steps, 1);
}

void ChartView::zoomByPercent(double percent) {
    // The shown scales are taken before the zoom changes the axes, so the animation starts from
    // what is on screen.
    const Scales from = shownScales();
    m_zoom.zoomByPercent(m_data ? *m_data : m_empty, percent);
    startTransition(from);
}

void ChartView::undoZoom() {
    // An undo jumps straight to the restored scales without animating.
    stopAnimation();
    m_zoom.undo(m_data ? *m_data : m_empty);
    invalidate();
}

void ChartView::startTransition(const Scales& from) {
    stopAnimation();
    const Scales to = shownScales();
    // The zoom animates only when animation is switched on, there is more than one step and the
    // scales really change. Otherwise the final ranges are drawn at once.
    if (m_animated && m_animationSteps > 1 && from != to) {
        m_animationFrom = from;
        m_animationStep = 1;
        m_animationShown = interpolateScales(from, to, 1, m_animationSteps);
        m_animationTimer.start();
    }
    invalidate();
}

void ChartView::nextAnimationStep() {
    ++m_animationStep;
    // On the last tick the interpolated scales are dropped, so shownScales() falls back to the
    // data's final ranges.
    if (m_animationStep >= m_animationSteps) {
        stopAnimation();
    } else {
        // The target is resolved from the data again on every tick.
        const Scales to = resolveScales(m_data ? *m_data : m_empty);
        m_animationShown =
            interpolateScales(m_animationFrom, to, m_animationStep, m_animationSteps);
    }
    invalidate();
}

void ChartView::stopAnimation() {
    m_animationTimer.stop();
    m_animationShown.reset();
    // The cached layout was built from interpolated scales, so it must go. Callers invalidate
    // afterwards to repaint.
    m_layout.reset();
}

QRect ChartView::rubberBand() const {
    // Normalized so that a drag up or to the left still gives a rectangle with positive size.
    return QRect(m_dragStart, m_dragNow).normalized();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A drag starts only inside the plot box and only when no other drag is running. Other buttons
    // set no drag.
    if (m_drag == Drag::None && layout().isOverPlotBox(at.x(), at.y())) {
        if (event->button() == Qt::LeftButton && m_allowZoom) {
            m_drag = Drag::Zoom;
        } else if (event->button() == Qt::RightButton) {
            m_drag = Drag::Scroll;
        }
        m_dragStart = m_dragNow = at;
    }
    QWidget::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_drag == Drag::Scroll && at != m_dragNow) {
        stopAnimation();
        // Each move scrolls only by the pixels since the last move, using the layout of the scales
        // before this step.
        const QPoint by = at - m_dragNow;
        m_zoom.scroll(m_data ? *m_data : m_empty, layout(), by.x(), by.y());
        m_dragNow = at;
        invalidate();
    } else if (m_drag == Drag::Zoom) {
        // The old and new rectangles are both repainted, each widened by a pixel so the outline
        // drawn on its edges is covered.
        update(rubberBand().adjusted(-1, -1, 1, 1));
        m_dragNow = at;
        update(rubberBand().adjusted(-1, -1, 1, 1));
    }
    emit mouseMoved(at.x(), at.y());
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The drag ends before the repaint request, so that repaint no longer draws the band.
    if (m_drag == Drag::Zoom && event->button() == Qt::LeftButton) {
        m_drag = Drag::None;
        update(rubberBand().adjusted(-1, -1, 1, 1));
        const Scales from = shownScales();
        // Taken before the axes change, so the dragged pixels map through the scales shown when
        // the drag ended.
        const ChartLayout g = layout();
        ChartData& d = m_data ? *m_data : m_empty;
        if (m_zoom.dragRectangle(d, g, {m_dragStart.x(), m_dragStart.y()}, {at.x(), at.y()})) {
            // When true comes back but nothing is zoomed, the drag went left or up and undid the
            // zoom.
            if (m_zoom.zoomed()) {
                startTransition(from);
            } else {
                refresh();  // dragged backwards: undone at once
            }
        }
    } else if (m_drag == Drag::Scroll && event->button() == Qt::RightButton) {
        m_drag = Drag::None;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kelvane::chart
