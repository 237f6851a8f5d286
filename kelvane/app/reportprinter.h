// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints the result report: its lines in order, one printed line each, on as
// many pages as they need. Nothing else goes on the paper: no header, date or
// page number. A line wider than the page goes on over the next printed line
// rather than being cut off at the edge.

#include <QByteArray>
#include <QFont>
#include <QStringList>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextLayout;

namespace kelvane {

// The report laid out for one paint device: which printed lines go on which
// page. Coordinates are the device's, relative to its printable area.
class ReportPages {
  public:
    ReportPages(const QStringList& lines, const QFont& font, QPaintDevice* device,
                const QSizeF& printableArea);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    // Never less than one: an empty report prints an empty page.
    int pageCount() const;
    void drawPage(QPainter& painter, int page) const;
    // The distance between printed lines: the font's line spacing, or more
    // where a fallback font for some characters stands taller.
    qreal lineHeight() const noexcept { return m_lineSpacing; }
    // The texts of the printed lines on `page`, top to bottom.
    QStringList pageLines(int page) const;

  private:
    struct PrintedLine {
        int layout;  // index into m_layouts
        int line;    // line of that layout
    };
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<std::vector<PrintedLine>> m_pages;
    qreal m_lineSpacing = 0;
};

// Prints `lines` on `device` (a printer set up by the print dialog, or a PDF
// writer). Throws std::runtime_error with the platform's text when the printer
// cannot be started.
void printReport(QPagedPaintDevice& device, const QStringList& lines, const QFont& font);

// The page of every printed report, on paper, in the preview and in a PDF: its
// margins. A printer keeps the paper size the user chose.
void setReportMargins(QPagedPaintDevice& device);
// The result box's font at the size reports are printed in.
QFont reportFont(const QFont& memoFont);
// The name of the print job or PDF document (no dot in it: a PDF printer
// proposes it as a file name and would take the part after a dot for an
// extension).
QString reportDocumentName();

}  // namespace kelvane
