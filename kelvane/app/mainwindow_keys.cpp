// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard shortcuts of the tool bar's commands: each key acts as a click on
// its button, anywhere in the window. Shortcuts are matched before a key
// reaches the focused control, so the number boxes' key filter, which refuses
// control characters with a beep, never sees these keys; every other key still
// goes to the control as before.

#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

#include "kelvane/app/mainwindow.h"

namespace kelvane {

void TfrmFace::connectShortcuts() {
    struct Shortcut {
        QToolButton* button;
        QKeySequence key;
    };
    const Shortcut shortcuts[] = {
        {m_ui.btnSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {m_ui.btnSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {m_ui.btnPrint, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {m_ui.btnHelp, QKeySequence(Qt::Key_F1)},
        {m_ui.btnJS, QKeySequence(Qt::Key_F9)},
    };
    for (const Shortcut& s : shortcuts) {
        // The key as printed on the keyboard: Qt's native text follows the
        // translation in use and may name keys differently.
        s.button->setToolTip(s.button->toolTip() + QStringLiteral(" (") +
                             s.key.toString(QKeySequence::PortableText) + QLatin1Char(')'));
        auto* shortcut = new QShortcut(s.key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, s.button, &QToolButton::click);
    }
}

}  // namespace kelvane
