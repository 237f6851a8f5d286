#include "qtcommon/foldermodel.h"

#include <sys/stat.h>

#include <QCollator>
#include <QFileIconProvider>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <system_error>

#include "common/gbk.h"
#include "qtcommon/chinesedialogs.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace fs = std::filesystem;

namespace {

// Size and time of the entry, through a symbolic link when it leads anywhere.
void describe(const fs::path& path, FolderModel::Entry& entry) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0)
        return;
    entry.folder = S_ISDIR(st.st_mode);
    entry.size = entry.folder ? 0 : static_cast<qint64>(st.st_size);
    entry.modified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec));
}

QList<QRegularExpression> wildcards(const QStringList& patterns) {
    QList<QRegularExpression> expressions;
    for (const QString& pattern : patterns) {
        expressions << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
    }
    return expressions;
}

bool matchesAny(const QString& text, const QList<QRegularExpression>& expressions) {
    return std::any_of(expressions.begin(), expressions.end(),
                       [&](const QRegularExpression& e) { return e.match(text).hasMatch(); });
}

}  // namespace

FolderModel::FolderModel(QObject* parent) : QAbstractTableModel(parent) {}

void FolderModel::list(const fs::path& folder, const QStringList& patterns) {
    const QList<QRegularExpression> expressions = wildcards(patterns);
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        Entry entry;
        entry.name = it->path().filename().native();
        if (entry.name.starts_with('.'))
            continue;
        entry.text = toQString(common::fileNameText(entry.name));
        describe(it->path(), entry);
        if (entry.folder || matchesAny(entry.text, expressions))
            entries.push_back(std::move(entry));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.folder != b.folder)
            return a.folder;
        const int order = collator.compare(a.text, b.text);
        return order != 0 ? order < 0 : a.name < b.name;
    });

    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int FolderModel::rowOf(std::string_view name) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.name == name; });
    return it == m_entries.end() ? -1 : static_cast<int>(it - m_entries.begin());
}

QList<int> FolderModel::rowsShownAs(const QString& text) const {
    QList<int> rows;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].text == text)
            rows << static_cast<int>(i);
    }
    return rows;
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int FolderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& e = entry(index.row());
    if (role == Qt::DecorationRole && index.column() == Name) {
        static const QFileIconProvider icons;
        return icons.icon(e.folder ? QFileIconProvider::Folder : QFileIconProvider::File);
    }
    if (role == Qt::TextAlignmentRole && index.column() == Size)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    switch (index.column()) {
        case Name:
            return e.text;
        case Size:
            return e.folder ? QString() : chinese.formattedDataSize(e.size);
        case Type:
            return chineseFileType(e.text, e.folder);
        case Modified:
            return e.modified.isValid() ? chinese.toString(e.modified, QLocale::ShortFormat)
                                        : QString();
        default:
            return {};
    }
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case Name:
            return QStringLiteral("名称");
        case Size:
            return QStringLiteral("大小");
        case Type:
            return QStringLiteral("类型");
        case Modified:
            return QStringLiteral("修改日期");
        default:
            return {};
    }
}

}  // namespace qtcommon
