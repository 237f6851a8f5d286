// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/programicon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "qtcommon/chinesedialogs.h"
#include "qtcommon/uiservices.h"

namespace kelvaneboard {
namespace {

// Drawn on a 64 × 64 grid and scaled, so every size has the same proportions:
// a grid of rows beside a green column of results, under a busbar.
void drawBoard(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 10, 56, 48), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2c, 0x6f, 0xbb));  // busbar
    p.drawRect(QRectF(4, 4, 56, 5));
    p.setBrush(QColor(0xc9, 0xd7, 0xea));  // header row
    p.drawRect(QRectF(5, 11, 54, 9));
    p.setBrush(QColor(0x3c, 0xa0, 0x5a));  // results column
    p.drawRect(QRectF(42, 20, 17, 37));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    for (qreal y : {20, 29, 38, 47}) p.drawLine(QPointF(5, y), QPointF(59, y));
    for (qreal x : {18, 42}) p.drawLine(QPointF(x, 11), QPointF(x, 57));
}

QPixmap programPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / 64.0, size / 64.0);
    drawBoard(p);
    return pixmap;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(programPixmap(size));
    return icon;
}

void setUpApplication() {
    qtcommon::setApplicationTitle(QStringLiteral("配电回路表"));
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane-board"));
    qtcommon::useChineseStandardDialogs();
}

}  // namespace kelvaneboard
