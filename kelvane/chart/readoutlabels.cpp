// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/readoutlabels.h"

#include <QApplication>
#include <QLabel>

#include "kelvane/chart/chartfonts.h"
#include "qtcommon/qstrings.h"

namespace kelvane::chart {

void showReadout(QLabel& value, QLabel& title, const ReadoutField& field) {
    value.setText(qtcommon::toQString(field.text));
    QPalette palette = title.palette();
    const QColor face = QApplication::palette(&title).color(QPalette::Window);
    palette.setColor(QPalette::Window, field.titleColor ? toQColor(*field.titleColor) : face);
    title.setPalette(palette);
    title.setAutoFillBackground(true);
}

void showReadouts(const Readouts& readouts, const ReadoutLabels& labels) {
    showReadout(*labels.ShowM, *labels.sShowM, readouts.ShowM);
    showReadout(*labels.ShowR, *labels.sShowR, readouts.ShowR);
    showReadout(*labels.ShowL, *labels.sShowL, readouts.ShowL);
}

}  // namespace kelvane::chart
