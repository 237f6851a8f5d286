// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

#include "kelvane/chart/chartlook.h"
#include "kelvane/chart/seriesgeometry.h"
#include "qtcommon/qstrings.h"

namespace kelvane::chart {

namespace {

using qtcommon::toQString;

QRect toQRect(const Rect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

// The outline of the plot box as seen: front plane, left wall and rear wall.
QPolygon boxOutline(const ChartLayout& g) {
    const int dx = g.dx(), dy = g.dy();
    // Corners in drawing order: front bottom-left, front top-left, rear top-left, rear top-right,
    // rear bottom-right, front bottom-right. With L=50, T=40, R=300, B=200 and dx=dy=10 they are
    // (50,200), (50,40), (60,30), (310,30), (310,190), (300,200): a convex hexagon, which both the
    // clip region in paintChart and wellInside take it to be.
    return QPolygon({QPoint(g.L(), g.B()), QPoint(g.L(), g.T()), QPoint(g.L() + dx, g.T() - dy),
                     QPoint(g.R() + dx, g.T() - dy), QPoint(g.R() + dx, g.B() - dy),
                     QPoint(g.R(), g.B())});
}

void drawPanel(QPainter& p, const ChartLayout& g) {
    const QRect all(0, 0, g.width(), g.height());
    // The whole widget is filled first, so every later step draws over the panel colour.
    p.fillRect(all, toQColor(look::kPanel));
    // The lowered inner bevel of the panel around the chart.
    auto frame = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        // Top and left edges take the first colour, bottom and right the second; QRect's right()
        // and bottom() are inclusive, so these lines fall on the widget's last column and row.
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    frame(all, QColor(160, 160, 160), QColor(255, 255, 255));
    // The inner ring lies one pixel inside the outer one, so the two rings fill two of the kMargin
    // pixels the layout leaves free.
    frame(all.adjusted(1, 1, -1, -1), QColor(105, 105, 105), QColor(227, 227, 227));
}

void drawTitles(QPainter& p, const ChartLayout& g, const ChartFonts& fonts) {
    p.setPen(toQColor(look::kText));
    p.setFont(fonts.font(TextRole::Title));
    p.drawText(toQRect(g.titleBox()), Qt::AlignCenter, toQString(look::kTitle));

    p.setFont(fonts.font(TextRole::AxisTitle));
    p.drawText(toQRect(g.bottomTitleBox()), Qt::AlignCenter, toQString(look::kBottomAxisTitle));
    auto turned = [&](Point centre, double angle, std::string_view text) {
        // save/restore undoes the translate and rotate, so the next title and all later drawing
        // use unturned coordinates.
        p.save();
        p.translate(centre.x, centre.y);
        p.rotate(angle);
        const int h = fonts.lineHeight(TextRole::AxisTitle);
        const int w = fonts.textWidth(TextRole::AxisTitle, text);
        // The rectangle is centred on the rotated origin, with two spare pixels on each side of
        // the measured width.
        p.drawText(QRect(-w / 2 - 2, -h / 2, w + 4, h), Qt::AlignCenter, toQString(text));
        p.restore();
    };
    turned(g.leftTitleCentre(), -90, look::kLeftAxisTitle);
    turned(g.rightTitleCentre(), 90, look::kRightAxisTitle);
}

void drawWalls(QPainter& p, const ChartLayout& g) {
    const int dx = g.dx(), dy = g.dy();
    // The wall fills get no outline; the edges are drawn afterwards in the axis colour.
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(look::kLeftWall));
    p.drawPolygon(QPolygon({QPoint(g.L(), g.T()), QPoint(g.L() + dx, g.T() - dy),
                            QPoint(g.L() + dx, g.B() - dy), QPoint(g.L(), g.B())}));
    p.setBrush(toQColor(look::kFloor));
    p.drawPolygon(QPolygon({QPoint(g.L(), g.B()), QPoint(g.R(), g.B()),
                            QPoint(g.R() + dx, g.B() - dy), QPoint(g.L() + dx, g.B() - dy)}));
    // With no brush the rear wall polygon below is only outlined, so the rear wall keeps the panel
    // colour.
    p.setBrush(Qt::NoBrush);

    // The left axis' grid runs along the left wall and the rear wall, as the
    // level outlines do.
    p.setPen(QPen(toQColor(look::kGrid), 1, Qt::DotLine));
    for (const AxisLabel& l : g.leftLabels()) {
        // Levels at or beyond T or B are skipped, since their grid line would lie on the box's top
        // edge or on the floor.
        if (l.pixel <= g.T() || l.pixel >= g.B())
            continue;
        // The line runs from the front plane's left edge up across the left wall to the rear wall,
        // then along the rear wall.
        p.drawPolyline(QPolygon({QPoint(g.L(), l.pixel), QPoint(g.L() + dx, l.pixel - dy),
                                 QPoint(g.R() + dx, l.pixel - dy)}));
    }

    p.setPen(toQColor(look::kAxisLine));
    p.drawPolygon(QPolygon({QPoint(g.L() + dx, g.T() - dy), QPoint(g.R() + dx, g.T() - dy),
                            QPoint(g.R() + dx, g.B() - dy), QPoint(g.L() + dx, g.B() - dy)}));
    // Rear top-left down the left wall's top edge, the front left edge, the floor's front edge and
    // its right slant.
    p.drawPolyline(
        QPolygon({QPoint(g.L() + dx, g.T() - dy), QPoint(g.L(), g.T()), QPoint(g.L(), g.B()),
                  QPoint(g.R(), g.B()), QPoint(g.R() + dx, g.B() - dy)}));
    // The edge where the left wall meets the floor.
    p.drawLine(g.L(), g.B(), g.L() + dx, g.B() - dy);
}

void drawAxes(QPainter& p, const ChartLayout& g, const ChartFonts& fonts) {
    p.setFont(fonts.font(TextRole::AxisLabel));
    for (const AxisLabel& l : g.leftLabels()) {
        p.setPen(toQColor(look::kAxisLine));
        // Left ticks cover L-4 to L-1, the kTick length the layout reserves; the labels are
        // right-aligned toward them.
        p.drawLine(g.L() - 4, l.pixel, g.L() - 1, l.pixel);
        p.setPen(toQColor(look::kText));
        p.drawText(toQRect(l.box), Qt::AlignRight | Qt::AlignVCenter, toQString(l.text));
    }
    // The right ticks start just right of the rear wall; their y values already include the -dy
    // shift.
    const int rear = g.R() + g.dx();
    for (const AxisLabel& l : g.rightLabels()) {
        p.setPen(toQColor(look::kAxisLine));
        p.drawLine(rear + 1, l.pixel, rear + 4, l.pixel);
        p.setPen(toQColor(look::kText));
        p.drawText(toQRect(l.box), Qt::AlignLeft | Qt::AlignVCenter, toQString(l.text));
    }
    for (const AxisLabel& l : g.bottomLabels()) {
        p.setPen(toQColor(look::kAxisLine));
        // Bottom ticks run from B+1 to B+3, and their labels hang below them, top-aligned.
        p.drawLine(l.pixel, g.B() + 1, l.pixel, g.B() + 3);
        p.setPen(toQColor(look::kText));
        p.drawText(toQRect(l.box), Qt::AlignHCenter | Qt::AlignTop, toQString(l.text));
    }
}

// Whether every point of `r` lies at least two pixels inside the convex
// `outline`, so that clipping to the outline cannot change a pixel of it.
bool wellInside(const QPolygon& outline, const QRect& r) {
    constexpr double kMargin = 2;
    const QPoint corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    const int n = static_cast<int>(outline.size());
    // Shoelace sum: twice the signed area, whose sign tells the outline's orientation so that the
    // inside is always on the positive side of cross.
    double turn = 0;  // the outline's orientation, from its area
    for (int i = 0; i < n; ++i) {
        const QPoint a = outline[i], b = outline[(i + 1) % n];
        turn += static_cast<double>(a.x()) * b.y() - static_cast<double>(b.x()) * a.y();
    }
    for (int i = 0; i < n; ++i) {
        const QPoint a = outline[i], b = outline[(i + 1) % n];
        const double ex = b.x() - a.x(), ey = b.y() - a.y();
        const double length = std::hypot(ex, ey);
        // A zero-length edge, such as two equal corners when dx and dy are 0, has no direction and
        // is skipped.
        if (length == 0)
            continue;
        for (const QPoint& c : corners) {
            // cross divided by length is the corner's signed distance from the edge's line. For
            // the hexagon above, the edge (50,200)-(50,40) and corner (55,100) give cross 800 and
            // length 160, so the distance is 5 and passes; corner (51,100) gives 160 < 320 and
            // fails.
            const double cross = ex * (c.y() - a.y()) - ey * (c.x() - a.x());
            if ((turn > 0 ? cross : -cross) < kMargin * length)
                return false;
        }
    }
    return true;
}

// The bars lie inside the plot box but for those at its edges; only those
// are clipped to it, as clipping to a slanted outline is slow.
void drawBars(QPainter& p, const ChartLayout& g, const std::vector<BarShape>& bars,
              const ChartSeries& series) {
    const QPolygon outline = boxOutline(g);
    const QPen edge(toQColor(look::kBarEdge));
    const std::vector<bool> hidden = paintedOver(bars);
    // Starts as true to match the pen set just below, so the pen changes only when edged-ness
    // differs from the previous bar's.
    bool edged = true;
    p.setPen(edge);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (hidden[i])
            continue;
        const BarShape& b = bars[i];
        const QColor colour = toQColor(series.points[static_cast<std::size_t>(b.index)].color);
        const int x = b.front.x, y = b.front.y, w = b.front.width, h = b.front.height;
        const int ddx = b.depthX, ddy = b.depthY;
        // The tested rectangle spans the bar with its depth, from the top face's rear edge to the
        // front face's bottom. Switching clipping off keeps the clip region, which is switched
        // back on after the loop.
        p.setClipping(!wellInside(outline, QRect(QPoint(x, y - ddy), QPoint(x + w + ddx, y + h))));
        // Bars a few pixels wide would be nothing but edges.
        if (edged != (w >= kEdgedBarWidth)) {
            edged = w >= kEdgedBarWidth;
            p.setPen(edged ? edge : QPen(Qt::NoPen));
        }
        // The brush starts with no pattern, so the first bar always sets it; later bars set it
        // only when the colour changes.
        if (p.brush().color() != colour || p.brush().style() != Qt::SolidPattern)
            p.setBrush(colour);
        if (!edged) {
            // Without edges the three faces fill one outline: one polygon to
            // fill instead of three.
            p.drawPolygon(QPolygon({QPoint(x, y + h), QPoint(x, y), QPoint(x + ddx, y - ddy),
                                    QPoint(x + w + ddx, y - ddy), QPoint(x + w + ddx, y + h - ddy),
                                    QPoint(x + w, y + h)}));
            continue;
        }
        // Top face, then right face, then the front rectangle last, so the front face's outline
        // lies over the shared edges.
        p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + w, y), QPoint(x + w + ddx, y - ddy),
                                QPoint(x + ddx, y - ddy)}));
        p.drawPolygon(QPolygon({QPoint(x + w, y), QPoint(x + w + ddx, y - ddy),
                                QPoint(x + w + ddx, y + h - ddy), QPoint(x + w, y + h)}));
        p.drawRect(x, y, w, h);
    }
    // Restores the box clip for the hook and the line that follow, and clears the brush so later
    // polygons are not filled.
    p.setClipping(true);
    p.setBrush(Qt::NoBrush);
}

void drawLine(QPainter& p, const ChartLayout& g, const ChartSeries& series) {
    const std::vector<LinePoint> points = linePoints(g, series);
    if (points.empty())
        return;
    QPolygon path;
    for (const LinePoint& lp : points) path << QPoint(lp.at.x, lp.at.y);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A dark 4-pixel stroke under the whole path; the 2-pixel coloured stretches drawn over it
    // leave a one-pixel rim on each side.
    p.setPen(QPen(toQColor(look::kLineEdge), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(path);
    // Each stretch takes the colour of the point it leads to.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Rgb c = series.points[static_cast<std::size_t>(points[i].index)].color;
        p.setPen(QPen(toQColor(c), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(path[static_cast<int>(i) - 1], path[static_cast<int>(i)]);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // Point markers only where they stand apart; on a crowded axis they would
    // merge into a chain hiding the line's colours.
    if (points.size() > 1 && points[1].at.x - points[0].at.x < 7)
        return;
    for (const LinePoint& lp : points) {
        // A 5x5 dark square, then a 3x3 square in the series colour, both centred on the point: at
        // (100,50) they cover 98-102 and 99-101.
        p.fillRect(lp.at.x - 2, lp.at.y - 2, 5, 5, toQColor(look::kLineEdge));
        p.fillRect(lp.at.x - 1, lp.at.y - 1, 3, 3, toQColor(series.seriesColor));
    }
}

void drawMarks(QPainter& p, const ChartLayout& g, const ChartSeries& series,
               const ChartFonts& fonts) {
    const QFont& font = fonts.font(TextRole::Mark);
    // Metrics from the same font centre the text and place its baseline.
    const QFontMetrics metrics(font);
    const std::vector<MarkShape> marks = markShapes(g, series, fonts);
    p.setPen(toQColor(look::kMarkArrow));
    // All arrows come before any text, so no arrow crosses a mark's text.
    for (const MarkShape& m : marks) p.drawLine(m.anchor.x, m.anchor.y, m.arrowEnd.x, m.arrowEnd.y);
    // Black text with a light halo: readable over the blue bars too.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const MarkShape& m : marks) {
        const QString text = toQString(series.points[static_cast<std::size_t>(m.index)].label);
        // Centres the text in its box: a box 40 wide with an advance of 30 starts the text 5
        // pixels in.
        const int x = m.textBox.x + (m.textBox.width - metrics.horizontalAdvance(text)) / 2;
        QPainterPath path;
        // Baseline at top plus ascent, so the glyphs start at the box's top.
        path.addText(x, m.textBox.y + metrics.ascent(), font, text);
        // A 3-pixel halo stroke around the glyph outlines, then the black fill over it.
        p.strokePath(
            path, QPen(toQColor(look::kMarkHalo), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, toQColor(look::kText));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void runHook(QPainter& p, const ChartLayout& g, const DrawHook& hook) {
    if (!hook)
        return;
    // save/restore keeps any pen, brush, clip or transform the hook sets from reaching the later
    // drawing.
    p.save();
    ChartCanvas canvas{p, g};
    hook(canvas);
    p.restore();
}

}  // namespace

void paintChart(QPainter& p, const ChartLayout& layout, const ChartData& data,
                const ChartFonts& fonts, const ChartHooks& hooks) {
    drawPanel(p, layout);
    drawTitles(p, layout, fonts);
    drawWalls(p, layout);
    drawAxes(p, layout, fonts);

    // The box clip lasts until the restore below; the marks after it are drawn unclipped.
    p.save();
    p.setClipRegion(QRegion(boxOutline(layout)));
    // The hook runs before the first bar series and only while that series has a point in view.
    if (hasVisiblePoint(layout, data.series1)) {
        runHook(p, layout, hooks.series1BeforeDrawValues);
    }
    // The rear series is drawn first, so the front series' bars cover it where they overlap.
    drawBars(p, layout, barShapes(layout, data.series1, BarSlot::Rear), data.series1);
    drawBars(p, layout, barShapes(layout, data.series2, BarSlot::Front), data.series2);
    if (hasVisiblePoint(layout, data.series2)) {
        runHook(p, layout, hooks.series2AfterDrawValues);
    }
    // The line runs on the front plane.
    p.setClipRect(QRect(layout.L(), layout.T(), layout.R() - layout.L(), layout.B() - layout.T())
                      .adjusted(-3, -3, 3, 3));
    drawLine(p, layout, data.series3);
    p.restore();
    drawMarks(p, layout, data.series3, fonts);
}

}  // namespace kelvane::chart
