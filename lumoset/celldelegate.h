// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CellDelegate: edits the grid's cells in a line editor. Its key presses go to
// the grid's key filter before the editor or the delegate's own Enter, Escape
// and Tab handling see them, and it takes no input-method text, which would
// slip past that filter.

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QKeyEvent;

namespace lumoset {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // The filter returns true for a key it swallows.
    using KeyFilter = std::function<bool(QKeyEvent*)>;
    // Writes an edited text to its cell in place of the model's setData.
    using Commit = std::function<void(const QModelIndex&, const QString&)>;
    // Says whether a key belongs to the window's shortcuts, which the editor
    // must leave to the window.
    using ShortcutTest = std::function<bool(const QKeyEvent&)>;

    explicit CellDelegate(KeyFilter filter, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    void setCommit(Commit commit) { m_commit = std::move(commit); }
    void setShortcutTest(ShortcutTest test) { m_isShortcut = std::move(test); }

    // Writes the open editor's text to its cell and closes it, so that a row
    // operation never runs under an editor that still holds text.
    void finishEditing();
    bool isEditing() const noexcept { return !m_editor.isNull(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyFilter m_filter;
    Commit m_commit;
    ShortcutTest m_isShortcut;
    mutable QPointer<QWidget> m_editor;
};

}  // namespace lumoset
