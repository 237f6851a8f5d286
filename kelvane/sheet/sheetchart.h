// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result chart as a picture on a sheet: the chart's own layout and
// painter, with the green level outlines, drawn at the size of a wide chart
// window and scaled into the place given, so on a PDF it stays in vectors.

#include <QRectF>
#include <QSize>

#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/chartdata.h"

class QPainter;

namespace kelvane::sheet {

// The chart is laid out at this size (chart pixels) and then scaled.
inline constexpr QSize kChartPictureSize(760, 460);

void paintChartPicture(QPainter& painter, const QRectF& target, const ChartData& data,
                       const chart::Levels& levels);

}  // namespace kelvane::sheet
