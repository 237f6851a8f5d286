// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window program remembers between runs: its window's size and place,
// the folder each file dialog was last left in and the files used last. It
// keeps them in an INI file of its own, <config home>/kelvane/<name>.conf
// (common::configHome(), which honours XDG_CONFIG_HOME), named explicitly so
// an application name such as "Kelvane V1.1" never becomes a file name.
//
// Nothing that changes a result is kept here: no input of a circuit, no user
// name. The file is the program's convenience only, so a damaged one is read
// as empty and written afresh, and one that cannot be written is left alone;
// neither is ever an error. Paths are kept as their bytes, so names that are
// not UTF-8 (GBK names from Windows archives) come back as they were.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QWidget;

namespace qtcommon {

class SettingsStore {
  public:
    // The store of the program `name` ("kelvane", "lumoset").
    explicit SettingsStore(const QString& name);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The file, as toPath() reads it; empty when there is no config home.
    QString filePath() const;

    // Puts `window` where it was when last kept; leaves it as it is when
    // nothing (or nothing usable) is kept.
    void restoreWindow(QWidget& window) const;
    void keepWindow(const QWidget& window);

    // The folder the dialog `dialog` was last left in (a path as toPath()
    // reads it), empty when none is kept.
    QString lastFolder(const QString& dialog) const;
    // Keeps the folder of `file`, a path chosen in the dialog `dialog`.
    void keepLastFolderOf(const QString& dialog, const QString& file);

    // The files used last, newest first, at most kMaxRecentFiles.
    static constexpr int kMaxRecentFiles = 8;
    QStringList recentFiles() const;
    void addRecentFile(const QString& file);
    void removeRecentFile(const QString& file);
    // The folders of the recent files, newest first, each once.
    QStringList recentFolders() const;

  private:
    void keepRecentFiles(const QStringList& files);
    void write();

    std::unique_ptr<QSettings> m_settings;  // null when there is no config home
};

}  // namespace qtcommon
