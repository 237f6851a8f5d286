// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/sheet/sheetchart.h"

#include <QPainter>

#include "kelvane/chart/chartfonts.h"
#include "kelvane/chart/chartlayout.h"
#include "kelvane/chart/chartpainter.h"
#include "kelvane/chart/levelpainter.h"

namespace kelvane::sheet {

// Lays the chart out at the fixed kChartPictureSize with its own fonts and scales, then maps that
// picture onto `target` by translating to its corner and scaling each axis separately, so a target
// of another aspect ratio stretches it. Clipping keeps drawing inside the picture. The hooks draw
// the rear level outlines before series 1's values and the front ones after series 2's. The
// painter's state is saved and restored around all this.
void paintChartPicture(QPainter& painter, const QRectF& target, const ChartData& data,
                       const chart::Levels& levels) {
    const chart::ChartFonts fonts;
    const chart::ChartLayout layout(kChartPictureSize.width(), kChartPictureSize.height(),
                                    chart::resolveScales(data), data, fonts);
    const chart::ChartHooks hooks{
        .series1BeforeDrawValues =
            [&levels](chart::ChartCanvas& c) { chart::drawRearLevelOutlines(c, levels); },
        .series2AfterDrawValues =
            [&levels](chart::ChartCanvas& c) { chart::drawFrontLevelOutlines(c, levels); }};
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / kChartPictureSize.width(),
                  target.height() / kChartPictureSize.height());
    painter.setClipRect(QRect(QPoint(0, 0), kChartPictureSize));
    chart::paintChart(painter, layout, data, fonts, hooks);
    painter.restore();
}

}  // namespace kelvane::sheet
