// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/resultmenu.h"
#include "qtcommon/handlerguard.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace kelvane {
namespace {

QAction* entry(QMenu* menu, const char* name, const char* text,
               const std::function<void()>& command, QObject* context) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    // The command runs after the menu has closed, guarded as a handler is.
    QObject::connect(action, &QAction::triggered, context, [context, command] {
        QMetaObject::invokeMethod(
            context,
            [context, command] { qtcommon::guarded(qtcommon::errorBoxParent(context), command); },
            Qt::QueuedConnection);
    });
    return action;
}

}  // namespace

QMenu* popUpResultMenu(QPlainTextEdit* memo, const QPoint& at, const ResultMenuEntries& entries) {
    QMenu* menu = memo->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("JGMemoPopupMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    entry(menu, "PrintPreview", "打印预览…", entries.printPreview, memo);
    entry(menu, "ExportPdf", "导出为 PDF…", entries.exportPdf, memo)
        ->setEnabled(entries.exportsEnabled);
    entry(menu, "ExportSections", "导出各截面数据…", entries.exportSections, memo)
        ->setEnabled(entries.exportsEnabled);
    entry(menu, "SourceCheck", "上级电源与短路校验…", entries.sourceCheck, memo)
        ->setEnabled(entries.sourceCheckEnabled);
    menu->popup(memo->viewport()->mapToGlobal(at));
    return menu;
}

}  // namespace kelvane
