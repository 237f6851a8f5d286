// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline: a bare Qt program showing one window of
// Kelvane's size that holds a label with Chinese text, so that a Chinese font
// is found and loaded as in Kelvane. Ends at its first paint.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "firstpaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(750, 395);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("电缆")));
    new startup::ExitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
