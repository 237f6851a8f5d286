// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ImageBox: a picture box with its own drawing surface, the building block of
// the calculator window. It shows its picture at its top-left corner, reports
// every pointer movement over it (and, while a button is held after a press in
// it, movements outside it) and reports a click: a left press and release both
// inside it.
//
// Pictures are drawn on the box's own grid of device pixels (pixelgrid.h) and
// shown one to one; pointer positions are reported in logical pixels, each the
// logical pixel drawn under the pointer.

#include <QImage>
#include <QWidget>

#include "ohmara/pixelgrid.h"

namespace ohmara {

class ImageBox final : public QWidget {
    Q_OBJECT
  public:
    // `ratio`: the device pixel ratio its pictures are drawn at.
    ImageBox(const QString& name, const QRect& geometry, qreal ratio, QWidget* parent);

    // Where the box's logical pixels fall on the device.
    const PixelGrid& grid() const noexcept { return m_grid; }
    const QImage& picture() const noexcept { return m_picture; }
    // Shows a copy of `picture`; later drawing on this box leaves the original alone.
    void setPicture(const QImage& picture);
    // The drawing surface: the picture, or a white bitmap of the box's size made
    // on first use, in device pixels. Call update() after drawing.
    QImage& canvas();

  signals:
    void mouseMoved(int x, int y);
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage m_picture;
    PixelGrid m_grid;
    bool m_pressed = false;
};

}  // namespace ohmara
