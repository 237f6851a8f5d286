// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on the drawing surfaces of the pictures: written with its top-left corner
// at a given point on an opaque white background, as the window's surfaces do.

#include <QFont>
#include <QImage>
#include <QString>

namespace ohmara {

// A font of `family` at `points` (converted at 96 dpi, the pictures' resolution).
QFont surfaceFont(const QString& family, int points);

// The default font of a drawing surface: the window font, 8-point "MS Sans
// Serif", or the closest sans serif face installed.
QFont defaultSurfaceFont();

enum class Background { Opaque, Transparent };

// Writes `text` with its top-left corner at `topLeft`, normally over a white box
// of the text's size.
void writeText(QImage& surface, const QFont& font, const QColor& color, QPoint topLeft,
               const QString& text, Background background = Background::Opaque);

}  // namespace ohmara
