// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmSJK: Lumoset's one window. It shows one cable data file at a time in the
// 14-column grid `sg`, runs the row operations of the buttons and the spin
// button on the grid's model, and opens, creates and writes files.
//
// `currentFile` is the file the last file dialog chose; `fileChosen` says that
// Save may write it without asking (a file was opened, created with New or
// written with Save As). Every write tidies up and sorts the grid first.
//
// Opening, tidying up and saving a large file show their progress once they
// take longer than about half a second; an open can be cancelled, which puts
// back the grid and the file that were there before it.
//
// Edits, new and deleted rows, row moves and the tidy-up and sort (also the
// one a save runs) are steps of the window's undo stack; opening a file or
// starting a new one begins a new history. The stack's clean state is the
// grid as last opened, started or saved: away from it the caption begins
// with "*", and leaving the grid (退出, the close box, New, Open, a file
// dropped on the window) asks first whether to save it. The file commands, help, undo and
// redo have keys that work anywhere in the window, the cell editor included,
// which is committed first.
//
// The window remembers its size and place, the folder each file dialog was
// last left in and the files opened or written last (qtcommon/settingsstore.h);
// the open button's context menu offers those files under 最近打开.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QPushButton;
class QTableView;
class QUndoStack;

namespace qtcommon {
struct FileDialogRequest;
class SettingsStore;
}  // namespace qtcommon

namespace lumoset {

class CableGridModel;
class CellDelegate;
class SpinButton;
class TOKBottomDlg;

// The window's controls by their names; the window owns them as their parent.
struct SJKControls {
    QTableView* sg = nullptr;
    SpinButton* SpinButton1 = nullptr;
    QFrame* Panel1 = nullptr;  // the strip under the grid
    QFrame* Panel2 = nullptr;  // around the spin button
    QFrame* Panel3 = nullptr;  // row buttons
    QFrame* Panel4 = nullptr;  // file buttons
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnSort = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnSaveAs = nullptr;
    QPushButton* btnExit = nullptr;
};

class TfrmSJK : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSJK(QWidget* parent = nullptr);
    ~TfrmSJK() override;

    const QString& currentFile() const noexcept { return m_currentFile; }
    bool fileChosen() const noexcept { return m_fileChosen; }
    CableGridModel& model() const noexcept { return *m_model; }
    TOKBottomDlg& helpWindow() const noexcept { return *m_OKBottomDlg; }
    QUndoStack& undoStack() const noexcept { return *m_undo; }
    // Opens `fileName` (a path as toPath() reads it) as Open does once its
    // dialog has chosen it: the file named on the command line or dropped on
    // the window. Asks about unsaved edits first.
    void openFile(const QString& fileName);
    // The grid differs from the file as last opened, started or saved.
    bool modified() const;
    // The open button's context menu; its submenu 最近打开 lists the recent
    // files, newest first.
    QMenu& OpenPopupMenu() const noexcept { return *m_OpenPopupMenu; }
    // How long work runs before its progress is shown (tests shorten it).
    void setProgressDelay(std::chrono::milliseconds delay) noexcept { m_progressDelay = delay; }

  public slots:
    void btnOpenClick();
    void btnNewClick();
    void btnSaveClick();
    void btnSaveAsClick();
    void btnExitClick();
    void btnInsertClick();
    void btnDelClick();
    void btnSortClick();
    void btnHelpClick();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    // Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z.
    void undo();
    void redo();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildGrid();
    void buildButtons();
    void connectHandlers();
    void buildShortcuts();
    bool isShortcut(const QKeyEvent& event) const;
    // A cell editor's text reaches its cell as an undo step.
    void commitCell(const QModelIndex& index, const QString& text);
    void fitColumns();
    // The key filter of the grid and its cell editor; true when the key is
    // swallowed.
    bool sgKeyPress(QKeyEvent* event, bool editing);

    bool LoadGrid(const QString& fileName);
    bool SaveGrid(const QString& fileName);
    void clearGrid();
    void setFileCaption();
    void setCaption(const QString& caption);
    void showCaption();
    // Asks "电缆数据库已修改。是否保存修改？" when the grid is modified; true
    // when the grid may be left (saved, or 不保存), false on 取消 or when the
    // save did not happen.
    bool mayLeaveGrid();
    void loadChosenFile(const QString& fileName, bool readOnly = false);
    std::optional<QString> chooseSaveFile(const QString& title);

    // What the window remembers (editorwindow_recent.cpp).
    void buildRecentMenu();
    void fillRecentMenu();
    void openRecentFile(const QString& fileName);
    // A request of the file dialog `dialog` ("open", "save") starting where
    // it was last left, with the cable libraries and recent folders at hand.
    qtcommon::FileDialogRequest dialogRequest(const QString& dialog) const;
    void rememberFolder(const QString& dialog, const QString& file);
    void rememberFile(const QString& file);

    int selectedRow() const;
    void selectRow(int row);
    // Selects `row` in `column`, or in the current column when it is -1.
    void selectCell(int row, int column);
    // selectCell for the undo steps, which select what they change.
    std::function<void(int row, int column)> cellSelector();
    void finishEditing();

    CableGridModel* m_model;
    CellDelegate* m_delegate;
    SJKControls m_ui;
    TOKBottomDlg* m_OKBottomDlg;
    QUndoStack* m_undo;
    QList<QKeySequence> m_shortcutKeys;

    QString m_caption;  // without the "*" of unsaved edits
    QString m_currentFile;
    bool m_fileChosen = false;
    // The current file was opened with the read-only box ticked: Save does
    // not write it but asks for another name, as Save As does.
    bool m_readOnly = false;
    // The names last chosen in the open dialog and in the save dialog, which
    // New and Save As share; each dialog offers its own again.
    QString m_openDialogName;
    QString m_saveDialogName;
    int m_columnBeforeReset = 0;
    std::chrono::milliseconds m_progressDelay{500};
    std::unique_ptr<qtcommon::SettingsStore> m_settings;
    QMenu* m_OpenPopupMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
};

}  // namespace lumoset
