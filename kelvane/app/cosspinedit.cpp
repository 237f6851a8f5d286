// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/cosspinedit.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvane {
namespace {

// The width of the arrow column. The same width, plus 2, is kept free as the right text margin,
// and sizeHint adds it to the text's room.
constexpr int kButtonWidth = 20;

// Each arrow takes no focus, so the keyboard stays with the box. It repeats at the window-wide
// spin pace, and its expanding size policy lets the two arrows share the column's height equally.
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kSpinRepeatDelayMs);
    button->setAutoRepeatInterval(kSpinRepeatIntervalMs);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

}  // namespace

// The textChanged connection is made before the closing setValue(70), so the box starts at 0.7 and
// that first text already emits changed.
TCosSpinEdit::TCosSpinEdit(QWidget* parent) : QLineEdit(parent) {
    m_spin = new QWidget(this);
    auto* column = new QVBoxLayout(m_spin);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_up = makeArrow(m_spin, Qt::UpArrow, "upArrow");
    m_down = makeArrow(m_spin, Qt::DownArrow, "downArrow");
    column->addWidget(m_up);
    column->addWidget(m_down);
    // `pressed` comes at the press and at every repetition, so a held arrow
    // steps at once and then on the repeat timer, and the release adds nothing.
    qtcommon::connectGuarded(m_up, &QToolButton::pressed, this, [this] { arrowPressed(true); });
    qtcommon::connectGuarded(m_down, &QToolButton::pressed, this, [this] { arrowPressed(false); });

    setReadOnly(true);
    setMaxLength(4);
    // The right margin keeps the text clear of the arrow column placed over the box's right edge.
    setTextMargins(0, 0, kButtonWidth + 2, 0);
    qtcommon::connectGuarded(this, &QLineEdit::textChanged, this, [this] { emit changed(); });
    setValue(70);
}

// Text that does not parse gives MinValue. The product is rounded rather than cut: 0.7 times 100
// can come out a hair below 70, and nearbyint still gives 70.
int TCosSpinEdit::Value() const {
    const auto number = common::parseNumberText(qtcommon::toStdString(text()));
    if (!number) {
        return m_minValue;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(*number * 100.0L));
}

// The value is limited first. With limits 5 to 100, setValue(120) shows 1, and setValue(3) shows
// 0.05.
void TCosSpinEdit::setValue(int value) {
    const long double shown = static_cast<long double>(limited(value)) / 100.0L;
    setText(qtcommon::toQString(common::formatGeneral(shown)));  // no signal when unchanged
}

// Equal MinValue and MaxValue turn the limits off, so that every value passes unchanged.
int TCosSpinEdit::limited(int value) const noexcept {
    if (m_minValue == m_maxValue) {
        return value;
    }
    if (value < m_minValue)
        return m_minValue;
    if (value > m_maxValue)
        return m_maxValue;
    return value;
}

// Digits, '.', the locale's decimal point and control characters other than carriage return pass.
// With the editor off, only those control characters other than backspace still pass.
bool TCosSpinEdit::CharAllowed(QChar c) const {
    const ushort code = c.unicode();
    bool allowed = c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                   c == QLocale().decimalPoint().front() || (code < 32 && code != '\r');
    if (allowed && !m_editorEnabled && (code >= 32 || code == '\b')) {
        allowed = false;
    }
    return allowed;
}

// Steps from the shown value. At 70 with increment 5 the box shows 0.75; at 100 the step to 105 is
// limited back to 100.
void TCosSpinEdit::StepUp() {
    setValue(Value() + m_increment);
}

void TCosSpinEdit::StepDown() {
    setValue(Value() - m_increment);
}

// Focus moves here only when the box is enabled and does not already have it.
void TCosSpinEdit::arrowPressed(bool up) {
    // The arrows act for the box: clicking one brings the focus here.
    if (!hasFocus() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
    }
    if (up) {
        StepUp();
    } else {
        StepDown();
    }
}

// Up and Down step even though the box is read-only. One disallowed character beeps and drops the
// whole key press.
void TCosSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (event->key() == Qt::Key_Up) {
            StepUp();
        } else {
            StepDown();
        }
        event->accept();
        return;
    }
    if ((event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) &&
        !pasteAndCutAllowed()) {
        event->accept();
        return;
    }
    for (QChar c : event->text()) {
        if (!CharAllowed(c)) {
            qtcommon::ui().beep();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Focus from the keyboard selects the whole text; a mouse click leaves the caret where it landed.
void TCosSpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}

// Re-limits a value that has fallen outside limits changed since it was set. For example, showing
// 1 after MaxValue drops to 90 gives 0.9 here.
void TCosSpinEdit::focusOutEvent(QFocusEvent* event) {
    const int value = Value();
    if (value != limited(value)) {
        setValue(value);
    }
    QLineEdit::focusOutEvent(event);
}

// The menu deletes itself when closed. Paste and cut are found by their object names and greyed
// out unless typing is allowed.
void TCosSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!pasteAndCutAllowed()) {
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (name == QLatin1String("edit-paste") || name == QLatin1String("edit-cut")) {
                action->setEnabled(false);
            }
        }
    }
    menu->popup(event->globalPos());
}

void TCosSpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeButtons();
}

// The frame width is taken as at least 1, so the column never touches the box's outer edge.
void TCosSpinEdit::placeButtons() {
    // Inside the right edge, within the frame, so the text never runs under it.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int inset = qMax(1, frame);
    m_spin->setGeometry(width() - kButtonWidth - inset, inset, kButtonWidth, height() - 2 * inset);
}

// The width leaves room for "0.05" plus 12 px, the arrow column and 4 px more, and is never
// narrower than the line edit's own hint.
QSize TCosSpinEdit::sizeHint() const {
    const QSize base = QLineEdit::sizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(QStringLiteral("0.05")) + 12;
    return {qMax(base.width(), textWidth + kButtonWidth + 4), base.height()};
}

}  // namespace kelvane
