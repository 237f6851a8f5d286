// kelvane_chart_benchmark: how long the chart takes to draw in full for 30 and
// for 1,000 sections, and what one mouse move over it costs (the window's
// read-out handler, the cross-hair erased and drawn, the repaint of what
// changed). Not a test: timings depend on the machine.
//
//     kelvane_chart_benchmark [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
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

// A full drawing: the chart is invalidated and painted at once.
Timing timeRedraw(Scene& host, int repetitions) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        host.Chart1->refresh();
        host.Chart1->repaint();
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

    std::printf("chart %dx%d, %d repetitions, times in ms (median / mean)\n", 385, 336,
                repetitions);
    for (int sections : {30, 1000}) {
        Scene host;
        host.Chart1->setFixedSize(385, 336);
        host.window.show();
        QApplication::processEvents();
        TCableString table;
        samples::fillSyntheticTable(table, sections);
        host.calculate(table, kelvane::startInputs(250));
        host.Chart1->repaint();

        const Timing redraw = timeRedraw(host, repetitions);
        const Timing move = timeMouseMove(host, repetitions * 20);
        std::printf("%5d sections: full drawing %7.3f / %7.3f   mouse move %6.3f / %6.3f\n",
                    sections, redraw.median, redraw.mean, move.median, move.mean);
    }
    return 0;
}
