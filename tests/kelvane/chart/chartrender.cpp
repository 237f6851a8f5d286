// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_chart_render: draws the result chart in the states worth looking at
// and saves each as a PNG, on the main window's controls at their start size,
// wired as the window wires them.
//
//     kelvane_chart_render <output folder> [cable data file]
//
// The cable file defaults to the sample library's YJV 4-core copper cable. The
// pictures: before any calculation, after one with the start inputs, the same
// with the cross-hair over a section, zoomed in twice, 60 and 1,000 sections,
// and 60 sections at twice the size.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdio>
#include <filesystem>

#include "chartsamples.h"
#include "kelvane/app/chartpanel.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/core/cabletypeloader.h"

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

    void calculate(const TCableString& table, const CalculationInputs& in) {
        data = samples::calculateChart(table, in);
        fields = {samples::levelsOf(in), table.Count(), true};
        ui.Chart1->refresh();
    }
};

void save(ChartView& view, const std::filesystem::path& file) {
    QApplication::processEvents();
    const QImage image = view.grab().toImage();
    if (!image.save(QString::fromStdString(file.string()))) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        std::exit(1);
    }
    std::printf("%s\n", file.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvane_chart_render <output folder> [cable data file]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::filesystem::path cableFile =
        argc > 2 ? std::filesystem::path(argv[2])
                 : samples::sampleLibrary() / "YJV-0.6／1kV 4芯铜电缆.txt";

    Scene scene;
    setStartSize(&scene.window, scene.ui);
    scene.window.show();
    ChartView& view = *scene.ui.Chart1;

    save(view, out / "chart-before.png");

    TCableString table;
    loadCableFile(cableFile, table);
    scene.calculate(table, kelvane::startInputs(100));
    save(view, out / "chart-sample.png");

    // The cross-hair over the right half of the fifth section, half-way down.
    const ChartLayout g = view.layout();
    const QPoint at(g.bottomAxisPixel(4.3), (g.T() + g.B()) / 2 - g.dy());
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    save(view, out / "chart-crosshair.png");

    view.setAnimatedZoom(false, 1);
    view.zoomByPercent(110);
    view.zoomByPercent(110);
    save(view, out / "chart-zoomed.png");
    view.undoZoom();

    samples::fillSyntheticTable(table, 60);
    const CalculationInputs longLine = kelvane::startInputs(250);
    scene.calculate(table, longLine);
    save(view, out / "chart-60.png");

    samples::fillSyntheticTable(table, 1000);
    scene.calculate(table, longLine);
    save(view, out / "chart-1000.png");

    // The window grown by the chart's size gives all of it to the chart.
    scene.window.resize(scene.window.width() + view.width(), scene.window.height() + view.height());
    samples::fillSyntheticTable(table, 60);
    scene.calculate(table, longLine);
    save(view, out / "chart-60-large.png");
    return 0;
}
