// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmBoard, "配电回路表": the schedule of one distribution board, a grid of
// its circuits (BoardModel) with each row's results beside its inputs. The
// file is a kelvane-calc batch file (kelvane/board/core/boardfile.h).
//
// Every edit is a step of the window's undo stack; the caption carries a
// leading "*" while the board differs from its file, and 保存/不保存/取消 is
// asked before unsaved changes would be lost (New, Open, closing). Sorting by
// a column header sorts the view only: the board keeps its order, and Save
// writes it so.

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <vector>

#include "kelvane/core/cablelibrary.h"

class QAction;
class QLabel;
class QTimer;
class QSortFilterProxyModel;
class QTableView;
class QUndoStack;

namespace kelvaneboard {

class BoardModel;
class BoardDelegate;
class BoardPanel;
class BoardDetails;
struct CellChange;

// The window's actions by their names; the window owns them.
struct BoardActions {
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actCopy = nullptr;
    QAction* actPaste = nullptr;
    QAction* actClear = nullptr;
    QAction* actFillDown = nullptr;
    QAction* actInsertRow = nullptr;
    QAction* actDuplicateRow = nullptr;
    QAction* actDeleteRow = nullptr;
    QAction* actMoveUp = nullptr;
    QAction* actMoveDown = nullptr;
    QAction* actFileOrder = nullptr;
    QAction* actCoefficient = nullptr;
    QAction* actHelp = nullptr;
    QAction* actPrint = nullptr;
    QAction* actExportPdf = nullptr;
    QAction* actSheet = nullptr;
};

class TfrmBoard : public QMainWindow {
    Q_OBJECT
  public:
    // `lib` is the cable library the rows' types are found in (LIB beside
    // the program, then the user's own).
    explicit TfrmBoard(kelvane::CableLibrary lib, QWidget* parent = nullptr);
    ~TfrmBoard() override;

    BoardModel& model() const noexcept { return *m_model; }
    QTableView& grid() const noexcept { return *m_grid; }
    BoardPanel& panel() const noexcept { return *m_panel; }
    QLabel& totalsLabel() const noexcept { return *m_totals; }
    BoardDetails& details() const noexcept { return *m_details; }
    QUndoStack& undoStack() const noexcept { return *m_undo; }
    const BoardActions& actions() const noexcept { return m_act; }
    const QString& currentFile() const noexcept { return m_file; }

    // Opens `fileName` without asking (the command line's file). False, with
    // the error shown, when it cannot be read.
    bool openFile(const QString& fileName);

  public slots:
    void actNewClick();
    void actOpenClick();
    void actSaveClick();
    void actSaveAsClick();
    void actCopyClick();
    void actPasteClick();
    void actClearClick();
    void actFillDownClick();
    void actInsertRowClick();
    void actDuplicateRowClick();
    void actDeleteRowClick();
    void actMoveUpClick();
    void actMoveDownClick();
    void actFileOrderClick();
    void actCoefficientClick();
    void actHelpClick();
    void actPrintClick();
    void actExportPdfClick();
    void actSheetClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildActions();
    // The panel of the board's notes above the grid (boardwindow_panel.cpp).
    void buildCentral();
    // Shows the current row in the pane beside the grid.
    void showDetails();
    void buildMenus();
    void connectHandlers();
    void setCaption();
    // Columns as wide as their texts, within limits, after a board is shown.
    void fitColumns();
    // True when the board may be replaced: saved, or its changes given up.
    bool maySetAside();
    bool saveTo(const QString& fileName);
    void pushCells(std::vector<CellChange> changes, const QString& text);
    void commitCell(const QModelIndex& index, const QString& text);
    void moveCurrentRow(int by);

    // Rows and cells of the selection, in the board's own order.
    std::vector<int> selectedRows() const;
    // The selected cells as (board row, column), row by row in view order.
    std::vector<std::pair<int, int>> selectedCells() const;
    int currentRow() const;  // board row of the current cell, -1 for none
    void selectRows(int first, int last);
    QString cableTypeForNewRow() const;

    kelvane::CableLibrary m_lib;
    BoardModel* m_model;
    QSortFilterProxyModel* m_view;
    QTableView* m_grid;
    BoardDelegate* m_delegate;
    BoardPanel* m_panel = nullptr;
    QLabel* m_totals = nullptr;
    BoardDetails* m_details = nullptr;
    QTimer* m_detailsTimer = nullptr;  // one refresh for a burst of changes
    QUndoStack* m_undo;
    BoardActions m_act;
    QStringList m_cableTypes;
    QString m_file;
};

}  // namespace kelvaneboard
