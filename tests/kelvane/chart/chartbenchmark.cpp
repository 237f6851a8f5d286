// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_chart_benchmark: what a calculation with its full redraw of the chart
// costs for 30 and for 1,000 sections, against a fixed drawing of the same
// size made in the same run (3,000 filled rectangles, about what 1,000 bars
// of two rows would need), and what one mouse move over the chart costs (the
// window's read-out handler, the cross-hair erased and drawn, the repaint of
// what changed) against that full redraw. Not a test: the figures depend on
// the machine; the ratios are what to compare between runs.
//
//     kelvane_chart_benchmark [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chartsamples.h"
#include "kelvane/app/chartpanel.h"
#include "kelvane/chart/chartview.h"

using namespace kelvane;
using namespace kelvane::chart;

namespace {

// The main window's controls on a form, the chart side wired as the window
// wires it, and the window's fields after a calculation.
struct Scene {
    ChartData data;
    ChartPanel::Fields fields;
    QWidget window;
    FaceControls ui = buildFaceControls(&window);
    ChartPanel* panel = new ChartPanel(window, ui, data, [this] { return fields; });
    ChartView* Chart1 = ui.Chart1;

    void calculate(const TCableString& table, const CalculationInputs& in) {
        data = samples::calculateChart(table, in);
        fields = {samples::levelsOf(in), table.Count(), true};
        Chart1->refresh();
    }
};

struct Timing {
    double median = 0;
    double mean = 0;
};

Timing summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    return {ms[ms.size() / 2], sum / static_cast<double>(ms.size())};
}

// A calculation and its full drawing: the engine fills the series, the chart
// is invalidated and painted at once.
Timing timeCalculateAndRedraw(Scene& host, const TCableString& table, const CalculationInputs& in,
                              int repetitions) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        host.calculate(table, in);
        host.Chart1->repaint();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return summarise(ms);
}

// The fixed drawing: 3,000 filled rectangles with edges, in three colours,
// into an image of the chart's size, shown on a widget of that size.
class Baseline : public QWidget {
  public:
    explicit Baseline(QSize size) {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&image);
            p.fillRect(image.rect(), QColor(240, 240, 240));
            const QColor colours[] = {Qt::blue, Qt::red, Qt::lightGray};
            p.setPen(Qt::black);
            const int n = 3000;
            for (int i = 0; i < n; ++i) {
                const int x = 40 + i * (width() - 80) / n;
                const int h = 20 + (i * 37) % (height() - 80);
                p.setBrush(colours[i % 3]);
                p.drawRect(x, height() - 40 - h, 4, h);
            }
        }
        QPainter(this).drawImage(0, 0, image);
    }
};

Timing timeBaseline(Baseline& baseline, int repetitions) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        baseline.repaint();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return summarise(ms);
}

// One mouse move over the rear wall, alternating between two sections, with
// everything it makes the window repaint.
Timing timeMouseMove(Scene& host, int repetitions) {
    const ChartLayout g = host.Chart1->layout();
    const int y = (g.T() + g.B()) / 2 - g.dy();
    const QPoint a(g.L() + g.dx() + (g.R() - g.L()) / 3, y);
    const QPoint b(g.L() + g.dx() + (g.R() - g.L()) * 2 / 3, y + 11);
    std::vector<double> ms;
    const int drawings = host.Chart1->drawCount();
    for (int i = 0; i < repetitions; ++i) {
        const QPoint at = i % 2 ? a : b;
        QMouseEvent move(QEvent::MouseMove, at, host.Chart1->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(host.Chart1, &move);
        QApplication::processEvents();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    if (host.Chart1->drawCount() != drawings)
        std::printf("  (the chart was redrawn!)\n");
    return summarise(ms);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(std::atoi(argv[1]), 3) : 50;
    const QSize size(385, 336);  // the chart in the window at its start size

    Baseline baseline(size);
    baseline.show();
    QApplication::processEvents();
    timeBaseline(baseline, 3);  // warm up

    std::printf("chart %dx%d, %d repetitions, medians in ms (mean in brackets)\n", size.width(),
                size.height(), repetitions);
    for (int sections : {30, 1000}) {
        Scene host;
        host.Chart1->setFixedSize(size);
        host.window.show();
        QApplication::processEvents();
        TCableString table;
        samples::fillSyntheticTable(table, sections);
        const CalculationInputs in = kelvane::startInputs(250);
        host.calculate(table, in);
        host.Chart1->repaint();

        // The baseline is timed between the chart's runs, so both see the
        // machine in the same state.
        const Timing before = timeBaseline(baseline, repetitions);
        const Timing redraw = timeCalculateAndRedraw(host, table, in, repetitions);
        const Timing after = timeBaseline(baseline, repetitions);
        const Timing move = timeMouseMove(host, repetitions * 20);
        const double base = (before.median + after.median) / 2;
        std::printf(
            "%5d sections: calculation + full redraw %7.3f (%7.3f)   "
            "baseline (3,000 rectangles) %7.3f   ratio %.2f\n",
            sections, redraw.median, redraw.mean, base, redraw.median / base);
        std::printf("%5d sections: mouse move %6.3f (%6.3f)   ratio to the full redraw 1/%.0f\n",
                    sections, move.median, move.mean, redraw.median / move.median);
    }
    return 0;
}
