// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pane beside the grid: the current row's circuit in full, with Kelvane's
// own report (the 19 lines its result box shows) and Kelvane's own 3-D chart
// widget with the green level outlines at the row's length, currents and
// permitted drop. A row that cannot be computed shows why instead.

#include <QWidget>
#include <optional>

#include "kelvane/board/core/rowresult.h"
#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/chartdata.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane::chart {
class ChartView;
}

namespace kelvaneboard {

class BoardDetails : public QWidget {
    Q_OBJECT
  public:
    explicit BoardDetails(QWidget* parent = nullptr);

    // Shows `circuit` under `caption` (the row's name, or why it cannot be
    // computed); no circuit and no caption when no row is current.
    void showCircuit(const std::optional<FullCircuit>& circuit, const QString& caption);

    QPlainTextEdit& report() const noexcept { return *m_report; }
    kelvane::chart::ChartView& chart() const noexcept { return *m_chart; }
    QLabel& caption() const noexcept { return *m_caption; }

  private:
    QLabel* m_caption;
    QPlainTextEdit* m_report;
    kelvane::chart::ChartView* m_chart;
    kelvane::ChartData m_data;
    kelvane::chart::Levels m_levels;
};

}  // namespace kelvaneboard
