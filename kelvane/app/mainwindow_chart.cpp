// SPDX-License-Identifier: GPL-3.0-or-later
// The result chart of the main window: the green level outlines drawn around
// the bars, the cross-hair and read-out under the mouse, the zoom buttons and
// the button that shows or hides the chart side. ChartPanel does the work and
// is what the chart and the buttons are bound to; the chart draws the window's
// ChartData, which only the selection engine fills.

#include "kelvane/app/chartpanel.h"
#include "kelvane/app/mainwindow.h"

namespace kelvane {

void TfrmFace::connectChart() {
    m_chartPanel = new ChartPanel(*this, m_ui, m_chartData, [this] {
        return ChartPanel::Fields{
            {m_circuit.lineLength, m_circuit.Ijs, m_circuit.Idz, m_circuit.voltageDrop},
            m_cables.Count(),
            m_calculated};
    });
}

}  // namespace kelvane
