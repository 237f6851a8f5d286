#pragma once
// A stand-in for the chart side of Kelvane's main window, wired to the chart as
// chartview.h tells the window to wire it: the read-out labels, the fields
// crossX, crossY, crossColor, crossStyle and calculated, the level hooks and the
// zoom buttons' handlers.

#include <QLabel>
#include <QWidget>

#include "chartsamples.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/chart/readoutlabels.h"

namespace kelvane::chart::testing {

class ChartHost : public QWidget {
  public:
    ChartHost();

    // btnJSClick's part for the chart: the engine fills the data, then the
    // chart is drawn anew.
    void calculate(const TCableString& table, const CalculationInputs& in);

    void btnZoomInClick();
    void btnZoomOutClick();
    void btnZoomResClick();

    ChartView* Chart1;
    QLabel* sShowL;
    QLabel* ShowL;
    QLabel* sShowM;
    QLabel* ShowM;
    QLabel* sShowR;
    QLabel* ShowR;

    int crossX = -1;
    int crossY = 0;
    QColor crossColor = Qt::yellow;
    Qt::PenStyle crossStyle = Qt::SolidLine;
    bool calculated = false;
    int sectionCount = 0;  // the cable table's count
    Levels levels;
    ChartData chartData;
    int series1Hooks = 0;  // calls of each hook, to see when they run
    int series2Hooks = 0;

  private:
    void Series1BeforeDrawValues(ChartCanvas& canvas);
    void Series2AfterDrawValues(ChartCanvas& canvas);
    void Chart1AfterDraw();
    void Chart1MouseMove(int X, int Y);
};

}  // namespace kelvane::chart::testing
