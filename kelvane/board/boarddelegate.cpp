// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boarddelegate.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QLineEdit>

#include "kelvane/board/core/boardcolumns.h"
#include "kelvane/core/loadcurrent.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {
namespace {

QStringList items(const auto& list) {
    QStringList out;
    for (const auto& item : list) out << qtcommon::toQString(item);
    return out;
}

// The index in the board's own model behind any proxies the view shows.
QModelIndex sourceIndex(QModelIndex index) {
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
        index = proxy->mapToSource(index);
    return index;
}

}  // namespace

BoardDelegate::BoardDelegate(QStringList cableTypes, Commit commit, QObject* parent)
    : QStyledItemDelegate(parent),
      m_cableTypes(std::move(cableTypes)),
      m_commit(std::move(commit)) {}

QWidget* BoardDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QStringList list;
    bool editable = true;
    switch (static_cast<BoardColumn>(index.column())) {
        case BoardColumn::Phase:
            list = items(kelvane::kPhaseItems);
            editable = false;
            break;
        case BoardColumn::Medium:
            list = items(kelvane::kPositionItems);
            editable = false;
            break;
        case BoardColumn::Type:
            list = m_cableTypes;
            break;
        case BoardColumn::Breaker:
            list = QStringList{QString()} + items(kelvane::kSwitchCurrentItems);
            break;
        default:
            return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cellList"));
    box->setEditable(editable);
    box->addItems(list);
    if (static_cast<BoardColumn>(index.column()) == BoardColumn::Breaker)
        box->setItemText(0, QString());
    return box;
}

void BoardDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const int at = box->findText(text);
        if (at >= 0)
            box->setCurrentIndex(at);
        else if (box->isEditable())
            box->setEditText(text);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void BoardDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                 const QModelIndex& index) const {
    QString text;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        text = box->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    else
        return;
    if (m_commit)
        m_commit(sourceIndex(index), text);
}

}  // namespace kelvaneboard
