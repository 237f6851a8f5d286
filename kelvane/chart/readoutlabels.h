// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the mouse read-out into the main window's labels: the value labels get
// their captions, the title labels their background (the point's pass/fail
// colour, or the window's face colour when the read-out is empty).

#include "kelvane/chart/readout.h"

class QLabel;

namespace kelvane::chart {

struct ReadoutLabels {
    QLabel* ShowM;
    QLabel* sShowM;
    QLabel* ShowR;
    QLabel* sShowR;
    QLabel* ShowL;
    QLabel* sShowL;
};

void showReadout(QLabel& value, QLabel& title, const ReadoutField& field);
void showReadouts(const Readouts& readouts, const ReadoutLabels& labels);

}  // namespace kelvane::chart
