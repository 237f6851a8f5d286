// kelvane_chart_render: draws the result chart in the states worth looking at
// and saves each as a PNG, at the size the main window gives the chart.
//
//     kelvane_chart_render <output folder> [cable data file]
//
// The cable file defaults to the sample library's YJV 4-core copper cable. The
// pictures: before any calculation, after one with the start inputs, the same
// with the cross-hair over a section, zoomed in twice, 60 and 1,000 sections,
// and 60 sections at twice the size.

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "chartsamples.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/chart/levelpainter.h"
#include "kelvane/chart/readout.h"
#include "kelvane/core/cabletypeloader.h"

using namespace kelvane;
using namespace kelvane::chart;

namespace {

constexpr int kChartWidth = 385;  // the main window's chart, at the design font
constexpr int kChartHeight = 336;

struct Scene {
    ChartData data;
    Levels levels;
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
    ChartView view;
    view.resize(kChartWidth, kChartHeight);
    view.setData(&scene.data);
    view.setSeries1BeforeDrawValues(
        [&](ChartCanvas& c) { drawRearLevelOutlines(c, scene.levels); });
    view.setSeries2AfterDrawValues(
        [&](ChartCanvas& c) { drawFrontLevelOutlines(c, scene.levels); });
    int crossX = -1, crossY = 0;
    view.setAfterDraw([&] { crossX = -1; });
    view.show();

    save(view, out / "chart-before.png");

    TCableString table;
    loadCableFile(cableFile, table);
    const CalculationInputs in = kelvane::startInputs(100);
    scene.data = samples::calculateChart(table, in);
    scene.levels = samples::levelsOf(in);
    view.refresh();
    save(view, out / "chart-sample.png");

    // The cross-hair over the right half of the fifth section, half-way down.
    const ChartLayout g = view.layout();
    const int x = g.bottomAxisPixel(4.3);
    const int y = (g.T() + g.B()) / 2 - g.dy();
    moveCrossHair(g, x, y, crossX, crossY,
                  [&](int cx, int cy) { view.drawCrossHair(cx, cy, Qt::yellow, Qt::SolidLine); });
    save(view, out / "chart-crosshair.png");

    view.setAnimatedZoom(false, 1);
    view.zoomByPercent(110);
    view.zoomByPercent(110);
    save(view, out / "chart-zoomed.png");
    view.undoZoom();

    samples::fillSyntheticTable(table, 60);
    const CalculationInputs longLine = kelvane::startInputs(250);
    scene.data = samples::calculateChart(table, longLine);
    scene.levels = samples::levelsOf(longLine);
    view.refresh();
    save(view, out / "chart-60.png");

    samples::fillSyntheticTable(table, 1000);
    scene.data = samples::calculateChart(table, longLine);
    view.refresh();
    save(view, out / "chart-1000.png");

    view.resize(2 * kChartWidth, 2 * kChartHeight);
    samples::fillSyntheticTable(table, 60);
    scene.data = samples::calculateChart(table, longLine);
    view.refresh();
    save(view, out / "chart-60-large.png");
    return 0;
}
