// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/chinesedialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qtcommon {
namespace {

// The translator is found again by this name, so a second call installs nothing.
const QString kTranslatorName = QStringLiteral("qtcommon-qt-chinese");

// Only direct children of the application are searched; with no application object the result is
// null.
QTranslator* installedTranslator() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)
               : nullptr;
}

}  // namespace

bool useChineseStandardDialogs() {
    // Native dialogs are turned off on every call, even when the catalogue is already installed or
    // fails to load.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    if (installedTranslator())
        return true;
    // The application owns the translator as its child, which is how installedTranslator finds it
    // later.
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kTranslatorName);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A catalogue that fails to load is deleted, so it is never found as installed and a later
        // call tries again.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

bool chineseStandardDialogs() {
    return installedTranslator() != nullptr;
}

QString chineseFileType(const QString& fileName, bool folder) {
    if (folder)
        return QStringLiteral("文件夹");
    // The suffix is the text after the last dot: "a.tar.gz" gives "GZ 文件", while a name without a
    // dot, or ending in one, gives "文件".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("文本文件");
    if (suffix.isEmpty())
        return QStringLiteral("文件");
    return suffix.toUpper() + QStringLiteral(" 文件");
}

}  // namespace qtcommon
