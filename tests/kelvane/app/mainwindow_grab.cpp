// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_face_grab: pictures of Kelvane's main window in the states worth
// looking at, for a person to check the look (not a test).
//
//     kelvane_face_grab <program folder> <output folder> [font point size]
//
// The program folder is where Kelvane would run from, with its LIB (a build's
// bin folder). Pictures: face-start.png (as opened), face-calculated.png (after
// 计算), face-readout.png (the mouse over a section of the chart),
// face-zoomed.png (after 放大), face-nochart.png (the chart side hidden).
// Run it under xvfb-run, or with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/chart/chartview.h"

namespace {

bool save(QWidget& window, const QString& file) {
    QApplication::processEvents();
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kelvane::setUpApplication(app);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: kelvane_face_grab <program folder> <output folder> [point size]\n");
        return 2;
    }
    if (argc > 3) {
        QFont font = QApplication::font();
        font.setPointSize(QString::fromLocal8Bit(argv[3]).toInt());
        QApplication::setFont(font);
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    kelvane::TfrmFace face(QString::fromLocal8Bit(argv[1]));
    face.show();
    if (!QTest::qWaitForWindowExposed(&face)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    QTest::qWait(200);
    const kelvane::FaceControls& c = face.controls();
    bool ok = save(face, out + "/face-start.png");

    QTest::mouseClick(c.btnCalc, Qt::LeftButton);
    ok = save(face, out + "/face-calculated.png") && ok;

    kelvane::chart::ChartView* chart = c.Chart1;
    const kelvane::chart::ChartLayout& g = chart->layout();
    const QPoint over(g.bottomAxisPixel(4.3), (g.T() + g.B()) / 2 - g.dy());
    QTest::mouseMove(chart, over);
    QTest::qWait(300);  // on a real display the move arrives through the window system
    ok = save(face, out + "/face-readout.png") && ok;

    QTest::mouseClick(c.btnZoomIn, Qt::LeftButton);
    for (int waited = 0; chart->isAnimating() && waited < 2000; waited += 20) QTest::qWait(20);
    ok = save(face, out + "/face-zoomed.png") && ok;
    QTest::mouseClick(c.btnZoomRes, Qt::LeftButton);

    QTest::mouseClick(c.btnShow, Qt::LeftButton);
    ok = save(face, out + "/face-nochart.png") && ok;
    return ok ? 0 : 1;
}
