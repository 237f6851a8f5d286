// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace ohmara {

ImageBox::ImageBox(const QString& name, const QRect& geometry, qreal ratio, QWidget* parent)
    : QWidget(parent), m_grid(ratio, geometry.topLeft()) {
    setObjectName(name);
    setGeometry(geometry);
    setMouseTracking(true);
}

void ImageBox::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

QImage& ImageBox::canvas() {
    if (m_picture.isNull())
        m_picture = m_grid.blankImage(size());
    return m_picture;
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    // The picture carries its pixel ratio, so it lands one to one on the device.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}

// Every pointer event is accepted: a box the handlers ignore must not pass the
// movement on to the window, whose own handler clears the read-out strip.
void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = m_grid.logicalPixel(event->position());
    emit mouseMoved(p.x(), p.y());
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(m_grid.logicalPixel(event->position())))
        emit clicked();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

}  // namespace ohmara
