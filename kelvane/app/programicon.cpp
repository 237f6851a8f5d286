// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/programicon.h"

#include <QIconEngine>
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

namespace {

// The icon's pictures are drawn when something first asks for one of them,
// which on most platforms is after the window has first been painted.
class DrawnOnDemand final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DrawnOnDemand(*this); }
    QString key() const override { return QStringLiteral("kelvane-program-icon"); }

  private:
    QIcon& icon() {
        if (m_icon.isNull()) {
            for (int size : {16, 24, 32, 48, 64, 128, 256}) {
                m_icon.addPixmap(programPixmap(size));
            }
        }
        return m_icon;
    }

    QIcon m_icon;
};

}  // namespace

QIcon programIcon() {
    return QIcon(new DrawnOnDemand);
}

}  // namespace kelvane
