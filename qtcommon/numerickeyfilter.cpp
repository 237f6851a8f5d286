// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/numerickeyfilter.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "qtcommon/uiservices.h"

namespace qtcommon {

NumericKeyFilter::NumericKeyFilter(QObject* parent, Tab tab, Shortcuts shortcuts)
    : QObject(parent), m_tab(tab), m_shortcuts(shortcuts) {}

namespace {

bool isEditingShortcut(QKeyEvent* key) {
    for (const auto standard : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo}) {
        if (key->matches(standard))
            return true;
    }
    return false;
}

}  // namespace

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
    if (m_shortcuts == Shortcuts::Pass && isEditingShortcut(key)) {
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
