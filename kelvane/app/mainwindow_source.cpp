// SPDX-License-Identifier: GPL-3.0-or-later
// 上级电源与短路校验… of the result box's menu: checks the cable of the last
// calculation with the source upstream of its board and for the thermal
// withstand of a short circuit. The dialog shows its results itself; nothing
// in the window changes but what it keeps of the inputs for the next time.

#include <QComboBox>

#include "kelvane/app/mainwindow.h"
#include "kelvane/app/sourcedialog.h"
#include "kelvane/core/sourcechecktables.h"
#include "qtcommon/qstrings.h"

namespace kelvane {

void TfrmFace::SourceCheckClick() {
    if (!m_lastCable) {
        return;  // the entry is disabled until a calculation has completed
    }
    // Upstream lines may be of any type of the library, as the type box lists them.
    std::vector<LibraryType> library;
    library.reserve(static_cast<std::size_t>(m_ui.cmbCableType->count()));
    for (int i = 0; i < m_ui.cmbCableType->count(); ++i) {
        library.push_back({m_ui.cmbCableType->itemText(i), listedTypeFile(i)});
    }
    TSourceDlg dialog(*m_lastCable, std::move(library), m_sourceInputs, this);
    dialog.exec();
    m_sourceInputs = dialog.inputs();
    // The calculation sheet carries the checks as the dialog last showed them;
    // it works the withstand out itself.
    keepWithstandForSheet(dialog.checkedInputs());
    if (m_sheetCalculation) {
        m_sheetCalculation->checks.clear();
        for (const CheckTable& table : dialog.tables()) {
            if (table.title != kWithstandTableTitle) {
                m_sheetCalculation->checks.push_back(table);
            }
        }
    }
}

}  // namespace kelvane
