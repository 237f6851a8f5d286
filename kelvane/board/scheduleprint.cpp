// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/scheduleprint.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <stdexcept>

#include "kelvane/board/boardmodel.h"
#include "kelvane/board/core/boardcolumns.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {
namespace {

// The padding is a fraction of the width of '0' in the chosen font, so it scales with the font
// size.
constexpr double kCellPadding = 0.6;  // of a character's width, each side

// The font, shrunk until the columns at their widest texts fit `width`.
struct Columns {
    QFont font;
    std::vector<double> widths;
};

// Tries sizes from 9 pt down to 4 pt in steps of 0.5 and keeps the first size at which the
// columns' summed widths fit. Each column's width is the widest of its header and cells, plus
// padding on both sides. At 4 pt the columns are taken even if they are still too wide.
Columns fitColumns(const ScheduleContent& c, double width, QPaintDevice& device) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    for (double size = 9; size >= 4; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF fm(font, &device);
        // The metrics are those of the target device, so every width is in the device's own units.
        const double pad = fm.horizontalAdvance(QLatin1Char('0')) * kCellPadding * 2;
        std::vector<double> widths;
        for (int k = 0; k < c.header.size(); ++k) {
            double w = fm.horizontalAdvance(c.header[k]);
            for (const QStringList& row : c.rows)
                if (k < row.size())
                    w = std::max(w, fm.horizontalAdvance(row[k]));
            widths.push_back(w + pad);
        }
        double total = 0;
        for (const double w : widths) total += w;
        if (total <= width || size <= 4) {
            // Spread what is left over the columns, so the table fills the width.
            const double spare = std::max(0.0, width - total) / static_cast<double>(widths.size());
            for (double& w : widths) w += spare;
            return {font, widths};
        }
    }
    return {font, {}};
}

}  // namespace

// The title is the board's name note, a space and 配电回路表, or the bare label when there is no name.
// Cells are taken as the model displays them.
ScheduleContent scheduleContent(const BoardModel& model, const QString& date) {
    ScheduleContent c;
    const std::string name = model.board().note("name");
    c.title = (name.empty() ? QString() : qtcommon::toQString(name) + QLatin1Char(' ')) +
              QStringLiteral("配电回路表");
    c.date = date;
    for (int k = 0; k < kColumnCount; ++k)
        c.header << qtcommon::toQString(columnTitle(static_cast<BoardColumn>(k)));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int k = 0; k < kColumnCount; ++k)
            row << model.index(r, k).data(Qt::DisplayRole).toString();
        c.rows.push_back(row);
    }
    c.totals = qtcommon::toQString(totalsText(model.totals()));
    return c;
}

void setSchedulePage(QPagedPaintDevice& device, SchedulePaper paper) {
    device.setPageLayout(
        QPageLayout(QPageSize(paper == SchedulePaper::A3 ? QPageSize::A3 : QPageSize::A4),
                    QPageLayout::Landscape, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

int paintSchedule(QPagedPaintDevice& device, const ScheduleContent& c) {
    QPainter p;
    if (!p.begin(&device))
        throw std::runtime_error("the printer or file cannot be painted on");
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const Columns cols = fitColumns(c, page.width(), device);
    p.setFont(cols.font);
    const QFontMetricsF fm(cols.font, &device);
    // Each table row is 1.5 font heights tall. The top band, 1.6 title-font heights, holds the
    // title and the date, and the bottom keeps 1.2 rows for the page number.
    const double line = fm.height() * 1.5;
    QFont titleFont = cols.font;
    titleFont.setPointSizeF(cols.font.pointSizeF() * 1.6);
    titleFont.setBold(true);
    const QFontMetricsF tm(titleFont, &device);
    const double top = tm.height() * 1.6;
    const double bottom = page.height() - line * 1.2;
    const double pad = fm.horizontalAdvance(QLatin1Char('0')) * kCellPadding;
    // The totals are broken at each full-width semicolon, one printed line per part, with one
    // extra line of height allowed on top of the parts.
    const QStringList wrappedTotals = c.totals.split(QStringLiteral("；"));
    const double totalsHeight = line * static_cast<double>(wrappedTotals.size() + 1);

    // Rows per page: the first pages full, the last with room for the totals.
    const int perPage = std::max(1, static_cast<int>((bottom - top - line) / line));
    const int rowCount = static_cast<int>(c.rows.size());
    // The page count rounds up: 40 rows at 19 a page makes 3 pages, with 2 rows on the last. If
    // the last page's rows, its header and the totals would pass the bottom, a further page is
    // added for the totals alone.
    int pages = std::max(1, (rowCount + perPage - 1) / perPage);
    const int lastRows = rowCount - (pages - 1) * perPage;
    if (top + line * (lastRows + 1) + totalsHeight > bottom)
        ++pages;

    const auto rowAt = [&](const QStringList& cells, double y, bool header) {
        double x = 0;
        // Cells beyond the fitted columns are not drawn.
        for (int k = 0; k < cells.size() && k < static_cast<int>(cols.widths.size()); ++k) {
            const QRectF cell(x, y, cols.widths[static_cast<std::size_t>(k)], line);
            if (header)
                p.fillRect(cell, QColor(232, 232, 232));
            p.drawRect(cell);
            // The identifier, use, type and remark columns read left-aligned, other cells are
            // right-aligned, and header cells are centred.
            const bool left = k == static_cast<int>(BoardColumn::Id) ||
                              k == static_cast<int>(BoardColumn::Use) ||
                              k == static_cast<int>(BoardColumn::Type) ||
                              k == static_cast<int>(BoardColumn::Remark);
            p.drawText(cell.adjusted(pad, 0, -pad, 0),
                       Qt::AlignVCenter | (header ? Qt::AlignHCenter
                                           : left ? Qt::AlignLeft
                                                  : Qt::AlignRight),
                       fm.elidedText(cells[k], Qt::ElideRight, cell.width() - 2 * pad));
            x += cell.width();
        }
    };

    int next = 0;
    for (int n = 1; n <= pages; ++n) {
        if (n > 1)
            device.newPage();
        p.setPen(QPen(Qt::black, 0));
        p.setFont(titleFont);
        p.drawText(QRectF(0, 0, page.width(), top), Qt::AlignHCenter | Qt::AlignTop, c.title);
        p.setFont(cols.font);
        p.drawText(QRectF(0, 0, page.width(), top), Qt::AlignRight | Qt::AlignBottom, c.date);
        double y = top;
        // The header row is drawn only on pages that still have rows, and on the first page even
        // when the board is empty; a page holding only the totals has none.
        if (next < rowCount || n == 1) {
            rowAt(c.header, y, true);
            y += line;
        }
        for (int k = 0; k < perPage && next < rowCount; ++k, ++next) {
            rowAt(c.rows[static_cast<std::size_t>(next)], y, false);
            y += line;
        }
        // The totals come only on the last page, half a line below the last row.
        if (n == pages) {
            y += line * 0.5;
            for (const QString& part : wrappedTotals) {
                p.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                           part);
                y += line;
            }
        }
        p.drawText(QRectF(0, bottom, page.width(), page.height() - bottom), Qt::AlignHCenter,
                   QStringLiteral("第 %1 页 共 %2 页").arg(n).arg(pages));
    }
    p.end();
    return pages;
}

QByteArray schedulePdf(const ScheduleContent& content, SchedulePaper paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(content.title);
        writer.setCreator(QStringLiteral("kelvane-board"));
        // At 300 dots per inch the page, the margins and the fonts are all measured in those dots.
        writer.setResolution(300);
        setSchedulePage(writer, paper);
        paintSchedule(writer, content);
    }
    return bytes;
}

}  // namespace kelvaneboard
