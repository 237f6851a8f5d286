// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's fonts, one per kind of text, and their sizes for the layout.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <array>

#include "kelvane/chart/chartlayout.h"
#include "kelvane/core/chartdata.h"

namespace kelvane::chart {

// The font of one kind of text: "Arial" at its pixel height, or the nearest
// sans-serif face.
QFont chartFont(TextRole role);

class ChartFonts : public TextMetrics {
  public:
    ChartFonts();

    const QFont& font(TextRole role) const noexcept { return m_fonts[index(role)]; }
    int textWidth(TextRole role, std::string_view utf8) const override;
    int lineHeight(TextRole role) const override;

  private:
    static std::size_t index(TextRole role) noexcept { return static_cast<std::size_t>(role); }
    std::array<QFont, 5> m_fonts;
    std::array<QFontMetrics, 5> m_metrics;
};

inline QColor toQColor(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

}  // namespace kelvane::chart
