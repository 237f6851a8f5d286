// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment stamped on a saved result block, in the user's regional formats:
// the locale's short date and long time. Qt's long time formats carry the time
// zone, which a block header has never shown, so it is taken out.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "kelvane/core/resultfile.h"

namespace kelvane {

// The locale's long time format without its time-zone field (and without the
// brackets or blanks that only framed it).
QString longTimeFormatWithoutZone(const QLocale& locale);

// Date and time texts for a block saved at `moment`; exactly at midnight the
// time is left out.
SaveMoment saveMoment(const QDateTime& moment, const QLocale& locale);

}  // namespace kelvane
