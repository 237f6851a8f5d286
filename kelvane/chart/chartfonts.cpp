// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartfonts.h"

#include "kelvane/chart/chartlook.h"
#include "qtcommon/qstrings.h"

namespace kelvane::chart {

namespace {

// Maps each role to its pixel size from the look constants. A value outside the listed roles falls
// back to the title's size.
int pixelsOf(TextRole role) noexcept {
    switch (role) {
        case TextRole::Title:
            return look::kTitlePixels;
        case TextRole::AxisLabel:
            return look::kAxisLabelPixels;
        case TextRole::AxisTitle:
            return look::kAxisTitlePixels;
        case TextRole::Mark:
            return look::kMarkPixels;
        case TextRole::LevelText:
            return look::kLevelTextPixels;
    }
    return look::kTitlePixels;
}

}  // namespace

// Sized in pixels rather than points; the sans-serif hint lets Qt pick a similar font when the
// family is not installed.
QFont chartFont(TextRole role) {
    QFont f(qtcommon::toQString(look::kFontFamily));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelsOf(role));
    return f;
}

// m_metrics is built from m_fonts in this initializer, so m_fonts must be declared first. Both
// arrays follow the order of the roles listed here.
ChartFonts::ChartFonts()
    : m_fonts{chartFont(TextRole::Title), chartFont(TextRole::AxisLabel),
              chartFont(TextRole::AxisTitle), chartFont(TextRole::Mark),
              chartFont(TextRole::LevelText)},
      m_metrics{QFontMetrics(m_fonts[0]), QFontMetrics(m_fonts[1]), QFontMetrics(m_fonts[2]),
                QFontMetrics(m_fonts[3]), QFontMetrics(m_fonts[4])} {}

// The UTF-8 text is converted to a QString on each call before it is measured.
int ChartFonts::textWidth(TextRole role, std::string_view utf8) const {
    return m_metrics[index(role)].horizontalAdvance(qtcommon::toQString(utf8));
}

int ChartFonts::lineHeight(TextRole role) const {
    return m_metrics[index(role)].height();
}

}  // namespace kelvane::chart
