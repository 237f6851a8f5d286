// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/sheet/sheetwriter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "kelvane/sheet/sheetchart.h"
#include "qtcommon/qstrings.h"

namespace kelvane::sheet {
namespace {

using qtcommon::toQString;

// Thrown both when the device refuses a new page and when a painter cannot begin on it.
constexpr const char* kDeviceNotValid = "Printer selected is not valid";

// The page: A4 with room to bind on the left; the footer sits inside the
// bottom margin of the body.
const QMarginsF kMarginsMm(20, 15, 15, 10);
constexpr qreal kFooterMm = 9;
// Padding on each side of a table cell, in millimetres; columnWidths adds it twice to each natural
// width and rowHeight adds it above and below.
constexpr qreal kCellPadMm = 1.2;

// The families form a fallback list for the Chinese text. Sizes are in points, so text keeps its
// printed size whatever the device resolution.
QFont sheetFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("SimHei")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Built once per walk; Flow also builds a temporary one just to take its small font for the header
// and footer.
struct Fonts {
    QFont title = sheetFont(17, true);
    QFont subtitle = sheetFont(12);
    QFont heading = sheetFont(12.5, true);
    QFont subheading = sheetFont(10.5, true);
    QFont body = sheetFont(9.5);
    QFont bodyBold = sheetFont(9.5, true);
    QFont table = sheetFont(8.5);
    QFont tableBold = sheetFont(8.5, true);
    QFont report = sheetFont(8.5);
    QFont small = sheetFont(7.5);
};

const QColor kRule(90, 90, 90);
const QColor kShade(236, 236, 236);
const QColor kReportShade(245, 245, 245);
const QColor kMuted(90, 90, 90);
const QColor kFail(176, 0, 0);

constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// Where the next piece goes, page by page. The same walk runs twice: once
// without a painter to count the pages, once painting with the count known.
class Flow {
  public:
    // m_unit is device units per millimetre from the vertical logical DPI; at the PDF's 600 dpi
    // that is 600/25.4 ≈ 23.6, so the 9 mm footer room is about 213 units. m_bottom is the lowest
    // y the body may reach.
    Flow(QPagedPaintDevice& device, QPainter* painter, const SheetFooter& footer, int totalPages)
        : m_device(device), m_painter(painter), m_footer(footer), m_total(totalPages) {
        m_unit = device.logicalDpiY() / 25.4;
        m_width = device.width();
        m_bottom = device.height() - mm(kFooterMm);
    }

    // Converts millimetres to device units; the vertical DPI serves for horizontal lengths too.
    qreal mm(qreal v) const { return v * m_unit; }
    qreal width() const { return m_width; }
    qreal y() const { return m_y; }
    QPainter* painter() const { return m_painter; }
    QPaintDevice* device() const { return &m_device; }
    int page() const { return m_page; }

    void setRunningHeader(QString text) { m_runningHeader = std::move(text); }

    // Starts a new page unless `height` still fits on this one (or this one
    // is empty, where nothing would fit better).
    void needs(qreal height) {
        // The m_y > m_top test lets a block taller than a whole page be drawn on a fresh page and
        // run past the bottom, instead of starting empty pages without end.
        if (m_y + height > m_bottom && m_y > m_top)
            newPage();
    }
    void advance(qreal height) { m_y += height; }

    // The footer is painted before the page changes. In the counting pass (no painter) the device
    // is never asked for a page; only the counter moves, so both passes number pages alike.
    void newPage() {
        finishPage();
        if (m_painter && !m_device.newPage())
            throw std::runtime_error(kDeviceNotValid);
        ++m_page;
        startPage();
    }
    void startPage() {
        m_y = 0;
        m_top = 0;
        // Only pages after a sheet's first carry the running header, since the first opens with
        // the sheet's title. When one is drawn, m_top is set below it, so needs() treats a page
        // holding only the header as empty.
        if (m_page > m_sheetFirstPage && !m_runningHeader.isEmpty()) {
            const QFont font = Fonts().small;
            const qreal h = QFontMetricsF(font, &m_device).height();
            if (m_painter) {
                m_painter->setFont(font);
                m_painter->setPen(kMuted);
                m_painter->drawText(QRectF(0, 0, m_width, h), Qt::AlignRight | Qt::AlignTop,
                                    m_runningHeader);
                m_painter->setPen(QPen(kRule, mm(0.15)));
                m_painter->drawLine(QPointF(0, h + mm(0.8)), QPointF(m_width, h + mm(0.8)));
            }
            // The body starts 4 mm below the header text; the rule sits 0.8 mm below it.
            m_y = h + mm(4);
            m_top = m_y;
        }
    }
    // A new sheet of the document: on a page of its own, which opens with
    // the sheet's own title, not the running header of the sheet before.
    void startSheet(bool first) {
        // Cleared before newPage(), so the page opened for this sheet gets no header from the
        // sheet before.
        m_runningHeader.clear();
        if (!first)
            newPage();
        // Pages after this one count as the sheet's continuation pages and show its running
        // header.
        m_sheetFirstPage = m_page;
    }
    // Paints the footer only in the painting pass; the counting pass reaches here too but draws
    // nothing.
    void finishPage() {
        if (!m_painter)
            return;
        const QFont font = Fonts().small;
        const QFontMetricsF metrics(font, &m_device);
        // The footer text sits at the very bottom of the device's area, with a thin rule 1.2 mm
        // above it.
        const qreal top = m_device.height() - metrics.height();
        m_painter->setPen(QPen(kRule, mm(0.15)));
        m_painter->drawLine(QPointF(0, top - mm(1.2)), QPointF(m_width, top - mm(1.2)));
        m_painter->setFont(font);
        m_painter->setPen(Qt::black);
        const QRectF line(0, top, m_width, metrics.height());
        m_painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                            m_footer.program + QLatin1Char(' ') + m_footer.version);
        // m_total comes from the counting pass; that pass passes 0 but never paints, so the 0
        // never shows.
        m_painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                            QStringLiteral("第%1页 共%2页").arg(m_page).arg(m_total));
        m_painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, m_footer.date);
    }

  private:
    QPagedPaintDevice& m_device;
    QPainter* m_painter;
    SheetFooter m_footer;
    int m_total;
    qreal m_unit = 1;
    qreal m_width = 0;
    qreal m_bottom = 0;
    qreal m_y = 0;
    qreal m_top = 0;
    // Pages are numbered from 1, and page() after the last finishPage() is the page count.
    int m_page = 1;
    int m_sheetFirstPage = 1;
    QString m_runningHeader;
};

// Empty text still counts as one line, so blank strings take vertical space. The 1e9 height leaves
// only the width to limit wrapping.
qreal textHeight(const Flow& flow, const QFont& font, qreal width, const QString& text) {
    if (text.isEmpty())
        return QFontMetricsF(font, flow.device()).height();
    return QFontMetricsF(font, flow.device())
        .boundingRect(QRectF(0, 0, width, 1e9), kWrap, text)
        .height();
}

// Measures and, with a painter, paints the same rect, then advances either way; the two passes
// therefore move identically and the counted pages match the painted ones.
void drawText(Flow& flow, const QFont& font, qreal x, qreal width, const QString& text,
              const QColor& color = Qt::black, int align = kWrap) {
    const qreal h = textHeight(flow, font, width, text);
    if (QPainter* p = flow.painter()) {
        p->setFont(font);
        p->setPen(color);
        // TextWordWrap is added so even centred or custom alignments wrap within the width
        // measured above.
        p->drawText(QRectF(x, flow.y(), width, h), align | Qt::TextWordWrap, text);
    }
    flow.advance(h);
}

// A paragraph: kept on one page.
void paragraph(Flow& flow, const QFont& font, const QString& text, qreal indent = 0) {
    // A paragraph moves to the next page as a whole unless it cannot fit even on an empty one.
    flow.needs(textHeight(flow, font, flow.width() - indent, text));
    drawText(flow, font, indent, flow.width() - indent, text);
    flow.advance(flow.mm(1.2));
}

// Column widths for `rows` across `width`: each column its natural width when
// all fit; otherwise narrow columns keep theirs and the wide ones share the rest.
std::vector<qreal> columnWidths(const Flow& flow, const std::vector<QStringList>& rows,
                                const QFont& font, qreal width) {
    // The column count is the longest row's cell count; rows with fewer cells span their last cell
    // in drawRow.
    std::size_t columns = 0;
    for (const QStringList& row : rows) columns = std::max<std::size_t>(columns, row.size());
    // Each column is at least 8 mm wide, even if empty.
    std::vector<qreal> natural(columns, flow.mm(8));
    const QFontMetricsF metrics(font, flow.device());
    for (const QStringList& row : rows) {
        if (static_cast<std::size_t>(row.size()) != columns)
            continue;  // a spanning row says nothing about single columns
        for (std::size_t c = 0; c < columns; ++c) {
            // Natural width is the text's advance plus padding on both sides plus 0.5 mm slack, so
            // measured text does not wrap.
            natural[c] = std::max(natural[c], metrics.horizontalAdvance(row[static_cast<int>(c)]) +
                                                  2 * flow.mm(kCellPadMm) + flow.mm(0.5));
        }
    }
    const qreal total = std::accumulate(natural.begin(), natural.end(), 0.0);
    std::vector<qreal> widths(columns);
    // When everything fits, columns are stretched in proportion to fill the width exactly:
    // naturals 30 and 50 mm across 160 mm become 60 and 100 mm.
    if (total <= width) {
        for (std::size_t c = 0; c < columns; ++c) widths[c] = natural[c] * width / total;
        return widths;
    }
    // Each pass fixes at its natural width every remaining column no wider than an equal share of
    // the width left, and repeats until a pass fixes none. The rest then share what is left in
    // proportion. Example: width 100, naturals 10, 60, 80: share 33.3 fixes 10, leaving 90; share
    // 45 fixes neither, so 60 and 80 get 38.6 and 51.4.
    std::vector<bool> fixed(columns, false);
    qreal left = width;
    for (bool changed = true; changed;) {
        changed = false;
        qreal wide = 0;
        std::size_t wideCount = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            if (!fixed[c]) {
                wide += natural[c];
                ++wideCount;
            }
        }
        for (std::size_t c = 0; c < columns && wideCount > 0; ++c) {
            if (!fixed[c] && natural[c] <= left / static_cast<qreal>(wideCount)) {
                fixed[c] = true;
                widths[c] = natural[c];
                left -= natural[c];
                changed = true;
            }
        }
        if (!changed) {
            for (std::size_t c = 0; c < columns; ++c) {
                if (!fixed[c])
                    widths[c] = natural[c] * left / wide;
            }
        }
    }
    return widths;
}

// Header cells are shaded and bold, body cells neither; titleBlock shades its label columns.
struct CellStyle {
    bool shaded = false;
    bool bold = false;
};

// One row of a grid at the flow's position; a row with fewer cells than
// columns lets its last cell span the rest.
qreal rowHeight(const Flow& flow, const QStringList& cells, const std::vector<qreal>& widths,
                const Fonts& fonts) {
    // Heights are measured with the bold table font for every cell, so a cell measures the same
    // whether it is drawn bold or plain.
    qreal h = 0;
    qreal pad = flow.mm(kCellPadMm);
    for (int c = 0; c < cells.size(); ++c) {
        qreal w = widths[static_cast<std::size_t>(c)];
        // The last cell takes the widths of all columns after it as well, matching drawRow.
        if (c == cells.size() - 1) {
            for (std::size_t k = static_cast<std::size_t>(c) + 1; k < widths.size(); ++k)
                w += widths[k];
        }
        h = std::max(h, textHeight(flow, fonts.tableBold, w - 2 * pad, cells[c]));
    }
    return h + 2 * pad;
}

// `style` gives each cell's shading and weight by column index; row height comes from rowHeight so
// painting and counting agree.
void drawRow(Flow& flow, const QStringList& cells, const std::vector<qreal>& widths,
             const Fonts& fonts, const std::function<CellStyle(int)>& style) {
    const qreal h = rowHeight(flow, cells, widths, fonts);
    if (QPainter* p = flow.painter()) {
        const qreal pad = flow.mm(kCellPadMm);
        qreal x = 0;
        for (int c = 0; c < cells.size(); ++c) {
            qreal w = widths[static_cast<std::size_t>(c)];
            if (c == cells.size() - 1) {
                for (std::size_t k = static_cast<std::size_t>(c) + 1; k < widths.size(); ++k)
                    w += widths[k];
            }
            const CellStyle s = style(c);
            const QRectF box(x, flow.y(), w, h);
            p->setPen(QPen(kRule, flow.mm(0.2)));
            // Shading fills the cell box in the same call that draws its border.
            p->setBrush(s.shaded ? QBrush(kShade) : QBrush(Qt::NoBrush));
            p->drawRect(box);
            p->setFont(s.bold ? fonts.tableBold : fonts.table);
            p->setPen(Qt::black);
            // The text is inset by the padding on all four sides, the room rowHeight added.
            p->drawText(box.adjusted(pad, pad, -pad, -pad), kWrap, cells[c]);
            x += w;
        }
    }
    flow.advance(h);
}

// Column widths are measured over the header and all rows together with the bold font, so the
// header's labels never wrap narrower than the body.
void table(Flow& flow, const SheetTable& t, const Fonts& fonts) {
    std::vector<QStringList> rows;
    QStringList header;
    for (const std::string& cell : t.header) header << toQString(cell);
    rows.push_back(header);
    for (const auto& row : t.rows) {
        QStringList cells;
        for (const std::string& cell : row) cells << toQString(cell);
        rows.push_back(cells);
    }
    const std::vector<qreal> widths = columnWidths(flow, rows, fonts.tableBold, flow.width());
    const auto headerStyle = [](int) { return CellStyle{true, true}; };
    const auto bodyStyle = [](int) { return CellStyle{}; };
    // The header with at least the first row; on a new page the header again.
    flow.needs(rowHeight(flow, header, widths, fonts) +
               (rows.size() > 1 ? rowHeight(flow, rows[1], widths, fonts) : 0));
    drawRow(flow, header, widths, fonts, headerStyle);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const qreal h = rowHeight(flow, rows[r], widths, fonts);
        // A page change detected here means the row moved to a new page, so the header is repeated
        // above it there.
        const int before = flow.page();
        flow.needs(h);
        if (flow.page() != before)
            drawRow(flow, header, widths, fonts, headerStyle);
        drawRow(flow, rows[r], widths, fonts, bodyStyle);
    }
    // 2.5 mm of space follows each table.
    flow.advance(flow.mm(2.5));
}

// Four columns: 22 mm label, value, label, value, each label plus value being half the width.
// Two-cell rows let the value span the other three columns.
void titleBlock(Flow& flow, const TitleBlock& t, const Fonts& fonts) {
    const auto q = [](const std::string& s) { return toQString(s); };
    const std::vector<QStringList> rows = {
        {QStringLiteral("工程名称"), q(t.project)},
        {QStringLiteral("子项"), q(t.subproject), QStringLiteral("设计阶段"), q(t.stage)},
        {QStringLiteral("编号"), q(t.number)},
        {QStringLiteral("计算"), q(t.calculatedBy.name), QStringLiteral("日期"),
         q(t.calculatedBy.date)},
        {QStringLiteral("校对"), q(t.checkedBy.name), QStringLiteral("日期"), q(t.checkedBy.date)},
        {QStringLiteral("审核"), q(t.approvedBy.name), QStringLiteral("日期"),
         q(t.approvedBy.date)},
    };
    const qreal label = flow.mm(22);
    const qreal value = flow.width() / 2 - label;
    const std::vector<qreal> widths = {label, value, label, value};
    // Even columns are the labels, so they are shaded and bold.
    const auto style = [](int c) { return CellStyle{c % 2 == 0, c % 2 == 0}; };
    qreal total = 0;
    for (const QStringList& row : rows) total += rowHeight(flow, row, widths, fonts);
    // The whole title block is kept on one page.
    flow.needs(total);
    for (const QStringList& row : rows) drawRow(flow, row, widths, fonts, style);
    flow.advance(flow.mm(4));
}

// Each line has an 11 mm label column, all indented 3 mm; the text wraps in the remaining width.
void formula(Flow& flow, const SheetFormula& f, const Fonts& fonts) {
    const qreal indent = flow.mm(3);
    const qreal label = flow.mm(11);
    const qreal textWidth = flow.width() - indent - label;
    const QString verdict = f.ok ? QStringLiteral("满足") : QStringLiteral("不满足");
    // The symbols line has an empty label, so it reads as the continuation of the formula line
    // above.
    const std::vector<std::pair<QString, QString>> lines = {
        {QStringLiteral("公式"), toQString(f.words)},
        {QString(), toQString(f.symbols)},
        {QStringLiteral("代入"), toQString(f.filled)},
        {QStringLiteral("结果"), toQString(f.outcome) + QStringLiteral("，") + verdict},
        {QStringLiteral("依据"), toQString(f.clause)},
    };
    qreal total = textHeight(flow, fonts.bodyBold, flow.width() - indent, toQString(f.title));
    for (const auto& [name, text] : lines) total += textHeight(flow, fonts.body, textWidth, text);
    // The title and all lines are kept on one page together.
    flow.needs(total);
    drawText(flow, fonts.bodyBold, indent, flow.width() - indent, toQString(f.title));
    for (const auto& [name, text] : lines) {
        const qreal top = flow.y();
        // The label is painted at the line's top without advancing; the flow moves only by the
        // height of the text beside it.
        if (QPainter* p = flow.painter(); p && !name.isEmpty()) {
            p->setFont(fonts.body);
            p->setPen(kMuted);
            p->drawText(QRectF(indent, top, label, flow.mm(10)), Qt::AlignLeft | Qt::AlignTop,
                        name + QStringLiteral("："));
        }
        const bool isResult = name == QStringLiteral("结果");
        // The result line is bold, and red when the check did not pass.
        drawText(flow, isResult ? fonts.bodyBold : fonts.body, indent + label, textWidth, text,
                 isResult && !f.ok ? kFail : QColor(Qt::black));
    }
    flow.advance(flow.mm(1.5));
}

// The quoted lines sit in a shaded box with a 0.6 mm bar at its left. Its full height is computed
// first so the box can be painted before the text that goes over it.
void reportLines(Flow& flow, const SheetReportLines& quoted, const Fonts& fonts) {
    const qreal indent = flow.mm(3);
    const qreal pad = flow.mm(1.5);
    const qreal width = flow.width() - indent - 2 * pad;
    const QString caption = QStringLiteral("计算结果报告原文：");
    qreal total = textHeight(flow, fonts.small, width, caption) + 2 * pad;
    for (const std::string& line : quoted.lines)
        total += textHeight(flow, fonts.report, width, toQString(line));
    flow.needs(total);
    if (QPainter* p = flow.painter()) {
        p->setPen(Qt::NoPen);
        p->setBrush(kReportShade);
        p->drawRect(QRectF(indent, flow.y(), flow.width() - indent, total));
        p->setBrush(kRule);
        p->drawRect(QRectF(indent, flow.y(), flow.mm(0.6), total));
    }
    // Padding above the caption inside the box; after the lines comes the bottom padding plus a
    // 2.5 mm gap.
    flow.advance(pad);
    drawText(flow, fonts.small, indent + pad, width, caption, kMuted);
    for (const std::string& line : quoted.lines)
        drawText(flow, fonts.report, indent + pad, width, toQString(line));
    flow.advance(pad + flow.mm(2.5));
}

void chartBlock(Flow& flow, const SheetChart& c, const SheetDocumentPart& part,
                const Fonts& fonts) {
    // Without chart data the block takes no space at all, caption included.
    if (!part.chart)
        return;
    const qreal width = flow.width();
    // The picture keeps its aspect ratio: a body 175 mm wide gives 175 × 460 / 760 ≈ 105.9 mm.
    const qreal height = width * kChartPictureSize.height() / kChartPictureSize.width();
    const QString caption = toQString(c.caption);
    // Picture and caption are kept on one page.
    flow.needs(height + textHeight(flow, fonts.small, width, caption) + flow.mm(2));
    if (QPainter* p = flow.painter())
        paintChartPicture(*p, QRectF(0, flow.y(), width, height), *part.chart, part.levels);
    flow.advance(height + flow.mm(1.5));
    drawText(flow, fonts.small, 0, width, caption, kMuted);
    flow.advance(flow.mm(2));
}

void sheetBody(Flow& flow, const SheetDocumentPart& part, const Fonts& fonts) {
    const CalculationSheet& sheet = *part.sheet;
    // The running header is the title, then the project and the number, each after two spaces and
    // left out when empty.
    QString running = toQString(sheet.title);
    if (!sheet.titleBlock.project.empty())
        running += QStringLiteral("  ") + toQString(sheet.titleBlock.project);
    if (!sheet.titleBlock.number.empty())
        running += QStringLiteral("  ") + toQString(sheet.titleBlock.number);
    flow.setRunningHeader(running);

    drawText(flow, fonts.title, 0, flow.width(), toQString(sheet.title), Qt::black,
             Qt::AlignHCenter | Qt::AlignTop);
    flow.advance(flow.mm(1.5));
    drawText(flow, fonts.subtitle, 0, flow.width(), toQString(sheet.subtitle), Qt::black,
             Qt::AlignHCenter | Qt::AlignTop);
    flow.advance(flow.mm(5));
    titleBlock(flow, sheet.titleBlock, fonts);

    for (const SheetSection& section : sheet.sections) {
        const QString heading = toQString(section.heading);
        // A heading never stands alone at the foot of a page: it goes with
        // 30 mm of its content, or with the whole chart it introduces.
        qreal keep = flow.mm(30);
        // When the section opens with a chart that will be drawn, the heading is kept with the
        // whole picture plus 12 mm instead of 30 mm.
        if (!section.blocks.empty() && std::holds_alternative<SheetChart>(section.blocks.front()) &&
            part.chart) {
            keep =
                flow.width() * kChartPictureSize.height() / kChartPictureSize.width() + flow.mm(12);
        }
        // The 2 mm above the heading comes after this check, so it may fall at the top of a new
        // page.
        flow.needs(textHeight(flow, fonts.heading, flow.width(), heading) + keep);
        flow.advance(flow.mm(2));
        drawText(flow, fonts.heading, 0, flow.width(), heading);
        flow.advance(flow.mm(2));
        for (const SheetBlock& block : section.blocks) {
            // Dispatches on the block's type at compile time; a type not listed here draws
            // nothing.
            std::visit(
                [&](const auto& b) {
                    using T = std::decay_t<decltype(b)>;
                    if constexpr (std::is_same_v<T, SheetSubheading>) {
                        const QString text = toQString(b.text);
                        // A subheading is kept with 25 mm of what follows.
                        flow.needs(textHeight(flow, fonts.subheading, flow.width(), text) +
                                   flow.mm(25));
                        flow.advance(flow.mm(1.5));
                        drawText(flow, fonts.subheading, 0, flow.width(), text);
                        flow.advance(flow.mm(1.5));
                    } else if constexpr (std::is_same_v<T, SheetParagraph>) {
                        paragraph(flow, fonts.body, toQString(b.text));
                    } else if constexpr (std::is_same_v<T, SheetTable>) {
                        table(flow, b, fonts);
                    } else if constexpr (std::is_same_v<T, SheetFormula>) {
                        formula(flow, b, fonts);
                    } else if constexpr (std::is_same_v<T, SheetReportLines>) {
                        reportLines(flow, b, fonts);
                    } else if constexpr (std::is_same_v<T, SheetChart>) {
                        chartBlock(flow, b, part, fonts);
                    }
                },
                block);
        }
    }
}

// Runs the whole layout once; with a null painter it only counts. Parts without a sheet are
// skipped and do not become the first sheet.
int walk(QPagedPaintDevice& device, QPainter* painter, const std::vector<SheetDocumentPart>& parts,
         const SheetFooter& footer, int totalPages) {
    const Fonts fonts;
    Flow flow(device, painter, footer, totalPages);
    // The first page gets no running header, since m_sheetFirstPage is still 1.
    flow.startPage();
    bool first = true;
    for (const SheetDocumentPart& part : parts) {
        if (!part.sheet)
            continue;
        flow.startSheet(first);
        first = false;
        sheetBody(flow, part, fonts);
    }
    // The last page's footer, which no newPage() call paints.
    flow.finishPage();
    return flow.page();
}

}  // namespace

// Page size and margins are set before either pass, so both measure the same paintable area.
int paintCalculationSheets(QPagedPaintDevice& device, const std::vector<SheetDocumentPart>& parts,
                           const SheetFooter& footer) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    // Counting pass: no painter and a total of 0, giving the page count the painting pass shows as
    // 共m页.
    const int pages = walk(device, nullptr, parts, footer, 0);
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(kDeviceNotValid);
    painter.setRenderHint(QPainter::Antialiasing);
    walk(device, &painter, parts, footer, pages);
    painter.end();
    // The count returned is the counting pass's.
    return pages;
}

QByteArray calculationSheetsPdf(const std::vector<SheetDocumentPart>& parts,
                                const SheetFooter& footer, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is destroyed at the closing brace, before the buffer's bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(footer.program + QLatin1Char(' ') + footer.version);
        // At 600 dpi one millimetre is about 23.6 device units in Flow.
        writer.setResolution(600);
        paintCalculationSheets(writer, parts, footer);
    }
    return bytes;
}

}  // namespace kelvane::sheet
