// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/programicon.h"

#include <QPainter>
#include <QPixmap>

namespace lumoset {
namespace {

// Drawn on a 64 × 64 grid and scaled, so every size has the same proportions.
void drawGrid(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 8, 56, 48), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0xd7, 0xea));  // header row
    p.drawRect(QRectF(5, 9, 54, 10));
    p.setBrush(QColor(0x2c, 0x6f, 0xbb));  // selected row
    p.drawRect(QRectF(5, 31, 54, 10));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    for (qreal y : {19, 30, 41}) p.drawLine(QPointF(5, y), QPointF(59, y));
    for (qreal x : {22, 40}) p.drawLine(QPointF(x, 9), QPointF(x, 55));
}

QPixmap programPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / 64.0, size / 64.0);
    drawGrid(p);
    return pixmap;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(programPixmap(size));
    return icon;
}

}  // namespace lumoset
