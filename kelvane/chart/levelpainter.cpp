// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/levelpainter.h"

#include <QPainter>
#include <QPainterPath>

#include "kelvane/chart/chartfonts.h"
#include "kelvane/chart/chartlook.h"
#include "qtcommon/qstrings.h"

namespace kelvane::chart {

namespace {

void drawPath(QPainter& p, const LevelPath& path) {
    // Round caps and joins close the corners where the two segments of a path meet.
    p.setPen(QPen(toQColor(look::kLevelLine), path.penWidth, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const auto& pts = path.points;
    p.drawPolyline(QPolygon(
        {QPoint(pts[0].x, pts[0].y), QPoint(pts[1].x, pts[1].y), QPoint(pts[2].x, pts[2].y)}));
}

// White text with a thin dark rim, so it reads over the light walls as well as
// over the bars.
void drawLevelText(QPainter& p, const LevelText& t) {
    const QFont font = chartFont(TextRole::LevelText);
    const QFontMetrics metrics(font);
    QPainterPath path;
    // addText() places text by its baseline, so the ascent is added to the top-left y.
    path.addText(t.topLeft.x, t.topLeft.y + metrics.ascent(), font, qtcommon::toQString(t.text));
    // save() and restore() keep antialiasing switched on for the text alone.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The rim is stroked first and the fill is laid over it, so only the rim's outer half shows
    // around the white glyphs.
    p.strokePath(
        path, QPen(toQColor(look::kLevelTextRim), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, toQColor(look::kLevelText));
    p.restore();
}

}  // namespace

void drawRearLevelOutlines(ChartCanvas& canvas, const Levels& levels) {
    for (const LevelPath& path : rearLevelPaths(canvas.layout, levels)) {
        drawPath(canvas.painter, path);
    }
}

void drawFrontLevelOutlines(ChartCanvas& canvas, const Levels& levels) {
    const auto paths = frontLevelPaths(canvas.layout, levels);
    // The texts are drawn between the first two outlines and the breaker-current outline, so that
    // outline lies over them.
    drawPath(canvas.painter, paths[0]);
    drawPath(canvas.painter, paths[1]);
    for (const LevelText& t : levelTexts(canvas.layout, levels)) drawLevelText(canvas.painter, t);
    drawPath(canvas.painter, paths[2]);
}

}  // namespace kelvane::chart
