#pragma once
// FolderModel: the entries of one folder as the file dialog lists them, read
// by their bytes. Each entry keeps its name as the file system holds it, and
// shows it as common::fileNameText() does, so a name that is not valid UTF-8
// (GBK from a Windows archive) is listed and can be opened by its own bytes.

#include <QAbstractTableModel>
#include <QDateTime>
#include <QStringList>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qtcommon {

class FolderModel final : public QAbstractTableModel {
  public:
    enum Column { Name, Size, Type, Modified, ColumnCount };

    struct Entry {
        std::string name;  // as the file system holds it
        QString text;      // as it is shown
        bool folder = false;
        qint64 size = 0;
        QDateTime modified;
    };

    explicit FolderModel(QObject* parent = nullptr);

    // Lists `folder`: its sub-folders, then the files whose shown names match
    // one of the wildcard `patterns` ("*.txt"; letters in any case), each group
    // in the order of the shown names. Hidden entries (a name starting with
    // ".") are left out. A folder that cannot be read lists what was read.
    void list(const std::filesystem::path& folder, const QStringList& patterns);

    const Entry& entry(int row) const { return m_entries.at(static_cast<std::size_t>(row)); }
    // The row of the entry named `name`, or -1.
    int rowOf(std::string_view name) const;
    // The rows of the entries shown as `text`, in list order.
    QList<int> rowsShownAs(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<Entry> m_entries;
};

}  // namespace qtcommon
