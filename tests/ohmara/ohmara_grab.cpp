// SPDX-License-Identifier: GPL-3.0-or-later
// ohmara_grab <folder>: renders the calculator window in a few states to PNG
// files (1:1 and enlarged 3x), for looking at the pixel art. Not a test; run it
// on the offscreen platform or under xvfb-run.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include "ohmara/calculatorwindow.h"
#include "ohmara/geometry.h"
#include "ohmara/pictures.h"
#include "qtcommon/testing/fakeuiservices.h"

namespace {

QWidget* child(QWidget& w, int number) {
    return w.findChild<QWidget*>(QStringLiteral("Image%1").arg(number));
}

void point(QWidget& w, int column, int row) {
    QTest::mouseMove(child(w, column), QPoint(7, row * ohmara::kCellHeight + 7));
}

void pick(QWidget& w, int column, int row) {
    point(w, column, row);
    QTest::mouseClick(child(w, column), Qt::LeftButton, {},
                      QPoint(7, row * ohmara::kCellHeight + 7));
}

void save(QWidget& w, const QDir& dir, const QString& name) {
    const QImage shot = w.grab().toImage();
    shot.save(dir.filePath(name + ".png"));
    shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(dir.filePath(name + "-3x.png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: ohmara_grab <folder>");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    qtcommon::FakeUiServices fake;
    fake.families = {QStringLiteral("Arial")};

    const QImage icon = ohmara::programIcon();
    icon.save(dir.filePath(QStringLiteral("ohmara-icon.png")));
    icon.scaled(icon.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(dir.filePath(QStringLiteral("ohmara-icon-8x.png")));

    ohmara::TfmRes window;
    window.show();
    QTest::qWait(50);
    save(window, dir, QStringLiteral("ohmara-start"));

    // Five bands: Yellow, Purple, Green, Red, Blue (47.5K, 0.25%), pointer on Orange
    // in the multiplier column.
    pick(window, 2, 4);
    pick(window, 3, 7);
    pick(window, 4, 5);
    pick(window, 5, 2);
    pick(window, 6, 6);
    point(window, 5, 3);
    save(window, dir, QStringLiteral("ohmara-five-band"));

    // Four bands: Red, Red, Gold, Silver (2.2 ohms, 10%), pointer on Gold in column 3.
    QTest::mouseClick(child(window, 8), Qt::LeftButton, {}, QPoint(40, 12));
    pick(window, 2, 2);
    pick(window, 3, 2);
    pick(window, 4, 10);
    pick(window, 6, 11);
    point(window, 4, 10);
    save(window, dir, QStringLiteral("ohmara-four-band"));
    return 0;
}
