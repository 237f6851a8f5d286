// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoardModel: the schedule's grid, one row per circuit in the file's order.
// Input columns show and take the board's cells; result columns show what
// the row's circuit gives, worked out again whenever one of its cells
// changes. An empty input cell shows, in grey, the value the calculation
// takes for it (Kelvane's start value, the automatic breaker setting, the
// coefficient worked out from the laying columns).
//
// The model changes the board only through its own methods, which the undo
// steps (boardundo.h) call; setData() is not offered, so every edit is a step.

#include <QAbstractTableModel>
#include <filesystem>
#include <vector>

#include "kelvane/board/core/board.h"
#include "kelvane/board/core/boardcolumns.h"
#include "kelvane/board/core/boardtotals.h"
#include "kelvane/board/core/rowresult.h"
#include "kelvane/core/cablelibrary.h"

namespace kelvaneboard {

// One cell of the board to change: its row, its file column, its new text.
struct CellChange {
    int row = 0;
    std::string column;
    std::string text;
};

class BoardModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Sorting a column sorts by this role: numbers as numbers, texts as texts.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit BoardModel(kelvane::CableLibrary lib, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const Board& board() const noexcept { return m_board; }
    const RowResult& result(int row) const { return m_results.at(static_cast<std::size_t>(row)); }
    BoardCalculator& calculator() noexcept { return m_calculator; }
    // The row's full calculation (report and chart), worked out now.
    std::optional<FullCircuit> fullCircuit(int row) {
        return m_calculator.computeFully(m_board, row);
    }
    // The board's totals from the rows as they stand.
    BoardTotals totals() const { return boardTotals(m_board, m_results); }
    // A new board, every row worked out.
    void setBoard(Board board);

    // Each change applied; returns the texts the cells held before, in the
    // same order, for the undo step.
    std::vector<CellChange> setCells(const std::vector<CellChange>& changes);
    void insertBoardRows(int at, std::vector<BoardRow> rows);
    std::vector<BoardRow> takeBoardRows(int at, int count);
    void moveBoardRow(int from, int to);
    BoardRow newRow(std::string_view cableType) { return m_board.newRow(cableType); }
    // Sets a "# key=value" note of the board and returns the value before;
    // a note the rows read (the source) works every row out again.
    std::string setNote(const std::string& key, const std::string& value);

    // The cell's text as the file holds it (the text an editor starts from).
    std::string cellText(int row, BoardColumn column) const;
    // Works every row out again (the benchmark's full recompute).
    void recomputeAll();

  signals:
    // A note changed, or a new board came: the panel shows the notes again.
    void notesChanged();

  private:
    void recompute(int row);
    QVariant display(int row, BoardColumn column) const;
    QVariant placeholder(int row, BoardColumn column) const;

    Board m_board;
    BoardCalculator m_calculator;
    std::vector<RowResult> m_results;
};

}  // namespace kelvaneboard
