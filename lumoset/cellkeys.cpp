// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/cellkeys.h"

#include <QKeyEvent>

#include "qtcommon/numerickeyfilter.h"

namespace lumoset {

CellKey classifyCellKey(const QKeyEvent& event) {
    // Tab and Backtab are tested first because they carry a tab character as text, which would
    // otherwise count as refused.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        return CellKey::RefusedMoves;
    }
    const QString text = event.text();
    if (text.isEmpty() || event.key() == Qt::Key_Delete) {
        return CellKey::Passes;
    }
    bool allowed = true;
    for (QChar c : text) {
        allowed = allowed && qtcommon::NumericKeyFilter::isAllowedCharacter(c);
    }
    if (allowed) {
        return CellKey::Passes;
    }
    const QChar first = text.front();
    // Control characters such as Enter and Escape, and DEL, are just refused; a printable key like
    // "a" still opens the editor.
    const bool printable = first.unicode() >= 0x20 && first.unicode() != 0x7f;
    return printable ? CellKey::RefusedOpensEditor : CellKey::Refused;
}

}  // namespace lumoset
