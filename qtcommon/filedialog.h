// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileDialog: the open and save dialogs of Kelvane and Lumoset.
//
// Qt's own file dialog cannot offer a file whose name is not valid UTF-8, and
// cable libraries unpacked from Windows archives are full of them (GBK names):
// Qt 6 reads every file name as UTF-8, leaves the names that are not out of
// its folder listings (QDirIterator, and with it QFileSystemModel and
// QFileDialog, skip them), and has no way from a QString back to such bytes.
// This dialog lists a folder itself (FolderModel), shows every name as
// common::fileNameText() does, keeps each entry's bytes, and returns the chosen
// file as a QString that qtcommon::toPath() turns into exactly those bytes.
//
// For the rest it offers what users know from the desktop's dialogs: the
// places beside the list (主文件夹, 桌面, 文档, the root, mounted drives, the
// program's folders and the folders used recently); the list of the folder
// with name, size, type and date, folders first, sorted by a click on a
// column's header; hidden entries on Ctrl+H or from the list's context menu;
// 新建文件夹, which starts editing the new folder's name; back, forward, up,
// home and F5, also as keys (Alt+Left, Alt+Right, Alt+Up or Backspace in the
// list); the file-type filters, where "*.*" stands for every file. The
// file-name box takes a name (as the list shows it or as the file system holds
// it), a relative or absolute path, completed as it is typed, a folder to go
// into, or a pattern such as "*.dat" to list by. A name typed without an
// extension gets the default suffix. The open dialog accepts only an existing
// file and may offer the read-only box; the save dialog only a file in an
// existing folder, and asks before replacing one when the request says so.
//
// A folder is read off the GUI thread (FolderLister) and shown as its entries
// come; the listing follows changes to the folder, and a folder deleted while
// shown gives way to its nearest existing parent. Each dialog starts where the
// last one of the program ended unless the request names a folder or a file.
// It speaks Chinese whatever the system's language, asks and warns through
// UiServices, and stores nothing.

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "qtcommon/folderentry.h"
#include "qtcommon/uiservices.h"

class QAction;
class QCheckBox;
class QComboBox;
class QCompleter;
class QFileSystemWatcher;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QTimer;
class QToolButton;
class QTreeView;

namespace qtcommon {

class FolderLister;
class FolderModel;
class PlacesList;

class FileDialog final : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Open, Save };

    FileDialog(QWidget* parent, const FileDialogRequest& request, Mode mode);
    ~FileDialog() override;

    // The folder listed.
    const std::filesystem::path& folder() const noexcept { return m_folder; }
    // Goes to `folder`, which the back button then leaves again.
    void setFolder(const std::filesystem::path& folder);
    // True while the folder is still being read.
    bool isListing() const;

    // The chosen file once the dialog is accepted, as a QString that toPath()
    // reads (qstrings.h); empty before.
    QString selectedFile() const { return m_selected; }
    // Whether the read-only box was ticked when the dialog was accepted.
    bool openReadOnly() const { return m_readOnlyChosen; }

  public slots:
    // Runs the file-name box's text (or the entry picked in the list): goes
    // into a folder, lists by a pattern, warns, asks, or accepts the file.
    void accept() override;

  signals:
    // The folder's listing is complete.
    void listed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(Mode mode);
    void buildActions();
    void applyFilter(int index);
    void listFolder();
    void showFolder(const std::filesystem::path& folder);
    void goBack();
    void goForward();
    void goUp();
    void refresh();
    void setHiddenShown(bool shown);
    void makeFolder();
    void renameEntry(const std::string& name, const QString& text);
    void folderChanged();
    void entriesListed(const std::vector<FolderEntry>& batch);
    void nameEdited(const std::string& name, const QString& text);
    void entryDoubleClicked(const QModelIndex& index);
    void listingFinished(bool readable);
    void leaveMissingFolder();
    void updateButtons();
    void updateCompletions(const QString& typed);
    void showContextMenu(const QPoint& at);
    void selectEntry(const std::string& name);
    void fillLookIn();
    void entryChosen(int row);
    void entryPicked(int row);
    std::filesystem::path typedPath(const QString& typed) const;
    std::filesystem::path listedAs(const std::filesystem::path& file) const;
    bool acceptable(const std::filesystem::path& file);
    bool ask(const QString& text);
    void warn(const QString& text);

    Mode m_mode;
    FileDialogRequest m_request;
    QStringList m_filters;
    QStringList m_patterns;
    std::filesystem::path m_folder;
    std::vector<std::filesystem::path> m_back;
    std::vector<std::filesystem::path> m_forward;
    bool m_showHidden = false;
    // The entry to select once the listing brings it (the proposed file, the
    // one selected before a refresh, a folder just made); and whether to edit
    // its name then.
    std::optional<std::string> m_toSelect;
    bool m_editWhenListed = false;
    bool m_selectingForUser = false;
    bool m_editing = false;  // a new folder's name is being typed
    // The entry last picked in the list, while the file-name box shows it:
    // its name as the file system holds it.
    std::optional<std::string> m_picked;
    QString m_pickedText;
    QString m_selected;
    bool m_readOnlyChosen = false;

    FolderModel* m_model = nullptr;
    FolderLister* m_lister = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_changeTimer = nullptr;
    PlacesList* m_places = nullptr;
    QComboBox* m_lookIn = nullptr;
    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    QToolButton* m_toParent = nullptr;
    QToolButton* m_home = nullptr;
    QToolButton* m_newFolder = nullptr;
    QTreeView* m_list = nullptr;
    QLineEdit* m_fileName = nullptr;
    QCompleter* m_completer = nullptr;
    QStringListModel* m_completions = nullptr;
    QComboBox* m_fileType = nullptr;
    QCheckBox* m_readOnly = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QAction* m_hiddenAction = nullptr;
    QAction* m_newFolderAction = nullptr;
    QAction* m_refreshAction = nullptr;
};

}  // namespace qtcommon
