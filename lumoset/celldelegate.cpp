// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/celldelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lumoset {

CellDelegate::CellDelegate(KeyFilter filter, QObject* parent)
    : QStyledItemDelegate(parent), m_filter(std::move(filter)) {}

// The editor is remembered for finishEditing and isEditing. The QPointer clears itself if the
// widget is deleted, and m_editor is mutable because this override is const.
QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
        m_editor = editor;
    }
    return editor;
}

// The remembered editor is cleared only when it is this one, since a newer editor may already be
// held.
void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_editor)
        m_editor.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
}

// With a commit function set and a line editor, the text goes only to that function. Otherwise the
// base class writes the text through the model's setData.
void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (m_commit && line) {
        m_commit(index, line->text());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

// commitData runs before closeEditor so the text reaches its cell before the editor goes. NoHint
// keeps the current cell.
void CellDelegate::finishEditing() {
    if (QWidget* editor = m_editor.data()) {
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
    }
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event) {
    // The line editor claims Ctrl+Z and its kin for its own undo; the
    // window's shortcuts win over it.
    if (event->type() == QEvent::ShortcutOverride && m_isShortcut &&
        m_isShortcut(*static_cast<QKeyEvent*>(event))) {
        // The ignored override lets the shortcut reach the window, while returning true keeps the
        // event from the editor.
        event->ignore();
        return true;
    }
    // A swallowed key returns true, so neither the editor nor the base class handles it.
    if (event->type() == QEvent::KeyPress && m_filter && m_filter(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace lumoset
