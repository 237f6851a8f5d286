// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/gridundo.h"

#include <utility>

#include "lumoset/cablegridmodel.h"

namespace lumoset {

// The text before the edit is read from the grid here, so the step must be built while the cell
// still holds its old text.
CellEditStep::CellEditStep(CableGridModel& model, SelectCell select, int row, int column,
                           std::string after)
    : RowStep(model, std::move(select), row),
      m_column(column),
      m_before(model.grid().cell(row, column)),
      m_after(std::move(after)) {}

void CellEditStep::undo() {
    // Undo and redo both select the edited cell in its own column, not only its row, so the user
    // sees the very cell that changed.
    m_model.setCellText(m_row, m_column, m_before);
    m_select(m_row, m_column);
}

void CellEditStep::redo() {
    m_model.setCellText(m_row, m_column, m_after);
    m_select(m_row, m_column);
}

InsertRowStep::InsertRowStep(CableGridModel& model, SelectCell select, int row)
    : RowStep(model, std::move(select), row) {}

void InsertRowStep::undo() {
    // The selected row is the one deleteRow returns, not m_row itself, since m_row may no longer
    // exist once the inserted row is gone.
    m_select(m_model.deleteRow(m_row), -1);
}

void InsertRowStep::redo() {
    m_model.insertEmptyRow(m_row);
    m_select(m_row, -1);
}

// Whether this is the grid's only row is fixed at construction, before redo deletes it, so undo
// knows whether a row was removed or only emptied.
DeleteRowStep::DeleteRowStep(CableGridModel& model, SelectCell select, int row)
    : RowStep(model, std::move(select), row),
      m_onlyRow(model.rowCount() == 1),
      m_texts(model.grid().rowTexts(row)) {}

void DeleteRowStep::undo() {
    // An emptied only row still exists, so its fourteen texts are written back cell by cell;
    // inserting instead would leave an extra empty row.
    if (m_onlyRow) {
        for (int column = 0; column < CableGridModel::ColumnCount; ++column)
            m_model.setCellText(m_row, column, m_texts[column]);
    } else {
        m_model.insertRow(m_row, m_texts);
    }
    m_select(m_row, -1);
}

void DeleteRowStep::redo() {
    m_select(m_model.deleteRow(m_row), -1);
}

MoveRowStep::MoveRowStep(CableGridModel& model, SelectCell select, int row, Direction direction)
    : RowStep(model, std::move(select), row), m_direction(direction) {}

void MoveRowStep::undo() {
    // The moved row stands one row further; moving it back restores both.
    if (m_direction == Direction::Down) {
        // After a move down the row stands at m_row + 1, and moving it up from there swaps the two
        // rows back.
        m_model.moveRowUp(m_row + 1);
    } else {
        m_model.moveRowDown(m_row - 1);
    }
    m_select(m_row, -1);
}

void MoveRowStep::redo() {
    const auto moved =
        m_direction == Direction::Down ? m_model.moveRowDown(m_row) : m_model.moveRowUp(m_row);
    // An empty result means the row could not move (the first row up, the last row down).
    if (moved) {
        m_select(*moved, -1);
    } else {
        setObsolete(true);
    }
}

TidySortStep::TidySortStep(CableGridModel& model, Run tidyAndSort)
    : m_model(model), m_run(std::move(tidyAndSort)) {}

void TidySortStep::undo() {
    if (!m_changes.order.empty()) {
        // Inverts the recorded order, which is a permutation: with order {2,0,1}, back is {1,2,0},
        // and reorderRows(back) puts each row where it stood before the sort.
        RowOrder back(m_changes.order.size());
        for (std::size_t i = 0; i < m_changes.order.size(); ++i)
            back[m_changes.order[i]] = static_cast<RowNumber>(i);
        m_model.reorderRows(back);
    }
    // The cells are restored only after the rows are back in the order the tidy-up saw, since redo
    // tidies before it sorts.
    m_model.restoreCells(m_changes.tidied);
}

void TidySortStep::redo() {
    if (!m_done) {
        m_done = true;
        // The first redo runs the work itself; the callable is then let go, as later redos replay
        // from m_changes.
        m_changes = m_run();
        m_run = nullptr;
        bool moved = false;
        // Stops at the first index that differs from its position.
        for (std::size_t i = 0; i < m_changes.order.size() && !moved; ++i)
            moved = m_changes.order[i] != i;
        // A save of a large grid that was sorted already keeps no order of a
        // million rows that moves none.
        if (!moved)
            RowOrder().swap(m_changes.order);
        setObsolete(m_changes.tidied.empty() && !moved);
        return;
    }
    // The tidy-up changes exactly the cells it changed the first time.
    m_model.tidyUp();
    if (!m_changes.order.empty())
        m_model.reorderRows(m_changes.order);
}

}  // namespace lumoset
