// SPDX-License-Identifier: GPL-3.0-or-later
// What Lumoset's window remembers between runs: where each file dialog was
// last left, the files opened or written last and the open button's context
// menu with them under 最近打开. The window's size and place are kept and
// restored in editorwindow.cpp, where it is made and closed.

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "lumoset/editorwindow.h"
#include "qtcommon/handlerguard.h"
#include "qtcommon/libraryplaces.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/settingsstore.h"
#include "qtcommon/uiservices.h"

namespace lumoset {
namespace {

// Wider than this, an entry of 最近打开 loses the middle of its path.
constexpr int kRecentEntryWidth = 520;

}  // namespace

void TfrmSJK::buildRecentMenu() {
    m_OpenPopupMenu = new QMenu(this);
    m_OpenPopupMenu->setObjectName(QStringLiteral("OpenPopupMenu"));
    m_recentMenu = m_OpenPopupMenu->addMenu(QStringLiteral("最近打开"));
    m_recentMenu->setObjectName(QStringLiteral("RecentMenu"));
    m_recentMenu->setToolTipsVisible(true);
    m_ui.btnOpen->setContextMenuPolicy(Qt::CustomContextMenu);
    qtcommon::connectGuarded(m_ui.btnOpen, &QWidget::customContextMenuRequested, this,
                             [this](const QPoint& at) {
                                 fillRecentMenu();
                                 m_OpenPopupMenu->popup(m_ui.btnOpen->mapToGlobal(at));
                             });
    fillRecentMenu();
}

void TfrmSJK::fillRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = m_settings->recentFiles();
    if (files.isEmpty()) {
        m_recentMenu->addAction(QStringLiteral("（无）"))->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(m_recentMenu->font());
    int number = 0;
    for (const QString& file : files) {
        const QString shown = qtcommon::fileNameText(file);
        QAction* entry = m_recentMenu->addAction(
            QStringLiteral("&%1 ").arg(++number) +
            metrics.elidedText(shown, Qt::ElideMiddle, kRecentEntryWidth).replace('&', "&&"));
        entry->setToolTip(shown);
        qtcommon::connectGuarded(entry, &QAction::triggered, this,
                                 [this, file] { openRecentFile(file); });
    }
}

void TfrmSJK::openRecentFile(const QString& fileName) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(qtcommon::toPath(fileName), ec)) {
        // Gone since it was used: the grid stays as it is, with no question.
        m_settings->removeRecentFile(fileName);
        fillRecentMenu();
        qtcommon::ui().showWarning(this, qtcommon::applicationTitle(),
                                   QStringLiteral("找不到文件“%1”，已从最近打开的列表中删除。")
                                       .arg(qtcommon::fileNameText(fileName)));
        return;
    }
    openFile(fileName);
}

qtcommon::FileDialogRequest TfrmSJK::dialogRequest(const QString& dialog) const {
    qtcommon::FileDialogRequest request;
    request.directory = m_settings->lastFolder(dialog);
    request.places = qtcommon::cableLibraryPlaces(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/LIB"));
    request.recentFolders = m_settings->recentFolders();
    return request;
}

void TfrmSJK::rememberFolder(const QString& dialog, const QString& file) {
    m_settings->keepLastFolderOf(dialog, file);
}

void TfrmSJK::rememberFile(const QString& file) {
    m_settings->addRecentFile(file);
    fillRecentMenu();
}

}  // namespace lumoset
