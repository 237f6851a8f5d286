// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the report: one printed line per report line, in order, new pages
// when a page is full, over-wide lines carried on rather than cut, and the
// text really on the page (drawn into an image, and read back from a PDF).

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include "kelvane/app/reportprinter.h"
#include "pdftext.h"

using kelvane::ReportPages;

namespace {

QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("第%1行 S = %1").arg(i);
    return lines;
}

QFont printFont() {
    QFont font;
    font.setPointSizeF(10);
    return font;
}

QStringList allPrintedLines(const ReportPages& pages) {
    QStringList lines;
    for (int p = 0; p < pages.pageCount(); ++p) lines << pages.pageLines(p);
    return lines;
}

// Rows of `image` holding dark pixels, as [first, last] bands; gaps narrower
// than `gap` (between the strokes of one line of text) do not split a band.
QList<QPair<int, int>> inkBands(const QImage& image, int gap) {
    QList<QPair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(row[x]) < 128;
        if (!ink)
            continue;
        if (!bands.isEmpty() && y - bands.last().second <= gap) {
            bands.last().second = y;
        } else {
            bands.append({y, y});
        }
    }
    return bands;
}

}  // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT
  private slots:
    void linesFillPagesInOrder() {
        QImage device(600, 300, QImage::Format_RGB32);
        const QSizeF area(600, 300);
        const QStringList lines = numberedLines(60);
        const ReportPages pages(lines, printFont(), &device, area);

        QVERIFY(pages.pageCount() > 1);
        QCOMPARE(allPrintedLines(pages), lines);
        const qreal spacing = pages.lineHeight();
        QVERIFY(spacing >= QFontMetricsF(printFont(), &device).lineSpacing());
        const qsizetype full = pages.pageLines(0).size();
        for (int p = 0; p < pages.pageCount(); ++p) {
            const qsizetype count = pages.pageLines(p).size();
            QVERIFY(count * spacing <= area.height());
            // Every page but the last is full: a new page only when one is.
            if (p < pages.pageCount() - 1)
                QCOMPARE(count, full);
            QVERIFY(count > 0 && count <= full);
        }
        QVERIFY((full + 1) * spacing > area.height());
    }

    void emptyLinesKeepTheirPlaceAndAnEmptyReportIsOneEmptyPage() {
        QImage device(600, 300, QImage::Format_RGB32);
        const ReportPages withGaps({"a", "", "b", ""}, printFont(), &device, QSizeF(600, 300));
        QCOMPARE(withGaps.pageCount(), 1);
        QCOMPARE(withGaps.pageLines(0), QStringList({"a", "", "b", ""}));

        const ReportPages empty({}, printFont(), &device, QSizeF(600, 300));
        QCOMPARE(empty.pageCount(), 1);
        QCOMPARE(empty.pageLines(0), QStringList());
    }

    void overWideLineGoesOnOverTheNextLines() {
        QImage device(300, 2000, QImage::Format_RGB32);
        const QString name = QString(QStringLiteral("电缆")).repeated(40);
        const QString line =
            QStringLiteral("用户:") + name + QStringLiteral(" 计算结果: 截面 S = 70 平方");
        const ReportPages pages({line, "next"}, printFont(), &device, QSizeF(300, 2000));

        const QStringList printed = pages.pageLines(0);
        QVERIFY(printed.size() > 2);
        QCOMPARE(printed.last(), QString("next"));
        QCOMPARE(QStringList(printed.mid(0, printed.size() - 1)).join(QString()), line);
        const QFontMetricsF metrics(printFont(), &device);
        for (const QString& piece : printed) {
            QVERIFY2(metrics.horizontalAdvance(piece.trimmed()) <= 300.5, qPrintable(piece));
        }
    }

    // The drawing itself, without any text reader: one band of ink per
    // non-empty line, none where an empty line stands.
    void drawnPageHasInkForEveryTextLine() {
        QImage page(600, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        const QStringList lines = {"用户:张工 计算结果", "", "S = 70", "", "", "注意"};
        const ReportPages pages(lines, printFont(), &page, QSizeF(600, 300));
        QPainter painter(&page);
        pages.drawPage(painter, 0);
        painter.end();

        const qreal spacing = pages.lineHeight();
        const QList<QPair<int, int>> bands = inkBands(page, static_cast<int>(spacing / 3));
        QCOMPARE(bands.size(), 3);
        // The third text stands five lines below the first, after the gaps.
        QVERIFY(bands[2].first - bands[0].first >= 5 * spacing - 2);
        QVERIFY(bands[1].first - bands[0].first >= 2 * spacing - 2);
    }

    void pdfHoldsTheLinesOnAsManyPages() {
        if (!pdftext::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath("report.pdf");
        const QStringList lines = numberedLines(130);
        int expectedPages = 0;
        {
            QPdfWriter writer(file);
            kelvane::printReport(writer, lines, printFont());
            const ReportPages layout(lines, printFont(), &writer,
                                     QSizeF(writer.width(), writer.height()));
            expectedPages = layout.pageCount();
        }
        QVERIFY(expectedPages > 1);
        const auto pages = pdftext::pages(file);
        QVERIFY(pages);
        QCOMPARE(pages->size(), expectedPages);
        QStringList read;
        for (const QStringList& page : *pages) read << page;
        QCOMPARE(read, lines);
    }
};

QTEST_MAIN(ReportPrinterTest)
#include "reportprinter_test.moc"
