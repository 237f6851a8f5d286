// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calculation and chart tests of the main window share: a cable type
// with real values (part of the sample library's YJV 4-core copper cable), the
// window's start inputs as the engine takes them, and the calculate buttons.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "kelvane/app/mainwindow.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/startinputs.h"
#include "mainwindowtesting.h"

namespace calctesting {

// Ten sections, 4 ... 120 mm²: with the start inputs the voltage drop, the
// sensitivity and the rating each reject the smallest ones.
inline QByteArray yjvLines() {
    return "4 13.6 270 42 45 5.8783 0.102 11.7565 0.204 30 25 0.7 1.2 90\r\n"
           "6 14.9 362 53 56 3.9274 0.097 7.8547 0.194 30 25 0.7 1.2 90\r\n"
           "10 17 539 75 76 2.3336 0.091 4.6671 0.182 30 25 0.7 1.2 90\r\n"
           "16 19.3 796 100 100 1.4666 0.086 2.9331 0.172 30 25 0.7 1.2 90\r\n"
           "25 23.1 1206 126 123 0.9273 0.085 1.8547 0.17 30 25 0.7 1.2 90\r\n"
           "35 25.7 1620 157 152 0.6686 0.083 1.3373 0.166 30 25 0.7 1.2 90\r\n"
           "50 29.4 2253 191 181 0.4941 0.083 0.9883 0.166 30 25 0.7 1.2 90\r\n"
           "70 33.5 3085 245 229 0.3427 0.077 0.6854 0.154 30 25 0.7 1.2 90\r\n"
           "95 37.3 4085 297 274 0.2475 0.077 0.495 0.154 30 25 0.7 1.2 90\r\n"
           "120 41.2 5116 345 314 0.1969 0.075 0.3937 0.15 30 25 0.7 1.2 90\r\n";
}
inline constexpr int kYjvSections = 10;

// The window's start inputs as the engine takes them.
inline kelvane::CalculationInputs startInputs() {
    return kelvane::startInputs();
}

inline QStringList memoLines(const kelvane::TfrmFace& face) {
    return facetesting::child<QPlainTextEdit>(&face, "JGMemo")->toPlainText().split('\n');
}

inline QStringList toQStringList(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

// Presses 计算 beside the result box.
inline void pressCalc(const kelvane::TfrmFace& face) {
    QTest::mouseClick(facetesting::child<QPushButton>(&face, "btnCalc"), Qt::LeftButton);
}

}  // namespace calctesting
