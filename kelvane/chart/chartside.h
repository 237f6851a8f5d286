// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool button that shows or hides the chart side of the main window.

class QWidget;

namespace kelvane::chart {

inline constexpr int kWindowWidthWithChart = 750;
inline constexpr int kWindowWidthWithoutChart = 370;

// Hides `outPanel` when it is shown and shows it when hidden, then gives
// `window` the width that goes with it; the chart keeps its content.
void toggleChartSide(QWidget& window, QWidget& outPanel);

}  // namespace kelvane::chart
