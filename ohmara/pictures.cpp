#include "ohmara/pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

#include "ohmara/core/bandstate.h"
#include "ohmara/geometry.h"
#include "ohmara/surfacetext.h"

namespace ohmara {
namespace {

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
    QRect leftCap, body, rightCap;
    int chamfer = 0;                     // pixels cut off each cap corner
    int leadTop = 0;                     // first of the four lead rows
    int highlightRow = 0, shadeRow = 0;  // offsets from the top and bottom of each part
};

const ResistorShape kBigResistor{kResistorSize,
                                 QRect(QPoint(23, 2), QPoint(45, 47)),
                                 QRect(QPoint(46, 7), QPoint(113, 42)),
                                 QRect(QPoint(114, 2), QPoint(137, 47)),
                                 2,
                                 23,
                                 2,
                                 2};

const ResistorShape kIconResistor{kIconSize,
                                  QRect(QPoint(13, 4), QPoint(24, 20)),
                                  QRect(QPoint(25, 7), QPoint(64, 17)),
                                  QRect(QPoint(65, 4), QPoint(76, 20)),
                                  1,
                                  11,
                                  1,
                                  1};

class Mask {
  public:
    explicit Mask(QSize size)
        : m_size(size), m_bits(static_cast<std::size_t>(size.width() * size.height()), false) {}
    bool at(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_size.width() || y >= m_size.height())
            return false;
        return m_bits[index(x, y)];
    }
    void set(const QRect& r, bool on) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) m_bits[index(x, y)] = on;
    }
    // Cuts a staircase of `n` pixels off each corner of `r`.
    void chamfer(const QRect& r, int n) {
        for (int i = 0; i < n; ++i) {
            const int len = n - i;
            set(QRect(r.left(), r.top() + i, len, 1), false);
            set(QRect(r.right() - len + 1, r.top() + i, len, 1), false);
            set(QRect(r.left(), r.bottom() - i, len, 1), false);
            set(QRect(r.right() - len + 1, r.bottom() - i, len, 1), false);
        }
    }
    // A pixel outside the silhouette that touches it, diagonals included: so the
    // outline is closed for 4- and 8-connected fills alike.
    bool onOutline(int x, int y) const {
        if (at(x, y))
            return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(x + dx, y + dy))
                    return true;
        return false;
    }

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y * m_size.width() + x);
    }
    QSize m_size;
    std::vector<bool> m_bits;
};

// The resistor without bands: body colour `bodyColor`, or cream with its light
// and shaded rows when `shaded`.
QImage drawBlankResistor(const ResistorShape& s, const QColor& bodyColor, bool shaded) {
    Mask mask(s.size);
    for (const QRect& part : {s.leftCap, s.body, s.rightCap}) mask.set(part, true);
    mask.chamfer(s.leftCap, s.chamfer);
    mask.chamfer(s.rightCap, s.chamfer);

    QImage image(s.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < s.size.height(); ++y) {
        for (int x = 0; x < s.size.width(); ++x) {
            if (mask.at(x, y)) {
                image.setPixelColor(x, y, bodyColor);
            } else if (mask.onOutline(x, y)) {
                image.setPixelColor(x, y, kOutline);
            }
        }
    }
    if (shaded) {
        for (const QRect& part : {s.leftCap, s.body, s.rightCap}) {
            for (int x = part.left(); x <= part.right(); ++x) {
                const int light = part.top() + s.highlightRow;
                const int dark = part.bottom() - s.shadeRow;
                if (mask.at(x, light))
                    image.setPixelColor(x, light, kHighlight);
                if (mask.at(x, dark))
                    image.setPixelColor(x, dark, kShade);
            }
        }
    }
    const int leftEnd = s.leftCap.left() - 2;  // the lead stops at the outline
    const int rightStart = s.rightCap.right() + 2;
    for (int row = 0; row < 4; ++row) {
        const int y = s.leadTop + row;
        for (int x = 0; x <= leftEnd; ++x) image.setPixelColor(x, y, kLeadShades[row]);
        for (int x = rightStart; x < s.size.width(); ++x)
            image.setPixelColor(x, y, kLeadShades[row]);
    }
    return image;
}

// A band: outline grey on both sides of `interior`, which takes `fill` when given.
// Above and below, the outline of the body or cap closes it.
void drawBand(QImage& image, const QRect& interior, const std::optional<QColor>& fill) {
    QPainter painter(&image);
    painter.fillRect(QRect(interior.left() - 1, interior.top(), 1, interior.height()), kOutline);
    painter.fillRect(QRect(interior.right() + 1, interior.top(), 1, interior.height()), kOutline);
    if (fill)
        painter.fillRect(interior, *fill);
}

QColor bandColor(Row row) {
    return toQColor(bandColors[static_cast<std::size_t>(rowIndex(row))]);
}

QRect iconBand(const ResistorShape& s, int left, bool onCap) {
    const QRect& part = onCap ? (left < s.body.left() ? s.leftCap : s.rightCap) : s.body;
    return QRect(left, part.top(), 3, part.height());
}

}  // namespace

QImage resistorPicture(bool fourBand) {
    QImage image = drawBlankResistor(kBigResistor, kCream, true);
    const std::vector<std::optional<Row>> bands =
        fourBand ? std::vector<std::optional<Row>>{Row::Brown, Row::Black, Row::Red, std::nullopt,
                                                   Row::Gold}
                 : std::vector<std::optional<Row>>{Row::Brown, Row::Blue, Row::Red, Row::Orange,
                                                   Row::Brown};
    for (int position = 1; position <= kPositionCount; ++position) {
        const auto& row = bands[static_cast<std::size_t>(position - 1)];
        if (row)
            drawBand(image, bandRegion(position), bandColor(*row));
    }
    return image;
}

QImage colourColumn(BandKind kind) {
    QImage image(kColumnSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int w = kColumnSize.width();
    for (int row = 0; row < kRowCount; ++row) {
        if (!accepts(kind, row))
            continue;
        const int top = row * kCellHeight;
        painter.fillRect(QRect(0, top, w, kCellHeight), Qt::black);
        // The first swatch after a gap gets a line above it too, so every
        // swatch sits inside the grid.
        const int swatchTop = accepts(kind, row - 1) ? top : top + 1;
        const QColor swatch = row == rowIndex(Row::Grey)
                                  ? toQColor(kOutlineGrey)
                                  : toQColor(bandColors[static_cast<std::size_t>(row)]);
        painter.fillRect(QRect(QPoint(1, swatchTop), QPoint(w - 2, top + kCellHeight - 2)), swatch);
    }
    return image;
}

QImage legendPicture(const QFont& font) {
    QImage image(kLegendSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFontMetrics metrics(font);
    for (int row = 0; row < kRowCount; ++row) {
        const std::string_view latin = legendNames[static_cast<std::size_t>(row)];
        const QString name =
            QString::fromLatin1(latin.data(), static_cast<qsizetype>(latin.size()));
        // Right-aligned, so the names end just before the first column.
        const int x = kLegendSize.width() - 3 - metrics.horizontalAdvance(name);
        const int y = row * kCellHeight + (kCellHeight - metrics.height()) / 2;
        writeText(image, font, Qt::black, QPoint(x, y), name);
    }
    return image;
}

QImage layoutIcon(bool fourBand, bool coloured) {
    const ResistorShape& s = kIconResistor;
    QImage image = drawBlankResistor(s, coloured ? kCream : QColor(Qt::white), coloured);
    struct IconBand {
        int left;
        bool onCap;
        Row row;
    };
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
                 coloured ? std::optional<QColor>(bandColor(b.row)) : std::nullopt);
    }
    return image;
}

QImage programIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
    const qreal lefts[] = {-8, -4, 0, 5};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(bandColor(bands[i]));
        painter.drawRect(QRectF(lefts[i], -5, 2.2, 10));
    }
    return image;
}

}  // namespace ohmara
