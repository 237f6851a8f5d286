// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/chartpanel.h"

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "kelvane/chart/chartside.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/chart/levelpainter.h"
#include "kelvane/chart/readout.h"
#include "kelvane/chart/readoutlabels.h"
#include "qtcommon/handlerguard.h"

namespace kelvane {

ChartPanel::ChartPanel(QWidget& window, const FaceControls& controls, ChartData& data,
                       std::function<Fields()> fields)
    : QObject(&window),
      m_window(window),
      m_ui(controls),
      m_data(data),
      m_fields(std::move(fields)) {
    using qtcommon::connectGuarded;
    chart::ChartView* view = m_ui.Chart1;
    view->setData(&data);
    // The drawing hooks run inside the chart's paint, where no message box may
    // open; they only draw and cannot fail.
    view->setSeries1BeforeDrawValues([this](chart::ChartCanvas& c) { Series1BeforeDrawValues(c); });
    view->setSeries2AfterDrawValues([this](chart::ChartCanvas& c) { Series2AfterDrawValues(c); });
    view->setAfterDraw([this] { Chart1AfterDraw(); });
    connectGuarded(view, &chart::ChartView::mouseMoved, this, &ChartPanel::Chart1MouseMove);
    connectGuarded(m_ui.btnZoomIn, &QToolButton::clicked, this, &ChartPanel::btnZoomInClick);
    connectGuarded(m_ui.btnZoomOut, &QToolButton::clicked, this, &ChartPanel::btnZoomOutClick);
    connectGuarded(m_ui.btnZoomRes, &QToolButton::clicked, this, &ChartPanel::btnZoomResClick);
    connectGuarded(m_ui.btnShow, &QToolButton::clicked, this, &ChartPanel::btnShowClick);
}

void ChartPanel::resetCrossHair() noexcept {
    m_crossX = -1;
    m_crossColor = Qt::yellow;
    m_crossStyle = Qt::SolidLine;
}

// The levels follow the window's fields as they are when the chart is drawn,
// and the axes' scales of that drawing, so a zoom moves them with the bars.
void ChartPanel::Series1BeforeDrawValues(chart::ChartCanvas& canvas) {
    chart::drawRearLevelOutlines(canvas, m_fields().levels);
}

void ChartPanel::Series2AfterDrawValues(chart::ChartCanvas& canvas) {
    chart::drawFrontLevelOutlines(canvas, m_fields().levels);
}

void ChartPanel::Chart1AfterDraw() {
    // The new drawing has wiped the cross-hair; drawing it again to erase it
    // would leave a stray one.
    m_crossX = -1;
}

void ChartPanel::Chart1MouseMove(int X, int Y) {
    chart::ChartView* view = m_ui.Chart1;
    auto xorDraw = [this, view](int x, int y) {
        view->drawCrossHair(x, y, m_crossColor, m_crossStyle);
    };
    if (!chart::moveCrossHair(view->layout(), X, Y, m_crossX, m_crossY, xorDraw)) {
        return;  // off the rear wall: the read-outs keep what they show
    }
    const Fields fields = m_fields();
    chart::showReadouts(
        chart::readOut(view->layout(), m_data, X, fields.sectionCount, fields.calculated),
        {m_ui.ShowM, m_ui.sShowM, m_ui.ShowR, m_ui.sShowR, m_ui.ShowL, m_ui.sShowL});
}

void ChartPanel::btnZoomInClick() {
    m_ui.Chart1->setAllowZoom(true);
    m_ui.Chart1->setAnimatedZoom(true, 5);
    m_ui.Chart1->zoomByPercent(110);
}

void ChartPanel::btnZoomOutClick() {
    m_ui.Chart1->zoomByPercent(90);
}

void ChartPanel::btnZoomResClick() {
    m_ui.Chart1->undoZoom();
}

void ChartPanel::btnShowClick() {
    const bool hiding = !m_ui.outPanel->isHidden();
    if (hiding) {
        m_widthWithChart = m_window.width();
    }
    chart::toggleChartSide(m_window, *m_ui.outPanel);
    // A window the user had widened, or one grown with a large font, gets its
    // width back rather than the narrower design width.
    if (!hiding && m_widthWithChart > m_window.width()) {
        m_window.resize(m_widthWithChart, m_window.height());
    }
}

}  // namespace kelvane
