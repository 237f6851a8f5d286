// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of Kelvane's help dialog: the credits, the chart legend and the
// usage instructions.

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace kelvane {

// "Kelvane1.1": the program name and version as the dialog shows them.
QString aboutProgramName();

// The credit lines under the icon, in the order Label1, Label2, Label3, Label4,
// Label6, Label5: a rights notice, month and year, the maker, the author,
// "Email:" and the address.
QStringList aboutCredits();

// The 18 lines of the chart legend, blanks and empty lines included.
QStringList chartLegendLines();

// The usage instructions, one paragraph a line. The unit column of the cable
// data items is reached with a tab; set the memo's tab stop to unitTabStop().
QString usageText();

// The tab stop, in pixels, that puts the units of the cable data items in one
// column right of the longest of their names.
int unitTabStop(const QFontMetrics& metrics);

}  // namespace kelvane
