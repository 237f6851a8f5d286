// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/foldermodel.h"

#include <QFileIconProvider>
#include <QLocale>
#include <algorithm>

#include "qtcommon/filesize.h"

namespace qtcommon {

namespace {

int compareKeys(const FolderEntry& a, const FolderEntry& b) {
    if (a.key && b.key)
        return a.key->compare(*b.key);
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

template <typename T>
int compareValues(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

FolderModel::FolderModel(QObject* parent) : QAbstractTableModel(parent) {}

bool FolderModel::less(const Entry& a, const Entry& b) const {
    if (a.folder != b.folder)
        return a.folder;
    int order = 0;
    switch (m_sortColumn) {
        case Size:
            order = compareValues(a.size, b.size);
            break;
        case Type:
            order = a.type.compare(b.type);
            break;
        case Modified:
            order = compareValues(a.modified, b.modified);
            break;
        default:
            break;
    }
    if (order == 0)
        order = compareKeys(a, b);
    if (order == 0)
        order = a.name.compare(b.name);
    return m_order == Qt::AscendingOrder ? order < 0 : order > 0;
}

template <typename Change>
void FolderModel::rearrange(Change&& change) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) names.push_back(entry(index.row()).name);
    change();
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOf(names[static_cast<std::size_t>(i)]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FolderModel::clear() {
    beginResetModel();
    m_entries.clear();
    m_editable.reset();
    endResetModel();
}

void FolderModel::add(std::vector<Entry> batch) {
    if (batch.empty())
        return;
    const auto lessThan = [this](const Entry& a, const Entry& b) { return less(a, b); };
    std::sort(batch.begin(), batch.end(), lessThan);
    // Appended first, then merged into place: rows are only ever added at the
    // end, and moved as a sort moves them.
    const auto before = static_cast<std::ptrdiff_t>(m_entries.size());
    beginInsertRows({}, static_cast<int>(before), static_cast<int>(before + std::ssize(batch) - 1));
    std::move(batch.begin(), batch.end(), std::back_inserter(m_entries));
    endInsertRows();
    if (before > 0 && less(m_entries[static_cast<std::size_t>(before)],
                           m_entries[static_cast<std::size_t>(before - 1)])) {
        rearrange([&] {
            std::inplace_merge(m_entries.begin(), m_entries.begin() + before, m_entries.end(),
                               lessThan);
        });
    }
}

void FolderModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_order = order;
    rearrange([this] {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [this](const Entry& a, const Entry& b) { return less(a, b); });
    });
}

int FolderModel::rowOf(std::string_view name) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.name == name; });
    return it == m_entries.end() ? -1 : static_cast<int>(it - m_entries.begin());
}

QList<int> FolderModel::rowsShownAs(const QString& text) const {
    QList<int> rows;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].text == text)
            rows << static_cast<int>(i);
    }
    return rows;
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int FolderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& e = entry(index.row());
    if (role == Qt::DecorationRole && index.column() == Name) {
        static const QFileIconProvider icons;
        return icons.icon(e.folder ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    if (role == Qt::TextAlignmentRole && index.column() == Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::EditRole && index.column() == Name)
        return e.text;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
        case Name:
            return e.text;
        case Size:
            return e.folder ? QString() : fileSizeText(e.size);
        case Type:
            return e.type;
        case Modified:
            return e.modified.isValid()
                       ? QLocale(QLocale::Chinese, QLocale::China)
                             .toString(e.modified, QStringLiteral("yyyy/M/d HH:mm"))
                       : QString();
        default:
            return {};
    }
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case Name:
            return QStringLiteral("名称");
        case Size:
            return QStringLiteral("大小");
        case Type:
            return QStringLiteral("类型");
        case Modified:
            return QStringLiteral("修改日期");
        default:
            return {};
    }
}

Qt::ItemFlags FolderModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Name && m_editable &&
        entry(index.row()).name == *m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool FolderModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::string name = entry(index.row()).name;
    m_editable.reset();
    emit nameEdited(name, value.toString());
    return false;
}

}  // namespace qtcommon
