// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boardundo.h"

#include <algorithm>

namespace kelvaneboard {

CellsStep::CellsStep(BoardModel& model, SelectRows select, std::vector<CellChange> changes,
                     const QString& text)
    : QUndoCommand(text),
      m_model(model),
      m_select(std::move(select)),
      m_after(std::move(changes)) {}

// The selection spans the lowest to the highest changed row. Changes on rows 5, 2 and 7 select
// rows 2 to 7. An empty change list selects nothing.
void CellsStep::show() const {
    if (m_after.empty())
        return;
    const auto [low, high] =
        std::minmax_element(m_after.begin(), m_after.end(),
                            [](const CellChange& a, const CellChange& b) { return a.row < b.row; });
    m_select(low->row, high->row);
}

void CellsStep::redo() {
    // m_before is read again from the model on every redo, so it always holds the texts the cells
    // had just before this step.
    m_before = m_model.setCells(m_after);
    // The first redo runs when the step is pushed, and it leaves the selection alone; later redos
    // select the changed rows.
    if (m_done)
        show();
    m_done = true;
}

void CellsStep::undo() {
    // Backwards, so a cell changed twice in one step gets its first text back.
    std::vector<CellChange> back(m_before.rbegin(), m_before.rend());
    m_model.setCells(back);
    show();
}

InsertRowsStep::InsertRowsStep(BoardModel& model, SelectRows select, int at,
                               std::vector<BoardRow> rows, const QString& text)
    : QUndoCommand(text),
      m_model(model),
      m_select(std::move(select)),
      m_at(at),
      m_rows(std::move(rows)) {}

void InsertRowsStep::redo() {
    const int count = static_cast<int>(m_rows.size());
    // insertBoardRows takes its rows by value, so m_rows is copied here and kept for the next
    // redo. The inserted span at to at + count - 1 is then selected.
    m_model.insertBoardRows(m_at, m_rows);
    m_select(m_at, m_at + count - 1);
}

void InsertRowsStep::undo() {
    // The rows taken out replace m_rows, so the next redo puts back exactly what was removed. The
    // selection is clamped to the last row: with at 5 and five rows left, row 4 is selected.
    m_rows = m_model.takeBoardRows(m_at, static_cast<int>(m_rows.size()));
    m_select(std::min(m_at, m_model.rowCount() - 1), std::min(m_at, m_model.rowCount() - 1));
}

DeleteRowsStep::DeleteRowsStep(BoardModel& model, SelectRows select, std::vector<int> rows)
    : QUndoCommand(QStringLiteral("删除回路")),
      m_model(model),
      m_select(std::move(select)),
      m_rows(std::move(rows)) {
    // Sorting and removing duplicates make each row taken out only once, and keep the list in
    // ascending order as redo and undo expect.
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
}

void DeleteRowsStep::redo() {
    m_taken.clear();
    // From the last, so the rows before keep their numbers.
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) {
        auto row = m_model.takeBoardRows(*it, 1);
        // Inserting at the front keeps m_taken in the same ascending order as m_rows. For rows {1,
        // 3}, row 3 is taken first and then row 1, which gives [row 1, row 3].
        m_taken.insert(m_taken.begin(), std::move(row.front()));
    }
    // This selects the row now sitting where the first deleted row was, or the last row when the
    // deletion reached the end.
    const int next = std::min(m_rows.front(), m_model.rowCount() - 1);
    m_select(next, next);
}

void DeleteRowsStep::undo() {
    // Going in ascending order puts each row back at its old index, because every row before it is
    // already back. For rows {1, 3}, row 1 is inserted first, then row 3.
    for (std::size_t k = 0; k < m_rows.size(); ++k)
        m_model.insertBoardRows(m_rows[k], {std::move(m_taken[k])});
    m_taken.clear();
    m_select(m_rows.front(), m_rows.back());
}

NoteStep::NoteStep(BoardModel& model, std::string key, std::string value, const QString& text)
    : QUndoCommand(text), m_model(model), m_key(std::move(key)), m_after(std::move(value)) {}

void NoteStep::redo() {
    // The value the note held before is kept for undo.
    m_before = m_model.setNote(m_key, m_after);
}

void NoteStep::undo() {
    m_model.setNote(m_key, m_before);
}

MoveRowStep::MoveRowStep(BoardModel& model, SelectRows select, int from, int to)
    : QUndoCommand(QStringLiteral("移动回路")),
      m_model(model),
      m_select(std::move(select)),
      m_from(from),
      m_to(to) {}

void MoveRowStep::redo() {
    m_model.moveBoardRow(m_from, m_to);
    m_select(m_to, m_to);
}

void MoveRowStep::undo() {
    // A move is undone by moving the row back from its new place to its old one.
    m_model.moveBoardRow(m_to, m_from);
    m_select(m_from, m_from);
}

}  // namespace kelvaneboard
