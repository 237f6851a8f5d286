// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/pixelgrid.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ohmara {
namespace {

// Rounding half up, as Qt rounds the places of widgets on the device.
int roundHalfUp(qreal v) noexcept {
    return static_cast<int>(std::floor(v + 0.5));
}

}  // namespace

PixelGrid::PixelGrid(qreal ratio, QPoint origin) noexcept
    : m_ratio(ratio > 0 ? ratio : 1.0), m_origin(origin) {}

int PixelGrid::device(int origin, int v) const noexcept {
    return roundHalfUp((origin + v) * m_ratio) - roundHalfUp(origin * m_ratio);
}

QRect PixelGrid::area(const QRect& logical) const noexcept {
    return QRect(QPoint(deviceX(logical.left()), deviceY(logical.top())),
                 QPoint(deviceX(logical.right() + 1) - 1, deviceY(logical.bottom() + 1) - 1));
}

int PixelGrid::lineWidth() const noexcept {
    return std::max(1, roundHalfUp(m_ratio));
}

// Device pixel d of a box belongs to logical pixel v when the centre of d lies
// in v, a centre on the border between two counting to the first (half-up
// rounding puts it there). The allowance absorbs the rounding error of a
// position that Qt divided by the ratio.
QPoint PixelGrid::logicalPixel(QPointF position) const noexcept {
    auto pixel = [this](qreal p) {
        return static_cast<int>(std::ceil(p + 0.5 / m_ratio - 1e-6)) - 1;
    };
    return QPoint(pixel(position.x()), pixel(position.y()));
}

QImage PixelGrid::blankImage(QSize logical) const {
    QImage image(size(logical), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(m_ratio);
    return image;
}

void fillDevicePixels(QImage& image, const QRect& deviceRect, const QColor& colour) {
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1.0);
    {
        QPainter painter(&image);
        painter.fillRect(deviceRect, colour);
    }
    image.setDevicePixelRatio(ratio);
}

}  // namespace ohmara
