// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartPanel: the chart side of Kelvane's main window (outPanel) and everything
// that ties it to the window. The chart draws the window's ChartData with the
// green level outlines at the window's values; a mouse move over it moves the
// cross-hair and fills the three read-outs; btnZoomIn, btnZoomOut and
// btnZoomRes zoom; btnShow shows or hides the side.
//
// The handlers here keep the names of the window's handlers they serve
// (Series1BeforeDrawValues, Chart1MouseMove, btnZoomInClick, ...) and are the
// ones bound to the chart and the buttons; the window's own handlers of those
// names hand on to them. The cross-hair fields (crossX, crossY, crossColor,
// crossStyle) live here, with the code that draws and erases the cross-hair.

#include <QColor>
#include <QObject>
#include <functional>

#include "kelvane/app/mainwindowcontrols.h"
#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/chartdata.h"

class QWidget;

namespace kelvane {

namespace chart {
struct ChartCanvas;
}

class ChartPanel : public QObject {
  public:
    // The window's fields the chart reads, as they stand at each drawing and
    // each mouse move.
    struct Fields {
        chart::Levels levels;  // lineLength, Ijs, Idz and voltageDrop
        int sectionCount = 0;  // sections in the cable table now loaded
        bool calculated = false;
    };

    // Wires the chart side of `controls` (built on `window` by
    // buildFaceControls): the chart draws `data`, which the selection engine
    // fills, and reads `fields` whenever it draws or the mouse moves. The panel
    // belongs to `window`; its errors show over it.
    ChartPanel(QWidget& window, const FaceControls& controls, ChartData& data,
               std::function<Fields()> fields);

    int crossX() const noexcept { return m_crossX; }
    int crossY() const noexcept { return m_crossY; }
    const QColor& crossColor() const noexcept { return m_crossColor; }
    Qt::PenStyle crossStyle() const noexcept { return m_crossStyle; }
    // The start state: no cross-hair drawn, a yellow solid pen.
    void resetCrossHair() noexcept;

    void Series1BeforeDrawValues(chart::ChartCanvas& canvas);
    void Series2AfterDrawValues(chart::ChartCanvas& canvas);
    void Chart1AfterDraw();
    void Chart1MouseMove(int X, int Y);
    void btnZoomInClick();
    void btnZoomOutClick();
    void btnZoomResClick();
    void btnShowClick();

  private:
    QWidget& m_window;
    FaceControls m_ui;
    const ChartData& m_data;
    std::function<Fields()> m_fields;
    int m_crossX = -1;
    int m_crossY = 0;
    QColor m_crossColor = Qt::yellow;
    Qt::PenStyle m_crossStyle = Qt::SolidLine;
    int m_widthWithChart = 0;  // the window's width when the chart side was last hidden
};

}  // namespace kelvane
