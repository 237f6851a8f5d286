// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/reportprinter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvane {
namespace {

// The platform's text for a printer that cannot take the job.
constexpr const char* kPrinterNotValid = "Printer selected is not valid";

}  // namespace

ReportPages::ReportPages(const QStringList& lines, const QFont& font, QPaintDevice* device,
                         const QSizeF& printableArea) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::vector<PrintedLine> printed;
    m_lineSpacing = QFontMetricsF(font, device).lineSpacing();
    for (const QString& text : lines) {
        auto layout = std::make_unique<QTextLayout>(text, font, device);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(printableArea.width());
            line.setPosition(QPointF(0, 0));
            // A fallback font for Chinese may stand taller than the chosen one;
            // every printed line gets the height of the tallest.
            m_lineSpacing = std::max(m_lineSpacing, line.height());
        }
        layout->endLayout();
        const int layoutIndex = static_cast<int>(m_layouts.size());
        if (layout->lineCount() == 0) {
            printed.push_back({layoutIndex, -1});  // an empty report line keeps its place
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            printed.push_back({layoutIndex, i});
        }
        m_layouts.push_back(std::move(layout));
    }

    const auto perPage =
        static_cast<std::size_t>(std::max(1.0, std::floor(printableArea.height() / m_lineSpacing)));
    m_pages.emplace_back();
    for (const PrintedLine& line : printed) {
        if (m_pages.back().size() == perPage) {
            m_pages.emplace_back();
        }
        m_pages.back().push_back(line);
    }
}

ReportPages::~ReportPages() = default;

int ReportPages::pageCount() const {
    return static_cast<int>(m_pages.size());
}

void ReportPages::drawPage(QPainter& painter, int page) const {
    painter.setPen(Qt::black);
    qreal top = 0;
    for (const PrintedLine& printed : m_pages.at(static_cast<std::size_t>(page))) {
        if (printed.line >= 0) {
            m_layouts[static_cast<std::size_t>(printed.layout)]
                ->lineAt(printed.line)
                .draw(&painter, QPointF(0, top));
        }
        top += m_lineSpacing;
    }
}

QStringList ReportPages::pageLines(int page) const {
    QStringList texts;
    for (const PrintedLine& printed : m_pages.at(static_cast<std::size_t>(page))) {
        if (printed.line < 0) {
            texts << QString();
            continue;
        }
        const QTextLayout& layout = *m_layouts[static_cast<std::size_t>(printed.layout)];
        const QTextLine line = layout.lineAt(printed.line);
        texts << layout.text().mid(line.textStart(), line.textLength());
    }
    return texts;
}

void printReport(QPagedPaintDevice& device, const QStringList& lines, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw std::runtime_error(kPrinterNotValid);
    }
    const ReportPages pages(lines, font, &device, QSizeF(device.width(), device.height()));
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (page > 0 && !device.newPage()) {
            throw std::runtime_error(kPrinterNotValid);
        }
        pages.drawPage(painter, page);
    }
    painter.end();  // ends the print job
}

void setReportMargins(QPagedPaintDevice& device) {
    device.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
}

QFont reportFont(const QFont& memoFont) {
    QFont font = memoFont;
    font.setPointSizeF(10);
    return font;
}

QString reportDocumentName() {
    return QStringLiteral("Kelvane 计算结果");
}

}  // namespace kelvane
