// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's undo steps: one QUndoCommand per user action on the grid (a cell
// edit, a new row, a deleted row, a row moved, a tidy-up with its sort). Each
// step works on the model and then tells the window which cell to select, so
// that undo and redo show the user where they acted.
//
// A step keeps only what it needs to go back: a cell its text before, a
// deleted row its fourteen texts, a sort the order it applied (one index per
// row) and the few cells its tidy-up changed, never a copy of the grid.

#include <QUndoCommand>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lumoset/core/cablegrid.h"
#include "lumoset/core/exchangesort.h"

namespace lumoset {

class CableGridModel;

// Selects a cell in the window: row, column (-1 keeps the current column).
using SelectCell = std::function<void(int row, int column)>;

// What every step on one row holds: the model it changes, how it shows the
// user the cell, and the row it acted on.
class RowStep : public QUndoCommand {
  protected:
    RowStep(CableGridModel& model, SelectCell select, int row)
        : m_model(model), m_select(std::move(select)), m_row(row) {}

    CableGridModel& m_model;
    SelectCell m_select;
    int m_row;
};

class CellEditStep : public RowStep {
  public:
    CellEditStep(CableGridModel& model, SelectCell select, int row, int column, std::string after);
    void undo() override;
    void redo() override;

  private:
    int m_column;
    std::string m_before;
    std::string m_after;
};

class InsertRowStep : public RowStep {
  public:
    InsertRowStep(CableGridModel& model, SelectCell select, int row);
    void undo() override;
    void redo() override;
};

class DeleteRowStep : public RowStep {
  public:
    DeleteRowStep(CableGridModel& model, SelectCell select, int row);
    void undo() override;
    void redo() override;

  private:
    bool m_onlyRow;  // the only row is emptied, not removed
    TextRow m_texts;
};

class MoveRowStep : public RowStep {
  public:
    enum class Direction { Up, Down };
    // Nothing to do (the first row up, the last row down) makes the step
    // obsolete, so the stack drops it.
    MoveRowStep(CableGridModel& model, SelectCell select, int row, Direction direction);
    void undo() override;
    void redo() override;

  private:
    Direction m_direction;
};

// Runs `tidyAndSort` the first time (the window shows its progress); undo and
// redo then replay the recorded changes. A tidy-up and sort that changes
// nothing is obsolete and leaves no step.
class TidySortStep : public QUndoCommand {
  public:
    struct Changes {
        std::vector<ChangedCell> tidied;
        RowOrder order;  // row i got the row at order[i]; empty when none moved
    };
    using Run = std::function<Changes()>;

    TidySortStep(CableGridModel& model, Run tidyAndSort);
    void undo() override;
    void redo() override;

  private:
    CableGridModel& m_model;
    Run m_run;
    bool m_done = false;
    Changes m_changes;
};

}  // namespace lumoset
