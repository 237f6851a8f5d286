// The result chart of the main window: the green level outlines drawn around
// the bars, the cross-hair and read-out under the mouse, the zoom buttons and
// the button that shows or hides the chart side. The chart draws the window's
// ChartData, which only the selection engine fills.

#include <QLabel>
#include <QToolButton>

#include "kelvane/app/mainwindow.h"
#include "kelvane/chart/chartside.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/chart/levelpainter.h"
#include "kelvane/chart/readout.h"
#include "kelvane/chart/readoutlabels.h"
#include "qtcommon/handlerguard.h"

namespace kelvane {

void TfrmFace::connectChart() {
    chart::ChartView* view = m_ui.Chart1;
    view->setData(&m_chartData);
    // The drawing hooks run inside the chart's paint, where no message box may
    // open; they only draw and cannot fail.
    view->setSeries1BeforeDrawValues([this](chart::ChartCanvas& c) { Series1BeforeDrawValues(c); });
    view->setSeries2AfterDrawValues([this](chart::ChartCanvas& c) { Series2AfterDrawValues(c); });
    view->setAfterDraw([this] { Chart1AfterDraw(); });
    view->setMouseMove(
        [this](int x, int y) { qtcommon::guarded(this, [&] { Chart1MouseMove(x, y); }); });

    auto onClick = [this](QToolButton* button, void (TfrmFace::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                [this, handler] { qtcommon::guarded(this, [&] { (this->*handler)(); }); });
    };
    onClick(m_ui.btnZoomIn, &TfrmFace::btnZoomInClick);
    onClick(m_ui.btnZoomOut, &TfrmFace::btnZoomOutClick);
    onClick(m_ui.btnZoomRes, &TfrmFace::btnZoomResClick);
    onClick(m_ui.btnShow, &TfrmFace::btnShowClick);
}

// The levels follow the window's fields as they are when the chart is drawn,
// and the axes' scales of that drawing, so a zoom moves them with the bars.
void TfrmFace::Series1BeforeDrawValues(chart::ChartCanvas& canvas) {
    chart::drawRearLevelOutlines(
        canvas, {m_circuit.lineLength, m_circuit.Ijs, m_circuit.Idz, m_circuit.voltageDrop});
}

void TfrmFace::Series2AfterDrawValues(chart::ChartCanvas& canvas) {
    chart::drawFrontLevelOutlines(
        canvas, {m_circuit.lineLength, m_circuit.Ijs, m_circuit.Idz, m_circuit.voltageDrop});
}

void TfrmFace::Chart1AfterDraw() {
    // The new drawing has wiped the cross-hair; drawing it again to erase it
    // would leave a stray one.
    m_crossX = -1;
}

void TfrmFace::Chart1MouseMove(int X, int Y) {
    chart::ChartView* view = m_ui.Chart1;
    auto xorDraw = [this, view](int x, int y) {
        view->drawCrossHair(x, y, m_crossColor, m_crossStyle);
    };
    if (!chart::moveCrossHair(view->layout(), X, Y, m_crossX, m_crossY, xorDraw)) {
        return;  // off the rear wall: the read-outs keep what they show
    }
    chart::showReadouts(
        chart::readOut(view->layout(), m_chartData, X, m_cables.Count(), m_calculated),
        {m_ui.ShowM, m_ui.sShowM, m_ui.ShowR, m_ui.sShowR, m_ui.ShowL, m_ui.sShowL});
}

void TfrmFace::btnZoomInClick() {
    m_ui.Chart1->setAllowZoom(true);
    m_ui.Chart1->setAnimatedZoom(true, 5);
    m_ui.Chart1->zoomByPercent(110);
}

void TfrmFace::btnZoomOutClick() {
    m_ui.Chart1->zoomByPercent(90);
}

void TfrmFace::btnZoomResClick() {
    m_ui.Chart1->undoZoom();
}

void TfrmFace::btnShowClick() {
    const bool hiding = !m_ui.outPanel->isHidden();
    if (hiding) {
        m_widthWithChart = width();
    }
    chart::toggleChartSide(*this, *m_ui.outPanel);
    // A window the user had widened, or one grown with a large font, gets its
    // width back rather than the narrower design width.
    if (!hiding && m_widthWithChart > width()) {
        resize(m_widthWithChart, height());
    }
}

}  // namespace kelvane
