// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of Lumoset's help window: the rules of a cable data file in the
// user's words. Lines are broken by hand at about 24 Chinese characters; each
// item line carries its unit after a tab, so the units line up in one column
// once the memo's tab stop is set to unitColumn().

#include <QString>

class QFontMetrics;

namespace lumoset {

QString helpText();

// The tab stop, in pixels, that puts the units of items 1 to 9 in one column
// to the right of the longest of their names.
int unitColumn(const QFontMetrics& metrics);

}  // namespace lumoset
