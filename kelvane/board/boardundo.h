// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule's undo steps: one QUndoCommand per user action (cells edited,
// pasted, filled or cleared; rows inserted, duplicated, deleted or moved).
// Each step keeps only what it needs to go back (the cells' texts before, the
// rows it took out) and tells the window which rows to select afterwards; a
// cell edit does so only when undone or redone, as the user acted where the
// selection already is.

#include <QUndoCommand>
#include <functional>
#include <vector>

#include "kelvane/board/boardmodel.h"

namespace kelvaneboard {

// Selects rows `first` ... `last` of the model (file order) in the window.
using SelectRows = std::function<void(int first, int last)>;

class CellsStep : public QUndoCommand {
  public:
    CellsStep(BoardModel& model, SelectRows select, std::vector<CellChange> changes,
              const QString& text);
    void undo() override;
    void redo() override;

  private:
    void show() const;

    BoardModel& m_model;
    SelectRows m_select;
    std::vector<CellChange> m_after;
    std::vector<CellChange> m_before;
    bool m_done = false;  // the first redo leaves the user's selection as it is
};

// Rows put in at `at`; undone, they are taken out again.
class InsertRowsStep : public QUndoCommand {
  public:
    InsertRowsStep(BoardModel& model, SelectRows select, int at, std::vector<BoardRow> rows,
                   const QString& text);
    void undo() override;
    void redo() override;

  private:
    BoardModel& m_model;
    SelectRows m_select;
    int m_at;
    std::vector<BoardRow> m_rows;
};

// Rows taken out, given by their rows in file order; undone, each goes back
// to its place.
class DeleteRowsStep : public QUndoCommand {
  public:
    DeleteRowsStep(BoardModel& model, SelectRows select, std::vector<int> rows);
    void undo() override;
    void redo() override;

  private:
    BoardModel& m_model;
    SelectRows m_select;
    std::vector<int> m_rows;  // ascending
    std::vector<BoardRow> m_taken;
};

// A note of the board (its name, a factor, the title block, the source).
class NoteStep : public QUndoCommand {
  public:
    NoteStep(BoardModel& model, std::string key, std::string value, const QString& text);
    void undo() override;
    void redo() override;

  private:
    BoardModel& m_model;
    std::string m_key;
    std::string m_after;
    std::string m_before;
};

class MoveRowStep : public QUndoCommand {
  public:
    MoveRowStep(BoardModel& model, SelectRows select, int from, int to);
    void undo() override;
    void redo() override;

  private:
    BoardModel& m_model;
    SelectRows m_select;
    int m_from;
    int m_to;
};

}  // namespace kelvaneboard
