// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartside.h"

#include <QLayout>
#include <QWidget>

namespace kelvane::chart {

void toggleChartSide(QWidget& window, QWidget& outPanel) {
    const bool show = outPanel.isHidden();
    outPanel.setVisible(show);
    // The window's minimum width still counts the panel until its layout runs
    // again; without this the narrow width would be refused.
    if (QLayout* layout = window.layout())
        layout->activate();
    window.resize(show ? kWindowWidthWithChart : kWindowWidthWithoutChart, window.height());
}

}  // namespace kelvane::chart
