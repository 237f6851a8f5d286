// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PixelGrid: where the calculator's logical pixels fall on the device pixels of
// a screen with a device pixel ratio, such as 1.5 or 2 on a high-density screen.
// The pictures are drawn in device pixels, without antialiasing, so text is
// sharp and the band fill meets nothing but exact colours; the geometry stays
// in logical pixels.
//
// A picture box at logical place `origin` covers the device pixels from
// round(origin * ratio) on, as Qt places and clips it; logical pixel v of the
// box covers the device pixels whose centres lie in it, which a pointer over
// them hits too. At a ratio like 1.5 logical pixels are alternately one and
// two device pixels wide, and a box may start in the middle of a device pixel;
// so lines are drawn lineWidth() device pixels wide wherever they lie, and a
// grid stays even.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace ohmara {

class PixelGrid {
  public:
    explicit PixelGrid(qreal ratio = 1.0, QPoint origin = {}) noexcept;

    qreal ratio() const noexcept { return m_ratio; }
    // The first device pixel of logical column x and of logical row y.
    int deviceX(int x) const noexcept { return device(m_origin.x(), x); }
    int deviceY(int y) const noexcept { return device(m_origin.y(), y); }
    QPoint pixel(QPoint logical) const noexcept {
        return {deviceX(logical.x()), deviceY(logical.y())};
    }
    // The device pixels that the logical pixels of `logical` cover.
    QRect area(const QRect& logical) const noexcept;
    QSize size(QSize logical) const noexcept {
        return {deviceX(logical.width()), deviceY(logical.height())};
    }
    // The device pixels of a one-pixel line.
    int lineWidth() const noexcept;
    // The logical pixel under a pointer at `position` (logical coordinates from
    // the box's corner): the one that holds the centre of the device pixel there.
    QPoint logicalPixel(QPointF position) const noexcept;

    // A white picture of `logical` size in device pixels, which painters draw
    // on in logical coordinates.
    QImage blankImage(QSize logical) const;

  private:
    int device(int origin, int v) const noexcept;

    qreal m_ratio;
    QPoint m_origin;
};

// Fills the device pixels `deviceRect` of `image`, whatever its pixel ratio.
void fillDevicePixels(QImage& image, const QRect& deviceRect, const QColor& colour);

}  // namespace ohmara
