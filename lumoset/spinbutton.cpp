#include "lumoset/spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace lumoset {
namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kFirstRepeatMs);
    button->setAutoRepeatInterval(kRepeatMs);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      m_up(arrowButton(Qt::UpArrow, QStringLiteral("up"), this)),
      m_down(arrowButton(Qt::DownArrow, QStringLiteral("down"), this)) {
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
