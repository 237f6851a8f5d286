// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/spinbutton.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumoset {
namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
// The style's own tool-button arrows are a few pixels wide, too small to aim
// at beside buttons in a 17-pixel font; these are drawn at a size that matches.
constexpr QSize kArrowSize(14, 9);
constexpr int kButtonWidth = 30;

QIcon arrowIcon(bool up, const QColor& colour) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(kArrowSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = kArrowSize.width();
        const qreal h = kArrowSize.height();
        QPainterPath triangle;
        if (up) {
            triangle.moveTo(0, h);
            triangle.lineTo(w / 2, 0);
            triangle.lineTo(w, h);
        } else {
            triangle.moveTo(0, 0);
            triangle.lineTo(w / 2, h);
            triangle.lineTo(w, 0);
        }
        triangle.closeSubpath();
        p.fillPath(triangle, colour);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QToolButton* arrowButton(bool up, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(arrowIcon(up, parent->palette().color(QPalette::ButtonText)));
    button->setIconSize(kArrowSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kFirstRepeatMs);
    button->setAutoRepeatInterval(kRepeatMs);
    button->setFixedWidth(kButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      m_up(arrowButton(true, QStringLiteral("up"), this)),
      m_down(arrowButton(false, QStringLiteral("down"), this)) {
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    // pressed() comes at the press itself and again with every repetition, so
    // the first move does not wait for the release.
    connect(m_up, &QToolButton::pressed, this, &SpinButton::upClicked);
    connect(m_down, &QToolButton::pressed, this, &SpinButton::downClicked);
}

}  // namespace lumoset
