#include "kelvane/chart/chartfonts.h"

#include "kelvane/chart/chartlook.h"
#include "qtcommon/qstrings.h"

namespace kelvane::chart {

namespace {

QFont makeFont(int pixels, bool bold = false) {
    QFont f(qtcommon::toQString(look::kFontFamily));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// In TextRole order: Title, AxisLabel, AxisTitle, Mark, LevelText.
std::array<QFont, 5> chartFonts() {
    return {makeFont(look::kTitlePixels), makeFont(look::kAxisLabelPixels),
            makeFont(look::kAxisTitlePixels), makeFont(look::kMarkPixels),
            makeFont(look::kLevelTextPixels)};
}

}  // namespace

ChartFonts::ChartFonts()
    : m_fonts(chartFonts()),
      m_metrics{QFontMetrics(m_fonts[0]), QFontMetrics(m_fonts[1]), QFontMetrics(m_fonts[2]),
                QFontMetrics(m_fonts[3]), QFontMetrics(m_fonts[4])} {}

int ChartFonts::textWidth(TextRole role, std::string_view utf8) const {
    return m_metrics[index(role)].horizontalAdvance(qtcommon::toQString(utf8));
}

int ChartFonts::lineHeight(TextRole role) const {
    return m_metrics[index(role)].height();
}

}  // namespace kelvane::chart
