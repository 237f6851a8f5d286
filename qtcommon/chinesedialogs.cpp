#include "qtcommon/chinesedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtcommon {
namespace {

// The translator is found again by this name, so a second call installs nothing.
const QString kTranslatorName = QStringLiteral("qtcommon-qt-chinese");

QTranslator* installedTranslator() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)
               : nullptr;
}

// The file dialog's model with the columns that Qt fills in the system's
// language in Chinese: the type, the size ("0 bytes") and the date ("16 Dec").
// They are named here, when the view asks, rather than by the model's
// file-scanning thread.
class ChineseFileColumns final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        enum Column { Name, Size, Type, Modified };
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == Name)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        switch (index.column()) {
            case Size:
                return info.isDir() ? QString() : chinese.formattedDataSize(info.size());
            case Type:
                return chineseFileType(info);
            case Modified:
                return chinese.toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

bool useChineseStandardDialogs() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    if (installedTranslator())
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kTranslatorName);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

bool chineseStandardDialogs() {
    return installedTranslator() != nullptr;
}

QString chineseFileType(const QFileInfo& info) {
    if (info.isRoot())
        return QStringLiteral("驱动器");
    if (info.isDir())
        return QStringLiteral("文件夹");
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("文本文件");
    if (suffix.isEmpty())
        return QStringLiteral("文件");
    return suffix.toUpper() + QStringLiteral(" 文件");
}

void completeChineseTexts(QFileDialog& dialog) {
    if (chineseStandardDialogs())
        dialog.setProxyModel(new ChineseFileColumns(&dialog));
}

}  // namespace qtcommon
