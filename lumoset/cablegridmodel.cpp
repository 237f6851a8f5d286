// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/cablegridmodel.h"

#include <exception>
#include <utility>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "lumoset/core/gridfile.h"
#include "qtcommon/qstrings.h"

namespace lumoset {
namespace {

// The column captions, one for each Column value and in the same order, so headerData can index
// this array directly by section.
const char* const kHeaders[CableGridModel::ColumnCount] = {
    "截面",     "直径",     "重量",     "空气A",    "土壤A", "正序电阻", "正序电抗",
    "相保电阻", "相保电抗", "空气温度", "土壤温度", "埋深m", "土壤热阻", "耐热温度",
};

}  // namespace

CableGridModel::CableGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// A valid QModelIndex already has a non-negative row and column, so only the upper bounds need
// checking here; the check also refuses indexes that belong to another model.
bool CableGridModel::isCell(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < ColumnCount;
}

// The table is flat, so any valid parent has no rows. The grid keeps at least one row after clear
// or deleting its last row, so this count is never zero.
int CableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int CableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// A fresh CellBuffer on each call formats a number cell anew. The grid's cellText throws for a row
// or column out of range.
QString CableGridModel::text(int row, int column) const {
    CellBuffer buffer;
    return qtcommon::toQString(m_grid.cellText(row, column, buffer));
}

QVariant CableGridModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index))
        return {};
    // The display and edit roles give the same text, so an editor opens on exactly what the cell
    // shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return text(index.row(), index.column());
    }
    return {};
}

// The grid decides how to store the text: as a double when the number's general format reads back
// as this exact text, otherwise as a text slot.
bool CableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !isCell(index))
        return false;
    m_grid.setCell(index.row(), index.column(), qtcommon::toStdString(value.toString()));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags CableGridModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

// Only the horizontal captions are given; the vertical header and every other role get an empty
// QVariant.
QVariant CableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(kHeaders[section]);
}

// Signals the whole table in one step, for operations that may touch any cell but keep the row
// count. The grid always has a row, so index(rowCount() - 1, ...) is a real cell.
void CableGridModel::allCellsChanged() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                     {Qt::DisplayRole, Qt::EditRole});
}

// A reset, because the row count falls to one whatever it was.
void CableGridModel::clear() {
    beginResetModel();
    m_grid.clear();
    endResetModel();
}

// Range checks come before beginInsertRows, so nothing throws between the begin and end calls that
// must pair up. With three rows, 0 to 3 are accepted, and 3 appends.
void CableGridModel::insertEmptyRow(int row) {
    if (row < 0 || row > rowCount()) {
        throw common::RuntimeError::listIndexOutOfBounds(row);
    }
    beginInsertRows({}, row, row);
    m_grid.insertEmptyRow(row);
    endInsertRows();
}

// With one row, the grid empties that row in place and keeps it, so no rows are removed and only
// cells change. Here the grid's own row check throws for a bad row.
int CableGridModel::deleteRow(int row) {
    if (rowCount() == 1) {
        const int selected = m_grid.deleteRow(row);
        allCellsChanged();
        return selected;
    }
    if (row < 0 || row >= rowCount()) {
        throw common::RuntimeError::listIndexOutOfBounds(row);
    }
    beginRemoveRows({}, row, row);
    // The grid returns the row to select: with five rows, deleting row 4 returns min(4, 3) = 3.
    const int selected = m_grid.deleteRow(row);
    endRemoveRows();
    return selected;
}

// A move swaps two neighbouring rows and keeps the count, so one dataChanged over both rows is
// enough. For row 2 of five, the signal covers rows 2 to 3; the last row gives nullopt and no
// signal.
std::optional<int> CableGridModel::moveRowDown(int row) {
    const auto moved = m_grid.moveRowDown(row);
    if (moved)
        emit dataChanged(index(row, 0), index(*moved, ColumnCount - 1));
    return moved;
}

std::optional<int> CableGridModel::moveRowUp(int row) {
    const auto moved = m_grid.moveRowUp(row);
    if (moved)
        emit dataChanged(index(*moved, 0), index(row, ColumnCount - 1));
    return moved;
}

// The returned cells hold their texts from before the tidy, for restoreCells.
std::vector<ChangedCell> CableGridModel::tidyUp(const Progress& progress) {
    auto changed = m_grid.tidyUp(progress);
    allCellsChanged();
    return changed;
}

RowOrder CableGridModel::sortBySection(const Progress& progress) {
    auto order = m_grid.sortBySection(progress);
    allCellsChanged();
    return order;
}

void CableGridModel::reorderRows(std::span<const RowNumber> order, const Progress& progress) {
    m_grid.reorderRows(order, progress);
    allCellsChanged();
}

// Skips setData's role and index checks; the grid's checkCell throws before anything is signalled.
void CableGridModel::setCellText(int row, int column, std::string_view text) {
    m_grid.setCell(row, column, text);
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole, Qt::EditRole});
}

void CableGridModel::restoreCells(const std::vector<ChangedCell>& cells) {
    for (const ChangedCell& cell : cells) m_grid.setCell(cell.row, cell.column, cell.before);
    allCellsChanged();
}

// insertEmptyRow signals the new row, then the cells are filled straight in the grid, and one
// dataChanged covers them all.
void CableGridModel::insertRow(int row, const TextRow& texts) {
    insertEmptyRow(row);
    for (int column = 0; column < ColumnCount; ++column) m_grid.setCell(row, column, texts[column]);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
}

// The swap happens inside the reset, so a view never reads a mix of both grids.
CableGrid CableGridModel::replaceGrid(CableGrid grid) {
    beginResetModel();
    std::swap(m_grid, grid);
    endResetModel();
    return grid;
}

// Reading into a new grid leaves the shown grid alone until the read ends. A RuntimeError still
// shows the partly read grid before being raised again. Any other exception drops the new grid,
// and m_grid stays as it was.
template <typename Read>
void CableGridModel::load(Read&& read) {
    CableGrid grid;
    try {
        read(grid);
    } catch (const common::RuntimeError&) {
        replaceGrid(std::move(grid));
        throw;
    }
    replaceGrid(std::move(grid));
}

void CableGridModel::loadFile(const std::filesystem::path& path, const Progress& progress) {
    load([&](CableGrid& grid) {
        common::FileReader file(path);
        GridFileReader reader(grid);
        std::size_t done = 0;
        while (!reader.finished()) {
            // Each read fills the space the reader offers; a read of zero bytes is passed as the
            // end of the input.
            const std::size_t count = file.read(reader.space());
            reader.take(count, count == 0);
            done += count;
            // Progress counts the bytes read against the file's size.
            report(progress, done, static_cast<std::size_t>(file.size()));
        }
    });
}

void CableGridModel::loadFileText(std::string_view bytes) {
    load([&](CableGrid& grid) { readGridRows(bytes, grid); });
}

void CableGridModel::saveFile(const std::filesystem::path& path, const Progress& progress) const {
    common::replaceFileContents(
        path, [&](const common::ByteWriter& write) { writeGridFile(m_grid, write, progress); });
}

std::string CableGridModel::fileText() const {
    return gridFileText(m_grid);
}

}  // namespace lumoset
