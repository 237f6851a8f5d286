// SPDX-License-Identifier: GPL-3.0-or-later
#include "ohmara/pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

#include "ohmara/core/bandstate.h"
#include "ohmara/geometry.h"
#include "ohmara/pixelgrid.h"
#include "ohmara/surfacetext.h"

namespace ohmara {
namespace {

// kCream is the body colour. When a resistor is shaded, kHighlight paints the light row near each
// part's top and kShade the dark row near its bottom.
const QColor kCream(255, 255, 204);
const QColor kHighlight(255, 255, 236);
const QColor kShade(242, 238, 184);
const QColor kOutline = toQColor(kOutlineGrey);
// A lead is a little cylinder: light on top, darker below.
const QColor kLeadShades[] = {QColor(214, 214, 214), QColor(186, 186, 186), QColor(160, 160, 160),
                              QColor(136, 136, 136)};

// A resistor drawing: caps and body as rectangles, band interiors, lead rows.
struct ResistorShape {
    QSize size;
    // These are inclusive logical rectangles. The caps stand taller than the body, so the
    // silhouette steps in where they meet.
    QRect leftCap, body, rightCap;
    int chamfer = 0;                     // pixels cut off each cap corner
    int leadTop = 0;                     // first of the four lead rows
    int highlightRow = 0, shadeRow = 0;  // offsets from the top and bottom of each part
};

// The caps are on rows 2..47, the body on rows 7..42 and the leads on rows 23..26. The body's
// light and dark rows fall on rows 9 and 40.
const ResistorShape kBigResistor{kResistorSize,
                                 QRect(QPoint(23, 2), QPoint(45, 47)),
                                 QRect(QPoint(46, 7), QPoint(113, 42)),
                                 QRect(QPoint(114, 2), QPoint(137, 47)),
                                 2,
                                 23,
                                 2,
                                 2};

// Icon: the caps are on rows 4..20, the body on rows 7..17 and the leads on rows 11..14, with
// one-pixel chamfers.
const ResistorShape kIconResistor{kIconSize,
                                  QRect(QPoint(13, 4), QPoint(24, 20)),
                                  QRect(QPoint(25, 7), QPoint(64, 17)),
                                  QRect(QPoint(65, 4), QPoint(76, 20)),
                                  1,
                                  11,
                                  1,
                                  1};

// The silhouette of a resistor in device pixels.
class Mask {
  public:
    explicit Mask(QSize size)
        : m_size(size), m_bits(static_cast<std::size_t>(size.width() * size.height()), false) {}
    // Pixels outside the picture count as off the silhouette, so neighbour tests at the edge need
    // no bounds checks.
    bool at(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_size.width() || y >= m_size.height())
            return false;
        return m_bits[index(x, y)];
    }
    void set(const QRect& r, bool on) {
        const QRect inside = r & QRect(QPoint(0, 0), m_size);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) m_bits[index(x, y)] = on;
    }
    // Cuts a staircase of `n` logical pixels off each corner of `r`.
    void chamfer(const QRect& r, int n, const PixelGrid& grid) {
        // Row i from the top and from the bottom loses n - i pixels at each end: with n = 2 the
        // outer row loses 2 and the next loses 1.
        for (int i = 0; i < n; ++i) {
            const int len = n - i;
            set(grid.area(QRect(r.left(), r.top() + i, len, 1)), false);
            set(grid.area(QRect(r.right() - len + 1, r.top() + i, len, 1)), false);
            set(grid.area(QRect(r.left(), r.bottom() - i, len, 1)), false);
            set(grid.area(QRect(r.right() - len + 1, r.bottom() - i, len, 1)), false);
        }
    }
    // A pixel outside the silhouette within `width` pixels of it, diagonals
    // included: an outline `width` pixels thick all round, closed for 4- and
    // 8-connected fills alike.
    bool onOutline(int x, int y, int width) const {
        if (at(x, y))
            return false;
        // Scans the square of side 2 * width + 1 around the pixel, so a silhouette pixel that
        // touches only diagonally still counts.
        for (int dy = -width; dy <= width; ++dy)
            for (int dx = -width; dx <= width; ++dx)
                if (at(x + dx, y + dy))
                    return true;
        return false;
    }

  private:
    // Row-major: pixel (x, y) sits at y * width + x, and callers keep both inside the picture.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size.width()) +
               static_cast<std::size_t>(x);
    }
    QSize m_size;
    std::vector<bool> m_bits;
};

// The resistor without bands, in device pixels: body colour `bodyColor`, or
// cream with its light and shaded rows when `shaded`.
QImage drawBlankResistor(const ResistorShape& s, const QColor& bodyColor, bool shaded,
                         const PixelGrid& grid) {
    // The mask is the union of caps and body in device pixels, less the chamfered corners of the
    // caps.
    Mask mask(grid.size(s.size));
    for (const QRect& part : {s.leftCap, s.body, s.rightCap}) mask.set(grid.area(part), true);
    mask.chamfer(s.leftCap, s.chamfer, grid);
    mask.chamfer(s.rightCap, s.chamfer, grid);
    const int line = grid.lineWidth();

    QImage image(grid.size(s.size), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The leads first, so the outline drawn over them stays whole.
        QPainter painter(&image);
        // In the big resistor the left cap starts at column 23, so the lead covers columns 0..21
        // and column 22 is left for the outline.
        const int leftEnd = s.leftCap.left() - 2;  // the lead stops at the outline
        const int rightStart = s.rightCap.right() + 2;
        for (int row = 0; row < 4; ++row) {
            const int y = s.leadTop + row;
            painter.fillRect(grid.area(QRect(0, y, leftEnd + 1, 1)), kLeadShades[row]);
            painter.fillRect(grid.area(QRect(rightStart, y, s.size.width() - rightStart, 1)),
                             kLeadShades[row]);
        }
    }
    // Goes over every device pixel: silhouette pixels take the body colour, and pixels within line
    // of the silhouette take the outline grey, written after the leads.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (mask.at(x, y)) {
                image.setPixelColor(x, y, bodyColor);
            } else if (mask.onOutline(x, y, line)) {
                image.setPixelColor(x, y, kOutline);
            }
        }
    }
    // Each part gets light and dark rows line device pixels tall; the mask test keeps them off the
    // chamfered corners and off the outline.
    if (shaded) {
        for (const QRect& part : {s.leftCap, s.body, s.rightCap}) {
            const QRect columns = grid.area(part);
            const int light = grid.deviceY(part.top() + s.highlightRow);
            const int dark = grid.deviceY(part.bottom() - s.shadeRow);
            for (int y = 0; y < line; ++y) {
                for (int x = columns.left(); x <= columns.right(); ++x) {
                    if (mask.at(x, light + y))
                        image.setPixelColor(x, light + y, kHighlight);
                    if (mask.at(x, dark + y))
                        image.setPixelColor(x, dark + y, kShade);
                }
            }
        }
    }
    return image;
}

// A band: a line of outline grey on both sides of `interior`, which takes `fill`
// when given. Above and below, the outline of the body or cap closes it.
void drawBand(QImage& image, const QRect& interior, const std::optional<QColor>& fill,
              const PixelGrid& grid) {
    // The side lines lie just outside the interior, line device pixels wide, and span only the
    // interior's height.
    const QRect inside = grid.area(interior);
    const int line = grid.lineWidth();
    QPainter painter(&image);
    painter.fillRect(QRect(inside.left() - line, inside.top(), line, inside.height()), kOutline);
    painter.fillRect(QRect(inside.right() + 1, inside.top(), line, inside.height()), kOutline);
    // Without a fill the interior keeps what lies beneath it, which is the body colour of the
    // picture.
    if (fill)
        painter.fillRect(inside, *fill);
}

QColor bandColor(Row row) {
    return toQColor(bandColors[static_cast<std::size_t>(rowIndex(row))]);
}

// A cap band goes on the left cap when it starts left of the body, otherwise on the right cap.
// Every band is 3 logical pixels wide and as tall as its part. Example: left 17 lies before body
// column 25, so the band takes rows 4..20 of the left cap.
QRect iconBand(const ResistorShape& s, int left, bool onCap) {
    const QRect& part = onCap ? (left < s.body.left() ? s.leftCap : s.rightCap) : s.body;
    return QRect(left, part.top(), 3, part.height());
}

}  // namespace

QImage resistorPicture(bool fourBand, const PixelGrid& grid) {
    QImage image = drawBlankResistor(kBigResistor, kCream, true, grid);
    // There is one entry per position 1..5, read at position - 1. The four-band layout leaves
    // position 4 empty, so the plain body shows there.
    const std::vector<std::optional<Row>> bands =
        fourBand ? std::vector<std::optional<Row>>{Row::Brown, Row::Black, Row::Red, std::nullopt,
                                                   Row::Gold}
                 : std::vector<std::optional<Row>>{Row::Brown, Row::Blue, Row::Red, Row::Orange,
                                                   Row::Brown};
    for (int position = 1; position <= kPositionCount; ++position) {
        const auto& row = bands[static_cast<std::size_t>(position - 1)];
        if (row)
            drawBand(image, bandRegion(position), bandColor(*row), grid);
    }
    // The ratio is set only after drawing: the painters above work in device pixels, and with the
    // ratio set they would scale their coordinates a second time.
    image.setDevicePixelRatio(grid.ratio());
    return image;
}

QImage colourColumn(BandKind kind, const PixelGrid& grid) {
    const int line = grid.lineWidth();
    QImage image(grid.size(kColumnSize), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        for (int row = 0; row < kRowCount; ++row) {
            if (!accepts(kind, row))
                continue;
            // Each taken cell is filled black, and the swatch is inset by line on the left, right
            // and bottom, which leaves the grid lines. Rows that are not taken stay white.
            const QRect cell =
                grid.area(QRect(0, row * kCellHeight, kColumnSize.width(), kCellHeight));
            painter.fillRect(cell, Qt::black);
            // The first swatch after a gap gets a line above it too, so every
            // swatch sits inside the grid.
            const int swatchTop = accepts(kind, row - 1) ? cell.top() : cell.top() + line;
            const QColor swatch = row == rowIndex(Row::Grey)
                                      ? toQColor(kOutlineGrey)
                                      : toQColor(bandColors[static_cast<std::size_t>(row)]);
            // When the row above is also taken, the swatch starts at the cell's top, so the upper
            // cell's bottom line alone separates the two swatches.
            painter.fillRect(QRect(QPoint(cell.left() + line, swatchTop),
                                   QPoint(cell.right() - line, cell.bottom() - line)),
                             swatch);
        }
    }
    image.setDevicePixelRatio(grid.ratio());
    return image;
}

// The blank image already carries the ratio, so writeText works in logical pixels here.
QImage legendPicture(const QFont& font, const PixelGrid& grid) {
    QImage image = grid.blankImage(kLegendSize);
    const QFontMetrics metrics(font);
    for (int row = 0; row < kRowCount; ++row) {
        const std::string_view latin = legendNames[static_cast<std::size_t>(row)];
        const QString name =
            QString::fromLatin1(latin.data(), static_cast<qsizetype>(latin.size()));
        // Right-aligned, so the names end just before the first column.
        const int x = kLegendSize.width() - 3 - metrics.horizontalAdvance(name);
        // Centres the text in its 15-pixel cell: with a font 13 pixels high, the text starts at
        // row * 15 + 1.
        const int y = row * kCellHeight + (kCellHeight - metrics.height()) / 2;
        writeText(image, font, Qt::black, QPoint(x, y), name);
    }
    return image;
}

// A coloured icon is cream and shaded, with filled bands. Otherwise the body is white and
// unshaded, and its bands are only grey side lines.
QImage layoutIcon(bool fourBand, bool coloured, const PixelGrid& grid) {
    const ResistorShape& s = kIconResistor;
    QImage image = drawBlankResistor(s, coloured ? kCream : QColor(Qt::white), coloured, grid);
    struct IconBand {
        int left;
        bool onCap;
        Row row;
    };
    // Left columns are in logical pixels: 17 and 70 lie on the caps. Between them the four-band
    // icon has two body bands and the five-band icon has three.
    const std::vector<IconBand> bands = fourBand ? std::vector<IconBand>{{17, true, Row::Yellow},
                                                                         {31, false, Row::Purple},
                                                                         {39, false, Row::Orange},
                                                                         {70, true, Row::Gold}}
                                                 : std::vector<IconBand>{{17, true, Row::Yellow},
                                                                         {29, false, Row::Purple},
                                                                         {37, false, Row::Green},
                                                                         {45, false, Row::Red},
                                                                         {70, true, Row::Brown}};
    for (const IconBand& b : bands) {
        drawBand(image, iconBand(s, b.left, b.onCap),
                 coloured ? std::optional<QColor>(bandColor(b.row)) : std::nullopt, grid);
    }
    image.setDevicePixelRatio(grid.ratio());
    return image;
}

// Drawn at a fixed 32 x 32 without a PixelGrid, antialiased on a transparent ground.
QImage programIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the origin and turns the axes 45 degrees counter-clockwise on screen, so the
    // horizontal resistor drawn below appears diagonal.
    painter.translate(16, 16);
    painter.rotate(-45);
    painter.setPen(QPen(QColor(120, 120, 120), 2.5));
    painter.drawLine(QPointF(-22, 0), QPointF(22, 0));
    QPainterPath body;
    body.addRoundedRect(QRectF(-11, -5.5, 22, 11), 3.5, 3.5);
    painter.setPen(QPen(QColor(110, 90, 60), 1.2));
    painter.setBrush(kCream);
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    const Row bands[] = {Row::Brown, Row::Black, Row::Red, Row::Gold};
    // These are the band lefts along the body; each band is 2.2 by 10, inside the body's height of
    // 11.
    const qreal lefts[] = {-8, -4, 0, 5};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(bandColor(bands[i]));
        painter.drawRect(QRectF(lefts[i], -5, 2.2, 10));
    }
    return image;
}

}  // namespace ohmara
