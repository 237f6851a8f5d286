// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/surfacetext.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace ohmara {
namespace {

// The pictures are drawn for 96 dots per inch.
int pointsToPixels(int points) noexcept {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace

QFont surfaceFont(const QString& family, int points) {
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    return font;
}

QFont defaultSurfaceFont() {
    QFont font;
    // "MS Sans Serif" is narrow; of the faces found on Linux desktops these come
    // closest in width, so the value line keeps inside its box.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(pointsToPixels(8));
    return font;
}

void writeText(QImage& surface, const QFont& font, const QColor& color, QPoint topLeft,
               const QString& text, Background background) {
    const QFontMetrics metrics(font);
    QPainter painter(&surface);
    if (background == Background::Opaque) {
        painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                         Qt::white);
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), text);
}

}  // namespace ohmara
