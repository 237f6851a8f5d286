// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/samplechart.h"

#include <QFile>
#include <string_view>

#include "kelvane/chart/chartview.h"
#include "kelvane/chart/levelpainter.h"
#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/startinputs.h"

namespace kelvane {
namespace {

// The sample library's "YJV-0.6／1kV 4芯铜电缆.txt", the type Kelvane starts
// with, as a resource of the program (see CMakeLists.txt).
const char* const kSampleCableResource = ":/kelvane/sample-cable.txt";

// The main window's chart at the design font.
constexpr QSize kDrawnSize(385, 336);

}  // namespace

CalculationInputs sampleChartInputs() {
    return startInputs(150);
}

ChartData sampleChartData() {
    QFile file(QString::fromLatin1(kSampleCableResource));
    ChartData data;
    if (!file.open(QIODevice::ReadOnly)) {
        return data;  // an empty chart rather than no dialog
    }
    const QByteArray bytes = file.readAll();
    TCableString table;
    loadCableRecords(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     table);
    calculate(table, sampleChartInputs(), data);
    return data;
}

QImage sampleChartImage(const QSize& size, qreal devicePixelRatio) {
    ChartData data = sampleChartData();
    const CalculationInputs in = sampleChartInputs();
    const chart::Levels levels{in.lineLength, in.Ijs, in.Idz, in.voltageDrop};

    // The chart widget itself, never shown, at the size of the main window's
    // chart: it draws exactly what that chart shows after this calculation,
    // level outlines included. The picture is that view made smaller.
    chart::ChartView view;
    view.resize(kDrawnSize);
    view.setData(&data);
    view.setSeries1BeforeDrawValues(
        [&levels](chart::ChartCanvas& c) { chart::drawRearLevelOutlines(c, levels); });
    view.setSeries2AfterDrawValues(
        [&levels](chart::ChartCanvas& c) { chart::drawFrontLevelOutlines(c, levels); });
    QImage picture = view.chartImage().scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace kelvane
