// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads back the text of a printed PDF with poppler's pdftotext, so print tests
// can compare what is on the paper with the report.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace pdftext {

inline bool available() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// The pages of `pdf`, each as its non-empty lines with runs of blanks made one
// and none at the ends (the reader guesses indentation and spacing).
inline std::optional<QList<QStringList>> pages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    QList<QStringList> result;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QStringList pageTexts = text.split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, the last one too.
    if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty())
        pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        result << lines;
    }
    return result;
}

// The lines a reader finds on paper for `lines`, blanks as in pages().
inline QStringList printedForm(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            result << line.simplified();
    }
    return result;
}

}  // namespace pdftext
