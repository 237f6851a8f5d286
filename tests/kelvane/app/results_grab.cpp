// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_results_grab: pictures of the result box's context menu, the print
// preview and the export's file dialog, and the two exported files, made
// through the real dialogs as a user makes them, for a person to check (not a
// test).
//
//     kelvane_results_grab <program folder> <output folder>
//
// Writes results-tooltip.png (a tool button's tip with its key),
// results-menu.png, results-preview.png, results-titleblock.png (the
// calculation sheet's title block), results-filedialog.png, report.pdf (the
// calculation sheet)
// and sections.csv. Run it under xvfb-run: the menu is a window of
// its own, so its picture is taken of the screen.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cstdio>
#include <functional>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/titleblockdialog.h"
#include "qtcommon/filedialog.h"
#include "qtcommon/qstrings.h"

namespace {

bool save(const QPixmap& picture, const QString& file) {
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// Types a name without extension into the dialog's name box, as a user does.
void typeFileName(qtcommon::FileDialog* dialog, const QString& name) {
    if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        box->setText(name);
}

QMenu* openMenu(QPlainTextEdit* memo) {
    QWidget* viewport = memo->viewport();
    const QPoint at(60, 30);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QTest::qWait(300);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the menu entry `name`; `whileOpen` runs on the modal dialog of type T
// the entry opens, and must close it.
template <typename T>
bool chooseAndHandle(QPlainTextEdit* memo, const char* name,
                     const std::function<void(T*)>& whileOpen) {
    QMenu* menu = openMenu(memo);
    QAction* action = menu ? menu->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    if (!action) {
        std::fprintf(stderr, "no menu entry %s\n", name);
        return false;
    }
    bool handled = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || handled)
            return;
        handled = true;
        QTest::qWait(700);  // let it lay out and draw
        whileOpen(dialog);
    });
    poll.start(50);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    for (int waited = 0; !handled && waited < 10000; waited += 50) QTest::qWait(50);
    QTest::qWait(200);
    // An error box says what went wrong.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(box->text()));
        box->reject();
        return false;
    }
    return handled;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kelvane::setUpApplication(app);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvane_results_grab <program folder> <output folder>\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(out);

    kelvane::TfrmFace face(QString::fromLocal8Bit(argv[1]));
    face.show();
    if (!QTest::qWaitForWindowExposed(&face)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    QTest::qWait(200);
    const kelvane::FaceControls& c = face.controls();
    QTest::mouseClick(c.btnCalc, Qt::LeftButton);
    QTest::qWait(200);

    bool ok = true;
    // The tip of 另存为 with its key, as the mouse resting on the button shows it.
    QToolTip::showText(c.btnSaveAs->mapToGlobal(QPoint(12, 24)), c.btnSaveAs->toolTip(),
                       c.btnSaveAs);
    QTest::qWait(400);
    {
        const QRect area = face.frameGeometry().adjusted(0, 0, 0, -face.height() / 2);
        ok = save(face.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()),
                  out + "/results-tooltip.png") &&
             ok;
    }
    QToolTip::hideText();

    if (QMenu* menu = openMenu(c.JGMemo)) {
        const QRect area = face.frameGeometry().united(menu->geometry()).adjusted(-4, -4, 4, 4);
        ok = save(face.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()),
                  out + "/results-menu.png") &&
             ok;
        menu->close();
    } else {
        std::fprintf(stderr, "the menu did not open\n");
        ok = false;
    }

    ok = chooseAndHandle<QPrintPreviewDialog>(
             c.JGMemo, "PrintPreview",
             [&](QPrintPreviewDialog* d) {
                 ok = save(d->grab(), out + "/results-preview.png") && ok;
                 d->reject();
             }) &&
         ok;
    // The sheet asks for its title block first, then for the file.
    bool fileDialogSeen = false;
    QTimer fileDialogPoll;
    QObject::connect(&fileDialogPoll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<qtcommon::FileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || fileDialogSeen)
            return;
        fileDialogSeen = true;
        d->setFolder(qtcommon::toPath(out));
        QTest::qWait(700);
        ok = save(d->grab(), out + "/results-filedialog.png") && ok;
        typeFileName(d, QStringLiteral("report"));
        d->accept();  // Save, as the button does
    });
    ok = chooseAndHandle<kelvane::TTitleBlockDlg>(
             c.JGMemo, "ExportPdf",
             [&](kelvane::TTitleBlockDlg* d) {
                 const auto type = [d](const char* name, const char* text) {
                     if (auto* box = d->findChild<QLineEdit*>(QString::fromLatin1(name)))
                         box->setText(QString::fromUtf8(text));
                 };
                 type("editProject", "滨江花园二期住宅小区");
                 type("editSubproject", "3号楼低压配电");
                 type("editNumber", "JS-DQ-0417");
                 type("editCalculatedBy", "李明");
                 type("editCheckedBy", "王芳");
                 if (auto* stage = d->findChild<QComboBox*>(QStringLiteral("cmbStage")))
                     stage->setCurrentText(QStringLiteral("施工图设计"));
                 QTest::qWait(200);
                 ok = save(d->grab(), out + "/results-titleblock.png") && ok;
                 fileDialogPoll.start(50);
                 d->accept();
             }) &&
         ok;
    for (int waited = 0; !fileDialogSeen && waited < 10000; waited += 50) QTest::qWait(50);
    fileDialogPoll.stop();
    QTest::qWait(300);
    ok = chooseAndHandle<qtcommon::FileDialog>(c.JGMemo, "ExportSections",
                                               [&](qtcommon::FileDialog* d) {
                                                   d->setFolder(qtcommon::toPath(out));
                                                   typeFileName(d, QStringLiteral("sections"));
                                                   d->accept();  // Save, as the button does
                                               }) &&
         ok;
    for (const char* file : {"report.pdf", "sections.csv"}) {
        const QString path = out + QLatin1Char('/') + QLatin1String(file);
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "%s was not written\n", qPrintable(path));
            ok = false;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return ok ? 0 : 1;
}
