// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the main window's speed buttons, drawn in code so the program
// carries no image files. Each is a 16 x 16 picture; Qt derives the disabled look.

#include <QIcon>

namespace kelvane {

enum class ToolIcon {
    Save,
    SaveAs,
    Print,
    Coefficient,
    TripMultiple,
    Calculate,
    UserName,
    Help,
    Exit,
    Chart,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Legend,
};

QIcon toolIcon(ToolIcon icon);

}  // namespace kelvane
