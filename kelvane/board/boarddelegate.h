// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's cell editors: lists for the phase, the laying medium, the cable
// type (the library beside the program) and the breaker setting (empty for
// the automatic choice); a line for the other inputs. An edited text reaches
// the board as an undo step through `commit`, never through setData().

#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

namespace kelvaneboard {

class BoardDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // The index is the model's (file order), whatever view the grid shows.
    using Commit = std::function<void(const QModelIndex& index, const QString& text)>;

    BoardDelegate(QStringList cableTypes, Commit commit, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // Edits still open when the window goes are dropped, not committed to a
    // window half taken down.
    void stopCommitting() { m_commit = nullptr; }

  private:
    QStringList m_cableTypes;
    Commit m_commit;
};

}  // namespace kelvaneboard
