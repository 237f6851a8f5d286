#include "kelvane/app/programicon.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>

namespace kelvane {
namespace {

// Insulation colours of a four-core low-voltage cable: L1, L2, L3, N.
const std::array<QColor, 4> kCoreColours = {QColor(139, 90, 43), QColor(40, 40, 40),
                                            QColor(150, 150, 150), QColor(50, 110, 200)};
const QColor kSheath(30, 45, 70);
const QColor kFiller(215, 215, 205);
const QColor kCopper(205, 125, 60);
const QColor kCopperLight(250, 200, 140);

// Drawn on a 64 × 64 grid and scaled, so every size has the same proportions.
void drawCable(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kSheath.darker(150), 1.5));
    p.setBrush(kSheath);
    p.drawEllipse(QPointF(32, 32), 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(kFiller);
    p.drawEllipse(QPointF(32, 32), 25, 25);

    const std::array<QPointF, 4> centres = {QPointF(21.5, 21.5), QPointF(42.5, 21.5),
                                            QPointF(42.5, 42.5), QPointF(21.5, 42.5)};
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const QPointF c = centres[i];
        p.setPen(QPen(kCoreColours[i].darker(140), 1));
        p.setBrush(kCoreColours[i]);
        p.drawEllipse(c, 10.5, 10.5);
        QRadialGradient shine(c - QPointF(2, 2), 7);
        shine.setColorAt(0, kCopperLight);
        shine.setColorAt(1, kCopper);
        p.setPen(QPen(kCopper.darker(150), 0.8));
        p.setBrush(shine);
        p.drawEllipse(c, 6.5, 6.5);
    }
}

}  // namespace

QPixmap programPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / 64.0, size / 64.0);
    drawCable(p);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(programPixmap(size));
    }
    return icon;
}

}  // namespace kelvane
