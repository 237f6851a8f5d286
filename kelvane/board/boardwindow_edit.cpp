// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's editing commands: cells (commit, copy, paste, clear, fill
// down) and rows (insert, duplicate, delete, move). Each is one undo step.

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <map>
#include <set>

#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardundo.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/core/tabtext.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvaneboard {
namespace {

// The file columns a typed cell of `column` writes: a typed type replaces a
// data file the row named, a typed coefficient the laying columns.
std::vector<std::string> columnsWritten(BoardColumn column) {
    // The board column's own file column always comes first, which addCell relies on. A Type cell
    // also names kCableFileColumn, and a Coef cell also names every laying column, so writing one
    // of these can empty the values that compete with it.
    std::vector<std::string> names{std::string(fileColumn(column))};
    if (column == BoardColumn::Type)
        names.emplace_back(kCableFileColumn);
    if (column == BoardColumn::Coef)
        for (std::string_view laying : kLayingColumns) names.emplace_back(laying);
    return names;
}

// Changes that set `column` of `row` to `text`, as typing it does.
void addCell(std::vector<CellChange>& changes, int row, BoardColumn column, std::string text) {
    // Only the first name receives the text. The others are emptied only when that text is
    // non-empty. Typing 0.8 into Coef sets coef and empties each laying column, so the batch uses
    // the typed value. Erasing Coef leaves the laying columns, so the batch works the coefficient
    // out from them again.
    const auto names = columnsWritten(column);
    changes.push_back({row, names.front(), std::move(text)});
    if (!changes.back().text.empty())
        for (std::size_t k = 1; k < names.size(); ++k) changes.push_back({row, names[k], ""});
}

}  // namespace

// The proxy index is mapped to the source, so this returns a board row and not a view row. The two
// differ while the view is sorted.
int TfrmBoard::currentRow() const {
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? m_view->mapToSource(current).row() : -1;
}

// The std::set counts a row once, however many of its cells are selected, and yields the rows
// ascending, which is board order. With nothing selected, it falls back to the current row.
std::vector<int> TfrmBoard::selectedRows() const {
    std::set<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        rows.insert(m_view->mapToSource(index).row());
    if (rows.empty() && currentRow() >= 0)
        rows.insert(currentRow());
    return {rows.begin(), rows.end()};
}

// Indexes are sorted by view row and column before they are mapped. The result therefore follows
// what the user sees, even when that is not board order. index.column() is used as the board
// column unchanged.
std::vector<std::pair<int, int>> TfrmBoard::selectedCells() const {
    QModelIndexList indexes = m_grid->selectionModel()->selectedIndexes();
    if (indexes.isEmpty() && m_grid->currentIndex().isValid())
        indexes << m_grid->currentIndex();
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return std::pair(a.row(), a.column()) < std::pair(b.row(), b.column());
    });
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& index : indexes)
        cells.emplace_back(m_view->mapToSource(index).row(), index.column());
    return cells;
}

// Nothing happens for a negative first row or an empty board. last is clamped to the final row.
// Each board row is mapped to the view on its own, because consecutive board rows can sit apart in
// a sorted view.
void TfrmBoard::selectRows(int first, int last) {
    if (first < 0 || m_model->rowCount() == 0)
        return;
    last = std::min(last, m_model->rowCount() - 1);
    const int column = std::max(m_grid->currentIndex().column(), 0);
    QItemSelection selection;
    for (int r = first; r <= last; ++r) {
        const QModelIndex a = m_view->mapFromSource(m_model->index(r, 0));
        const QModelIndex b = m_view->mapFromSource(m_model->index(r, kColumnCount - 1));
        selection.select(a, b);
    }
    // The current index is set with NoUpdate, so moving it does not touch the selection.
    // ClearAndSelect then replaces the whole selection with these rows, keeping the previous
    // current column (or column 0).
    m_grid->selectionModel()->setCurrentIndex(m_view->mapFromSource(m_model->index(first, column)),
                                              QItemSelectionModel::NoUpdate);
    m_grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_grid->scrollTo(m_view->mapFromSource(m_model->index(first, column)));
}

// Every change is compared with the board's text first. For example, clearing cells that are
// already empty pushes no step at all.
void TfrmBoard::pushCells(std::vector<CellChange> changes, const QString& text) {
    // A step that changes nothing would only make Undo seem to do nothing.
    const bool changesSomething = std::any_of(changes.begin(), changes.end(), [&](const auto& c) {
        return m_model->board().text(c.row, c.column) != c.text;
    });
    if (!changesSomething)
        return;
    m_undo->push(new CellsStep(
        *m_model, [this](int first, int last) { selectRows(first, last); }, std::move(changes),
        text));
}

// index.row() is taken as the board row, so the index must belong to the model, not the view. The
// typed text is trimmed before it is stored.
void TfrmBoard::commitCell(const QModelIndex& index, const QString& text) {
    std::vector<CellChange> changes;
    addCell(changes, index.row(), static_cast<BoardColumn>(index.column()),
            qtcommon::toStdString(text.trimmed()));
    pushCells(std::move(changes), QStringLiteral("编辑"));
}

// Input cells are copied by EditRole, which is the text as typed, and result cells by DisplayRole,
// which is the text as shown. Rows are keyed by view row, so the clipboard follows the on-screen
// order.
void TfrmBoard::actCopyClick() {
    const auto cells = selectedCells();
    if (cells.empty())
        return;
    // The bounding range of the selection, in view order.
    std::map<int, std::map<int, std::string>> byViewRow;
    // low and high start at the two far ends, so the first cell sets both of them.
    int low = kColumnCount, high = 0;
    for (const auto& [row, column] : cells) {
        const QModelIndex index = m_model->index(row, column);
        const int role = isInput(static_cast<BoardColumn>(column)) ? Qt::EditRole : Qt::DisplayRole;
        byViewRow[m_view->mapFromSource(index).row()][column] =
            qtcommon::toStdString(index.data(role).toString());
        low = std::min(low, column);
        high = std::max(high, column);
    }
    TextGrid rows;
    for (const auto& [viewRow, cellsOfRow] : byViewRow) {
        std::vector<std::string>& out = rows.emplace_back();
        // The columns low..high are filled, with unselected gaps left empty. Selecting columns 2
        // and 4 of one row gives three fields, the middle one empty.
        for (int c = low; c <= high; ++c) {
            const auto it = cellsOfRow.find(c);
            out.push_back(it == cellsOfRow.end() ? std::string() : it->second);
        }
    }
    QApplication::clipboard()->setText(qtcommon::toQString(tabText(rows)));
}

void TfrmBoard::actPasteClick() {
    const TextGrid rows = parseTabText(qtcommon::toStdString(QApplication::clipboard()->text()));
    if (rows.empty())
        return;
    const auto cells = selectedCells();
    const int startColumn = cells.empty() ? 0 : cells.front().second;
    // With no selection, pasting starts past the last view row and at column 0, so every pasted
    // line becomes a new circuit.
    int startViewRow = cells.empty()
                           ? m_view->rowCount()
                           : m_view->mapFromSource(m_model->index(cells.front().first, 0)).row();
    std::vector<CellChange> changes;
    // A single copied field dropped onto several selected cells is written to each selected input
    // cell. Result cells are skipped.
    const bool oneCell = rows.size() == 1 && rows.front().size() == 1;
    if (oneCell && cells.size() > 1) {
        // One copied cell fills every selected cell, as spreadsheets do.
        for (const auto& [row, column] : cells)
            if (isInput(static_cast<BoardColumn>(column)))
                addCell(changes, row, static_cast<BoardColumn>(column), rows.front().front());
        pushCells(std::move(changes), QStringLiteral("粘贴"));
        return;
    }
    // Rows beyond the last become new circuits at the end of the board.
    const int viewRows = m_view->rowCount();
    // For example, starting at view row 8 with 3 pasted lines and 10 view rows gives 1 missing
    // row.
    const int missing = std::max(0, startViewRow + static_cast<int>(rows.size()) - viewRows);
    // The macro makes the inserted rows and the cell changes undo and redo as a single step.
    m_undo->beginMacro(QStringLiteral("粘贴"));
    if (missing > 0) {
        // Missing rows are default BoardRows appended at the board's end.
        std::vector<BoardRow> added(static_cast<std::size_t>(missing));
        const int at = m_model->rowCount();
        m_undo->push(new InsertRowsStep(
            *m_model, [this](int first, int last) { selectRows(first, last); }, at,
            std::move(added), QStringLiteral("插入回路")));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int viewRow = startViewRow + static_cast<int>(r);
        const int row = m_view->mapToSource(m_view->index(viewRow, 0)).row();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int column = startColumn + static_cast<int>(c);
            // Pasted fields that land past the input columns are dropped.
            if (column < kInputColumnCount)
                addCell(changes, row, static_cast<BoardColumn>(column), rows[r][c]);
        }
    }
    pushCells(std::move(changes), QStringLiteral("粘贴"));
    m_undo->endMacro();
}

// Clearing empties the cell's own column and every column tied to it by columnsWritten. This
// differs from typing an empty cell, which leaves the tied columns as they are.
void TfrmBoard::actClearClick() {
    std::vector<CellChange> changes;
    for (const auto& [row, column] : selectedCells())
        if (isInput(static_cast<BoardColumn>(column)))
            for (const std::string& name : columnsWritten(static_cast<BoardColumn>(column)))
                changes.push_back({row, name, ""});
    pushCells(std::move(changes), QStringLiteral("清除"));
}

// A column takes part only with at least two selected cells.
void TfrmBoard::actFillDownClick() {
    // Each column's first selected cell (in view order) fills the ones below it.
    std::map<int, std::vector<int>> rowsByColumn;
    for (const auto& [row, column] : selectedCells()) rowsByColumn[column].push_back(row);
    std::vector<CellChange> changes;
    for (const auto& [column, rows] : rowsByColumn) {
        const BoardColumn c = static_cast<BoardColumn>(column);
        if (!isInput(c) || rows.size() < 2)
            continue;
        // The top cell is the first in view order, because selectedCells is ordered that way. Its
        // raw file text is copied for every tied column, including the data file or laying
        // columns, so the rows below calculate exactly as the top row does.
        const int top = rows.front();
        for (std::size_t k = 1; k < rows.size(); ++k) {
            for (const std::string& name : columnsWritten(c))
                changes.push_back({rows[k], name, std::string(m_model->board().text(top, name))});
        }
    }
    pushCells(std::move(changes), QStringLiteral("向下填充"));
}

// The new row's type is the current row's type if it has one. Otherwise it is the first known
// cable type, or empty when none is known.
QString TfrmBoard::cableTypeForNewRow() const {
    const int row = currentRow();
    if (row >= 0) {
        const std::string type = m_model->cellText(row, BoardColumn::Type);
        if (!type.empty())
            return qtcommon::toQString(type);
    }
    return m_cableTypes.isEmpty() ? QString() : m_cableTypes.front();
}

void TfrmBoard::actInsertRowClick() {
    const int current = currentRow();
    // The new row goes just after the current row in board order, or at the end when there is no
    // current cell.
    const int at = current < 0 ? m_model->rowCount() : current + 1;
    BoardRow row = m_model->newRow(qtcommon::toStdString(cableTypeForNewRow()));
    m_undo->push(new InsertRowsStep(
        *m_model, [this](int first, int last) { selectRows(first, last); }, at, {std::move(row)},
        QStringLiteral("插入回路")));
}

void TfrmBoard::actDuplicateRowClick() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    std::vector<BoardRow> copies;
    copies.reserve(rows.size());
    // The copies are inserted together as one block after the last selected row, even when the
    // selected rows are not adjacent.
    for (const int r : rows) copies.push_back(m_model->board().row(r));
    m_undo->push(new InsertRowsStep(
        *m_model, [this](int first, int last) { selectRows(first, last); }, rows.back() + 1,
        std::move(copies), QStringLiteral("复制回路")));
}

void TfrmBoard::actDeleteRowClick() {
    std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    m_undo->push(new DeleteRowsStep(
        *m_model, [this](int first, int last) { selectRows(first, last); }, std::move(rows)));
}

void TfrmBoard::moveCurrentRow(int by) {
    const int row = currentRow();
    const int to = row + by;
    // A move that would leave the board, or one with no current row, is ignored.
    if (row < 0 || to < 0 || to >= m_model->rowCount())
        return;
    // sortColumn() is -1 only while the view is unsorted. Any other value means the view has its
    // own order, so the move is refused with a beep.
    if (m_view->sortColumn() >= 0) {
        // Moving means the board's order; a sorted view has its own.
        qtcommon::ui().beep();
        return;
    }
    m_undo->push(new MoveRowStep(
        *m_model, [this](int first, int last) { selectRows(first, last); }, row, to));
}

void TfrmBoard::actMoveUpClick() {
    moveCurrentRow(-1);
}

void TfrmBoard::actMoveDownClick() {
    moveCurrentRow(1);
}

}  // namespace kelvaneboard
