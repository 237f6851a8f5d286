// SPDX-License-Identifier: GPL-3.0-or-later
// The two buttons that hand work to the optional outside library: the
// correction-coefficient dialog ("校正系数:") and the cable-data list (">>").
// Without the library, or without the function, a click does nothing.

#include <QComboBox>
#include <QLineEdit>

#include "common/numberformat.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/outsidelibrary.h"
#include "kelvane/core/libraryscan.h"
#include "qtcommon/qstrings.h"

namespace kelvane {
void TfrmFace::btnJZMoreClick() {
    const std::optional<long double> chosen =
        OutsideLibrary(qtcommon::toPath(m_exePath)).ShowCORVIX(static_cast<double>(m_circuit.JZ));
    if (!chosen) {
        return;
    }
    // Taken as it comes; the box's change handler then checks the text and
    // stores its number, so JZ is always the number the box shows. Qt reports
    // no change when the text stays the same, so the handler is run directly.
    m_circuit.JZ = *chosen;
    const QString text = qtcommon::toQString(common::formatGeneral(m_circuit.JZ));
    if (m_ui.editCoefficient->text() == text) {
        editCoefficientChange();
    } else {
        m_ui.editCoefficient->setText(text);
    }
}

void TfrmFace::btnCableMoreClick() {
    // The file the cable type was loaded from, so the library gets a path it
    // can open.
    OutsideLibrary(qtcommon::toPath(m_exePath)).ShowSJKList(cableTypeFile().native());
}

}  // namespace kelvane
