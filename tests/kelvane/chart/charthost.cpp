/*
 * Builds a widget with three caption labels, three read-out labels and a 385x336 ChartView in a
 * grid. It gives the view the address of its own chartData and lambdas that forward the view's
 * draw and mouse hooks to private methods. calculate fills chartData through the engine, records
 * levels, the table's count and the calculated flag, then refreshes the view. The series hooks
 * count their calls and draw the level outlines. The mouse hook moves the cross-hair and fills the
 * labels. The zoom handlers pass straight to the view.
 */
#include "charthost.h"

#include <QGridLayout>

#include "kelvane/chart/levelpainter.h"

namespace kelvane::chart::testing {

ChartHost::ChartHost() {
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    sShowL = label("sShowL", QStringLiteral("校正电流:"));
    sShowM = label("sShowM", QStringLiteral("电压降长:"));
    sShowR = label("sShowR", QStringLiteral("灵敏度长:"));
    ShowL = label("ShowL", {});
    ShowM = label("ShowM", {});
    ShowR = label("ShowR", {});
    grid->addWidget(sShowL, 0, 0);
    grid->addWidget(sShowM, 0, 1);
    grid->addWidget(sShowR, 0, 2);
    grid->addWidget(ShowL, 1, 0);
    grid->addWidget(ShowM, 1, 1);
    grid->addWidget(ShowR, 1, 2);
    Chart1 = new ChartView(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFixedSize(385, 336);
    grid->addWidget(Chart1, 2, 0, 1, 3);

    // The view reads the host's chartData through this address, so what calculate writes there is
    // drawn on the next refresh without calling setData again.
    Chart1->setData(&chartData);
    Chart1->setSeries1BeforeDrawValues([this](ChartCanvas& c) { Series1BeforeDrawValues(c); });
    Chart1->setSeries2AfterDrawValues([this](ChartCanvas& c) { Series2AfterDrawValues(c); });
    Chart1->setAfterDraw([this] { Chart1AfterDraw(); });
    Chart1->setMouseMove([this](int x, int y) { Chart1MouseMove(x, y); });
}

void ChartHost::calculate(const TCableString& table, const CalculationInputs& in) {
    kelvane::calculate(table, in, chartData);
    levels = samples::levelsOf(in);
    sectionCount = table.Count();
    calculated = true;
    Chart1->refresh();
}

// Rear outlines go in before series 1's values and front outlines after series 2's. The counters
// let tests see when each hook ran.
void ChartHost::Series1BeforeDrawValues(ChartCanvas& canvas) {
    ++series1Hooks;
    drawRearLevelOutlines(canvas, levels);
}

void ChartHost::Series2AfterDrawValues(ChartCanvas& canvas) {
    ++series2Hooks;
    drawFrontLevelOutlines(canvas, levels);
}

void ChartHost::Chart1AfterDraw() {
    // After each full drawing crossX goes back to -1, its starting value.
    crossX = -1;
}

void ChartHost::Chart1MouseMove(int X, int Y) {
    auto xorDraw = [this](int x, int y) { Chart1->drawCrossHair(x, y, crossColor, crossStyle); };
    // moveCrossHair gets the host's crossX and crossY with a drawing lambda that uses crossColor
    // and crossStyle. When it returns false the labels keep their old text.
    if (!moveCrossHair(Chart1->layout(), X, Y, crossX, crossY, xorDraw))
        return;
    // The labels go in as value and caption pairs, in the order M, R, L.
    showReadouts(readOut(Chart1->layout(), chartData, X, sectionCount, calculated),
                 {ShowM, sShowM, ShowR, sShowR, ShowL, sShowL});
}

void ChartHost::btnZoomInClick() {
    // Only zoom-in switches animated zoom on, with 5, before zooming to 110 percent. Zoom-out
    // keeps whatever animation setting is in place.
    Chart1->setAnimatedZoom(true, 5);
    Chart1->zoomByPercent(110);
}

void ChartHost::btnZoomOutClick() {
    Chart1->zoomByPercent(90);
}

void ChartHost::btnZoomResClick() {
    Chart1->undoZoom();
}

}  // namespace kelvane::chart::testing
