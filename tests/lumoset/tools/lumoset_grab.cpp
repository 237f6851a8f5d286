// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of Lumoset's windows for review: the editor at start, the
// editor with a sample cable file loaded, the help window, and the progress
// of opening a large file.
//
//   lumoset_grab <output folder> [cable data file]     (under xvfb-run for the real fonts)
//
// Without a cable data file it opens a built-in sample.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>

#include "common/filestore.h"
#include "lumoset/application.h"
#include "lumoset/cablegridmodel.h"
#include "lumoset/editorwindow.h"
#include "lumoset/helpwindow.h"
#include "qtcommon/testing/fakeuiservices.h"

namespace {

// Four-core copper cable, PVC insulated, steel tape armoured.
const char* const kSample =
    "4 16.2 420 31 38 5.332 0.097 13.33 0.21 30 25 0.7 1.2 70\r\n"
    "6 17.6 520 40 48 3.554 0.092 8.885 0.2 30 25 0.7 1.2 70\r\n"
    "10 20.3 740 55 65 2.175 0.087 5.438 0.19 30 25 0.7 1.2 70\r\n"
    "16 22.8 1020 73 85 1.36 0.082 3.4 0.18 30 25 0.7 1.2 70\r\n"
    "25 26.5 1450 96 110 0.87 0.082 2.175 0.18 30 25 0.7 1.2 70\r\n"
    "35 29.2 1880 117 135 0.622 0.079 1.555 0.17 30 25 0.7 1.2 70\r\n"
    "50 33.4 2510 141 160 0.435 0.079 1.088 0.17 30 25 0.7 1.2 70\r\n"
    "70 37.8 3390 180 200 0.311 0.078 0.778 0.17 30 25 0.7 1.2 70\r\n"
    "95 42.6 4490 218 240 0.229 0.078 0.573 0.17 30 25 0.7 1.2 70\r\n"
    "120 46.5 5560 253 275 0.181 0.077 0.453 0.17 30 25 0.7 1.2 70\r\n"
    "150 51.8 6810 290 310 0.145 0.077 0.363 0.17 30 25 0.7 1.2 70\r\n"
    "185 56.4 8420 330 350 0.118 0.077 0.295 0.17 30 25 0.7 1.2 70\r\n"
    "240 63.2 10850 390 410 0.091 0.077 0.228 0.17 30 25 0.7 1.2 70\r\n";

// Grabs the widget into a picture in `folder`, printing the path written or an error.
// processEvents comes first so that pending layout and paint work shows in the picture. Returns
// false when the picture cannot be written.
bool save(QWidget* widget, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString file = folder.filePath(name);
    if (!widget->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lumoset::setUpApplication();
    // A wrong argument count returns 2, apart from the 1 of a failed grab.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: lumoset_grab <output folder> [cable data file]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir samples;
    QString sample = samples.filePath(QStringLiteral("VV22四芯等截面铜电缆.txt"));
    if (argc == 3) {
        sample = QString::fromLocal8Bit(argv[2]);
    } else {
        // The sample is written only when no file was given. QFile::encodeName turns the name,
        // with its non-ASCII characters, into the file system's 8-bit form.
        common::replaceFileContents(QFile::encodeName(sample).toStdString(), kSample);
    }

    qtcommon::FakeUiServices fake;
    lumoset::TfrmSJK window;
    window.show();
    // Without an exposed window the grab has nothing shown to catch, so the run stops here.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Each later step writes `save(...) && ok`, with save on the left, so every picture is still
    // tried after one fails.
    bool ok = save(&window, out, QStringLiteral("lumoset-start.png"));

    // The fake answers the open-file dialog that btnOpenClick asks, so the answer must be queued
    // before the click.
    fake.openFileAnswers.push_back(sample);
    window.btnOpenClick();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("sg"));
    // Row 5, column 2 is made current, so the loaded picture shows a current cell.
    grid->setCurrentIndex(window.model().index(5, 2));
    ok = save(&window, out, QStringLiteral("lumoset-loaded.png")) && ok;
    // Row 12 is the last of the sample's 13 lines. Scrolling to its last column shows the
    // right-hand part of the grid.
    grid->scrollTo(window.model().index(12, lumoset::CableGridModel::ColumnCount - 1));
    ok = save(&window, out, QStringLiteral("lumoset-loaded-right.png")) && ok;

    window.btnHelpClick();
    if (!QTest::qWaitForWindowExposed(&window.helpWindow()))
        return 1;
    ok = save(&window.helpWindow(), out, QStringLiteral("lumoset-help.png")) && ok;
    auto* memo = window.helpWindow().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // Three more pictures, at a third, two thirds and all of the scroll range: with a maximum of
    // 900, at 300, 600 and 900.
    for (int page = 1; page <= 3; ++page) {
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() * page / 3);
        ok = save(&window.helpWindow(), out, QStringLiteral("lumoset-help-%1.png").arg(page)) && ok;
    }
    window.helpWindow().hide();

    // The progress of opening a large file, caught half way through.
    std::string large;
    // 5000 copies of the 13-line sample, or 65000 rows.
    for (int i = 0; i < 5000; ++i) large += kSample;
    const QString largeFile = samples.filePath(QStringLiteral("large.txt"));
    common::replaceFileContents(QFile::encodeName(largeFile).toStdString(), large);
    // No delay, so the progress dialog can appear as soon as the open starts.
    window.setProgressDelay(std::chrono::milliseconds(0));
    bool grabbed = false;
    QTimer watch;
    // The zero-interval timer fires whenever the open lets events run. It grabs once, the first
    // time the dialog is visible with a value of at least 300.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = window.findChild<QProgressDialog*>();
        if (grabbed || !dialog || !dialog->isVisible() || dialog->value() < 300)
            return;
        grabbed = true;
        ok = save(dialog, out, QStringLiteral("lumoset-progress.png")) && ok;
    });
    watch.start(0);
    fake.openFileAnswers.push_back(largeFile);
    window.btnOpenClick();
    // If the dialog never reached 300, the run counts as failed.
    ok = grabbed && ok;
    // Exits 0 only when every picture was saved and the fake recorded no errors.
    return ok && fake.errors.isEmpty() ? 0 : 1;
}
