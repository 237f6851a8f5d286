// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/toolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelvane {
namespace {

// Icons are drawn in 16×16 logical units. The pixmap is 32×32 device pixels with a device pixel
// ratio of 2, so every drawing function below keeps coordinates in the 0–16 range.
constexpr int kSize = 16;
constexpr qreal kRatio = 2.0;  // drawn at twice the size so high-density screens stay sharp

const QColor kInk(40, 40, 40);
const QColor kBlue(36, 88, 170);
const QColor kGreen(30, 130, 60);
const QColor kRed(190, 40, 40);

// Coordinates ending in .5 put 1-unit strokes on pixel centres, so the edges stay sharp with
// antialiasing. For example, the body spans 1.5 to 14.5.
void floppy(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));  // label
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));  // shutter
}

// Drawn over the floppy for SaveAs, in the lower-right corner. Its tip is at (8.5, 15.5), and the
// far corner reaches the icon's right edge at x = 16.
void pencil(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(240, 190, 60));
    QPainterPath path;
    path.moveTo(8.5, 15.5);
    path.lineTo(9.3, 12.5);
    path.lineTo(14.5, 7.3);
    path.lineTo(16, 8.8);
    path.lineTo(11, 14);
    path.closeSubpath();
    p.drawPath(path);
}

void printer(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper in
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));  // paper out
    p.setPen(QPen(kInk, 0.7));
    p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
    p.drawLine(QPointF(6, 13), QPointF(10, 13));
}

// A small filled triangle pointing down, spanning x 10.5–15.5 and y 12–15. Callers draw it last so
// that it lies on top of their shape.
void menuMark(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPointF tri[] = {{10.5, 12}, {15.5, 12}, {13, 15}};
    p.drawPolygon(tri, 3);
}

// Changes the painter's font (bold, pixel size `px` in logical units) and pen, and leaves them set
// for later drawing. The text is centred in `box`.
void letters(QPainter& p, const QString& text, const QColor& colour, QRectF box, int px) {
    QFont font = p.font();
    font.setPixelSize(px);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// The grey bar is 11 units wide and the green bar 7.5, drawn one under the other.
void coefficient(QPainter& p) {
    // A derating: a full bar and the shorter bar it is corrected to.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(1.5, 2.5, 11, 3));
    p.setBrush(kGreen);
    p.drawRect(QRectF(1.5, 7.5, 7.5, 3));
    menuMark(p);
}

void tripMultiple(QPainter& p) {
    // A lightning bolt: the instantaneous trip.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(245, 200, 40));
    // Seven vertices drawn as one closed polygon, running from the top edge down to y = 15.5.
    const QPointF bolt[] = {{8, 0.5},  {2.5, 8.5}, {6.5, 8.5}, {4.5, 15.5},
                            {11.5, 6}, {7.5, 6},   {10, 0.5}};
    p.drawPolygon(bolt, 7);
    menuMark(p);
}

void calculate(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(QRectF(4.5, 2.5, 7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // A 3×3 keypad of 1.6-unit squares at a 2.5-unit pitch. It runs from x 4.5 to 4.5 + 2·2.5 +
    // 1.6 = 11.1, inside the display's span of 4.5–11.5.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.drawRect(QRectF(4.5 + col * 2.5, 7.5 + row * 2.5, 1.6, 1.6));
        }
    }
}

void userName(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(90, 140, 200));
    p.drawEllipse(QPointF(8, 5), 3.2, 3.2);
    QPainterPath body;
    body.moveTo(2, 15.5);
    // The cubic curve forms the shoulders from (2, 15.5) to (14, 15.5), and closeSubpath adds the
    // straight bottom edge.
    body.cubicTo(2, 9.5, 14, 9.5, 14, 15.5);
    body.closeSubpath();
    p.drawPath(body);
}

void help(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    letters(p, QStringLiteral("?"), Qt::white, QRectF(0, 0, 16, 16), 12);
}

void exitDoor(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(1.5, 1.5, 8, 13));
    // An arrow: a shaft from the door's middle out to x 14.5, plus two head strokes that meet at
    // (14.5, 8). Round caps and joins smooth the point.
    p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(6, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(11.5, 5), QPointF(14.5, 8));
    p.drawLine(QPointF(11.5, 11), QPointF(14.5, 8));
}

void chart(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(1.5, 0.5), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15.5, 14.5));
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(kBlue);
    p.drawRect(QRectF(3.5, 6.5, 3, 8));
    p.setBrush(kRed);
    p.drawRect(QRectF(7.5, 9.5, 3, 5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(11.5, 3.5, 3, 11));
}

// The handle is drawn first, so the filled lens covers its inner end. The text size depends on
// length: "1:1" (3 characters) gets 6 px, while "+" and "-" get 10 px.
void magnifier(QPainter& p, const QString& inside) {
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(15, 15));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5.5, 5.5);
    letters(p, inside, kInk, QRectF(1, 1, 11, 11), inside.size() > 1 ? 6 : 10);
}

// Three rows at y = 1.5, 6.5 and 11.5. Each row has a 3.5-tall swatch and a line at y + 1.8, level
// with the swatch's middle.
void legend(QPainter& p) {
    const QColor colours[] = {kBlue, QColor(190, 190, 190), QColor(245, 200, 40)};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 1.5 + i * 5;
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(1.5, y, 4, 3.5));
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(7.5, y + 1.8), QPointF(15, y + 1.8));
    }
}

}  // namespace

// Each call paints a new pixmap. It is filled with transparent first, so only the drawn shapes
// show. Any enum value that no case matches gives a fully transparent icon.
QIcon toolIcon(ToolIcon icon) {
    QPixmap pixmap(qRound(kSize * kRatio), qRound(kSize * kRatio));
    pixmap.setDevicePixelRatio(kRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
        case ToolIcon::Save:
            floppy(p);
            break;
        case ToolIcon::SaveAs:
            floppy(p);
            pencil(p);
            break;
        case ToolIcon::Print:
            printer(p);
            break;
        case ToolIcon::Coefficient:
            coefficient(p);
            break;
        case ToolIcon::TripMultiple:
            tripMultiple(p);
            break;
        case ToolIcon::Calculate:
            calculate(p);
            break;
        case ToolIcon::UserName:
            userName(p);
            break;
        case ToolIcon::Help:
            help(p);
            break;
        case ToolIcon::Exit:
            exitDoor(p);
            break;
        case ToolIcon::Chart:
            chart(p);
            break;
        case ToolIcon::ZoomIn:
            magnifier(p, QStringLiteral("+"));
            break;
        case ToolIcon::ZoomOut:
            magnifier(p, QStringLiteral("-"));
            break;
        case ToolIcon::ZoomReset:
            magnifier(p, QStringLiteral("1:1"));
            break;
        case ToolIcon::Legend:
            legend(p);
            break;
    }
    // Painting is ended before the pixmap is wrapped in the icon, so the icon gets the finished
    // drawing.
    p.end();
    return QIcon(pixmap);
}

}  // namespace kelvane
