// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/settingsstore.h"

#include <QSettings>
#include <QWidget>
#include <filesystem>
#include <system_error>

#include "common/userfolders.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace {

// Folder keys are this prefix plus the dialog's name, for example "lastFolder/open".
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kFolderGroup = QStringLiteral("lastFolder/");
const QString kRecentKey = QStringLiteral("recentFiles");

// Paths are stored as their raw bytes, so non-UTF-8 names survive; pathOf() reads them back.
QByteArray pathBytes(const QString& path) {
    return QByteArray::fromStdString(toPath(path).string());
}

QString pathOf(const QVariant& value) {
    // Only what this store wrote: a value of another kind is damage.
    if (value.typeId() != QMetaType::QByteArray)
        return {};
    return fromPath(std::filesystem::path(value.toByteArray().toStdString()));
}

// A bare file name has an empty parent, which gives an empty folder.
QString folderOf(const QString& file) {
    return fromPath(toPath(file).parent_path());
}

}  // namespace

SettingsStore::SettingsStore(const QString& name) {
    const std::filesystem::path home = common::configHome();
    // With no config home m_settings stays null; every reader then returns empty and every writer
    // does nothing.
    if (home.empty())
        return;
    // The name goes through its bytes, and ".conf" is appended to the whole name.
    const std::filesystem::path file = home / "kelvane" / (toPath(name).string() + ".conf");
    m_settings = std::make_unique<QSettings>(fromPath(file), QSettings::IniFormat);
    if (m_settings->status() == QSettings::FormatError) {
        // A file QSettings cannot read would never be written again: it
        // starts afresh instead.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        // Reopened on the same path after the damaged file is deleted, so the store begins empty.
        m_settings = std::make_unique<QSettings>(fromPath(file), QSettings::IniFormat);
    }
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::filePath() const {
    return m_settings ? m_settings->fileName() : QString();
}

void SettingsStore::restoreWindow(QWidget& window) const {
    if (!m_settings)
        return;
    const QVariant geometry = m_settings->value(kGeometryKey);
    // Any other kind of value is ignored, leaving the window as it is.
    if (geometry.typeId() == QMetaType::QByteArray)
        window.restoreGeometry(geometry.toByteArray());
}

void SettingsStore::keepWindow(const QWidget& window) {
    if (!m_settings)
        return;
    m_settings->setValue(kGeometryKey, window.saveGeometry());
    write();
}

QString SettingsStore::lastFolder(const QString& dialog) const {
    return m_settings ? pathOf(m_settings->value(kFolderGroup + dialog)) : QString();
}

void SettingsStore::keepLastFolderOf(const QString& dialog, const QString& file) {
    if (!m_settings)
        return;
    m_settings->setValue(kFolderGroup + dialog, pathBytes(folderOf(file)));
    write();
}

QStringList SettingsStore::recentFiles() const {
    QStringList files;
    if (!m_settings)
        return files;
    const QVariant kept = m_settings->value(kRecentKey);
    if (kept.typeId() != QMetaType::QVariantList)
        return files;
    for (const QVariant& value : kept.toList()) {
        const QString file = pathOf(value);
        // Empty and repeated entries are dropped, and at most kMaxRecentFiles are kept, in stored
        // order.
        if (!file.isEmpty() && !files.contains(file) && files.size() < kMaxRecentFiles)
            files << file;
    }
    return files;
}

void SettingsStore::addRecentFile(const QString& file) {
    // For [a, b, c], adding b gives [b, a, c]; a new file pushes the oldest out past the limit.
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    keepRecentFiles(files.mid(0, kMaxRecentFiles));
}

void SettingsStore::removeRecentFile(const QString& file) {
    QStringList files = recentFiles();
    files.removeAll(file);
    keepRecentFiles(files);
}

QStringList SettingsStore::recentFolders() const {
    QStringList folders;
    // Several recent files in one folder yield that folder once, at the place of its newest file.
    for (const QString& file : recentFiles()) {
        const QString folder = folderOf(file);
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// Replaces the whole kept list with `files`.
void SettingsStore::keepRecentFiles(const QStringList& files) {
    if (!m_settings)
        return;
    QVariantList values;
    for (const QString& file : files) values << pathBytes(file);
    m_settings->setValue(kRecentKey, values);
    write();
}

// Dereferences m_settings, so it is called only after the null checks in the writers. The folder
// is made first so that the file has somewhere to go.
void SettingsStore::write() {
    // A file that cannot be written (a read-only home, a folder in its place)
    // costs the remembering, nothing else.
    std::error_code ignored;
    std::filesystem::create_directories(toPath(filePath()).parent_path(), ignored);
    m_settings->sync();
}

}  // namespace qtcommon
