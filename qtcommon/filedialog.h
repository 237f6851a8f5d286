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
// For the rest it works as Qt's widget dialog did for these programs: a list
// of the folder with name, size, type and date, folders first; the folder and
// its parents to go back to, and buttons for the parent and the home folder;
// the file-type filters; a file-name box that takes a name (as the list shows
// it or as the file system holds it), a relative or absolute path, a folder to
// go into, or a pattern such as "*.dat" to list by. A name typed without an
// extension gets the default suffix. The open dialog accepts only an existing
// file; the save dialog only a file in an existing folder, and asks before
// replacing one when the request says so. Each dialog starts where the last
// one of the program ended unless the request names a folder or a file. It
// speaks Chinese whatever the system's language and stores nothing.

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

#include "qtcommon/uiservices.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

namespace qtcommon {

class FolderModel;

class FileDialog final : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Open, Save };

    FileDialog(QWidget* parent, const FileDialogRequest& request, Mode mode);

    // The folder listed.
    const std::filesystem::path& folder() const noexcept { return m_folder; }
    void setFolder(const std::filesystem::path& folder);

    // The chosen file once the dialog is accepted, as a QString that toPath()
    // reads (qstrings.h); empty before.
    QString selectedFile() const { return m_selected; }

  public slots:
    // Runs the file-name box's text (or the entry picked in the list): goes
    // into a folder, lists by a pattern, warns, asks, or accepts the file.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(Mode mode);
    void applyFilter(int index);
    void listFolder();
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
    // The entry last picked in the list, while the file-name box shows it:
    // its name as the file system holds it.
    std::optional<std::string> m_picked;
    QString m_pickedText;
    QString m_selected;

    FolderModel* m_model = nullptr;
    QComboBox* m_lookIn = nullptr;
    QToolButton* m_toParent = nullptr;
    QToolButton* m_home = nullptr;
    QTreeView* m_list = nullptr;
    QLineEdit* m_fileName = nullptr;
    QComboBox* m_fileType = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

}  // namespace qtcommon
