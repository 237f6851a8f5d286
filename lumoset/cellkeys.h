// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's key filter: what a key press does to a cell, whether the cell is
// being edited or not. Only the digits, "." and backspace may be typed; every
// other character, Enter, Escape and Tab among them, is refused with a beep.
// Keys that type nothing (arrows, F2, Delete, Home) are left alone.

class QKeyEvent;

namespace lumoset {

enum class CellKey {
    Passes,              // typed or handled as usual
    Refused,             // dropped
    RefusedOpensEditor,  // dropped, but a printable key still opens the cell editor
    RefusedMoves,        // Tab: refused as a character, yet it moves to the next cell
};

CellKey classifyCellKey(const QKeyEvent& event);

}  // namespace lumoset
