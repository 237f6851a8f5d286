// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_about_grab: saves pictures of the help dialog, one per page, and the
// program icon, for looking at the dialog without clicking through it.
//
//     kelvane_about_grab <output folder>
//
// Run it under xvfb-run, or with QT_QPA_PLATFORM=offscreen, with the Chinese
// font installed.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "kelvane/app/helpdialog.h"
#include "kelvane/app/programicon.h"

namespace {

bool save(const QPixmap& picture, const QString& file) {
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvane_about_grab <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    // The dialog is built with the main window, so its cost is part of every start.
    QElapsedTimer clock;
    clock.start();
    kelvane::TAboutDlg dialog;
    std::printf("dialog built in %lld ms\n", static_cast<long long>(clock.elapsed()));
    dialog.show();
    bool ok = true;
    const char* const pages[] = {"about-page1.png", "about-page2.png"};
    for (int page = 0; page < 2; ++page) {
        dialog.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        ok = save(dialog.grab(), out + QLatin1Char('/') + QLatin1String(pages[page])) && ok;
    }
    // The instructions scrolled to the cable data format, whose units line up by tabs.
    dialog.PageControl1->setCurrentIndex(0);
    QTextCursor at = dialog.Memo1->document()->find(QStringLiteral("电缆数据库格式："));
    dialog.Memo1->moveCursor(QTextCursor::End);
    dialog.Memo1->setTextCursor(at);
    dialog.Memo1->ensureCursorVisible();
    QApplication::processEvents();
    ok = save(dialog.grab(), out + QStringLiteral("/about-page1-format.png")) && ok;
    ok = save(kelvane::programPixmap(64), out + QStringLiteral("/kelvane-icon.png")) && ok;
    return ok ? 0 : 1;
}
