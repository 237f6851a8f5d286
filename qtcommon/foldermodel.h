// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FolderModel: the entries of one folder as the file dialog lists them, read
// by their bytes. Each entry keeps its name as the file system holds it, and
// shows it as common::fileNameText() does, so a name that is not valid UTF-8
// (GBK from a Windows archive) is listed and can be opened by its own bytes.
//
// Entries come in batches (FolderLister) and are kept in the order chosen by
// sort(): folders first, then by the column, ties by name. The name of one
// entry at a time can be made editable (a folder just made); an edit is not
// applied here but handed on as nameEdited().

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qtcommon/folderentry.h"

namespace qtcommon {

class FolderModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Name, Size, Type, Modified, ColumnCount };
    using Entry = FolderEntry;

    explicit FolderModel(QObject* parent = nullptr);

    // Empties the list for a new listing.
    void clear();
    // Adds entries to the list, each in its place in the order.
    void add(std::vector<Entry> batch);

    const Entry& entry(int row) const { return m_entries.at(static_cast<std::size_t>(row)); }
    // The row of the entry named `name`, or -1.
    int rowOf(std::string_view name) const;
    // The rows of the entries shown as `text`, in list order.
    QList<int> rowsShownAs(const QString& text) const;

    // Lets the name of the entry `name` be edited (none with nullopt).
    void setEditableName(std::optional<std::string> name) { m_editable = std::move(name); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  signals:
    // The user typed `text` as the new name of the entry held as `name`.
    void nameEdited(const std::string& name, const QString& text);

  private:
    bool less(const Entry& a, const Entry& b) const;
    // Reorders the entries by `change`, keeping the views' rows on their entries.
    template <typename Change>
    void rearrange(Change&& change);

    std::vector<Entry> m_entries;
    int m_sortColumn = Name;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    std::optional<std::string> m_editable;
};

}  // namespace qtcommon
