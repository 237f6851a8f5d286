// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a PDF back with poppler's tools: the text of each page as pdftotext
// -layout lays it out, and what pdffonts says of every font.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace poppler {

inline bool available() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

inline std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of `pdf` as pdftotext -layout writes them.
inline std::optional<QStringList> layoutPages(const QString& pdf) {
    const auto text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!text)
        return std::nullopt;
    QStringList pages = text->split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

struct Font {
    QString name;
    bool embedded = false;
};

// The fonts pdffonts lists, with its "emb" column.
inline std::optional<QList<Font>> fonts(const QString& pdf) {
    const auto text = run(QStringLiteral("pdffonts"), {pdf});
    if (!text)
        return std::nullopt;
    QList<Font> result;
    const QStringList lines = text->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines; then name, type, encoding, emb, sub, uni, object, id.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.size() < 6)
            continue;
        result.push_back({cells.first(), cells[cells.size() - 5] == QStringLiteral("yes")});
    }
    return result;
}

}  // namespace poppler
