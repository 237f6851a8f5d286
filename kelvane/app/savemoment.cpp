// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/savemoment.h"

#include <QList>
#include <QTime>

#include "qtcommon/qstrings.h"

namespace kelvane {
namespace {

// A run of a format string: literal text in quotes is kept as written.
struct Segment {
    QString text;
    bool quoted = false;
};

QList<Segment> splitQuoted(const QString& format) {
    QList<Segment> segments;
    Segment current;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('\'')) {
            current.text += c;
            continue;
        }
        // Unquoted '' is a literal quote and stays part of the field text.
        if (!current.quoted && i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\'')) {
            current.text += QStringLiteral("''");
            ++i;
            continue;
        }
        if (current.quoted) {
            current.text += c;
            segments << current;
            current = {};
        } else {
            if (!current.text.isEmpty())
                segments << current;
            current = {QString(c), true};
        }
    }
    if (!current.text.isEmpty())
        segments << current;
    return segments;
}

QString withoutZone(QString text) {
    text.remove(QLatin1Char('t'));
    text.remove(QStringLiteral("()"));
    text.remove(QStringLiteral("[]"));
    return text.simplified();
}

}  // namespace

QString longTimeFormatWithoutZone(const QLocale& locale) {
    QString format;
    for (const Segment& s : splitQuoted(locale.timeFormat(QLocale::LongFormat))) {
        if (s.quoted) {
            format += s.text;
            continue;
        }
        // Keep one blank between this field text and quoted text next to it.
        QString cleaned = withoutZone(s.text);
        if (!cleaned.isEmpty() && !format.isEmpty() && s.text.front().isSpace())
            cleaned.prepend(QLatin1Char(' '));
        if (!cleaned.isEmpty() && s.text.back().isSpace())
            cleaned.append(QLatin1Char(' '));
        format += cleaned;
    }
    return format.trimmed();
}

SaveMoment saveMoment(const QDateTime& moment, const QLocale& locale) {
    SaveMoment texts;
    texts.date = qtcommon::toStdString(
        locale.toString(moment.date(), locale.dateFormat(QLocale::ShortFormat)));
    if (moment.time() != QTime(0, 0)) {
        texts.time = qtcommon::toStdString(
            locale.toString(moment.time(), longTimeFormatWithoutZone(locale)));
    }
    return texts;
}

}  // namespace kelvane
