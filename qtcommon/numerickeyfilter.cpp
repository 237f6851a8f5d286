#include "qtcommon/numerickeyfilter.h"

#include <QKeyEvent>

#include "qtcommon/uiservices.h"

namespace qtcommon {

NumericKeyFilter::NumericKeyFilter(QObject* parent, Tab tab) : QObject(parent), m_tab(tab) {}

bool NumericKeyFilter::isAllowedCharacter(QChar c) noexcept {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c == QLatin1Char('\b');
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        if (m_tab == Tab::Passes)
            return false;
        ui().beep();
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        return false;
    }
    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Delete) {
        return false;  // navigation and editing keys type nothing
    }
    for (QChar c : text) {
        if (!isAllowedCharacter(c)) {
            ui().beep();
            return true;
        }
    }
    return false;
}

}  // namespace qtcommon
