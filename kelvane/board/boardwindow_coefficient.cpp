// SPDX-License-Identifier: GPL-3.0-or-later
// The coefficient calculator for the current row: Kelvane's own dialog, on
// the row's cable type. Its choices are kept in the row's laying columns with
// the coefficient itself left empty, so the batch works the same coefficient
// out from them; the medium follows the arrangement.

#include <QSortFilterProxyModel>
#include <QTableView>
#include <QUndoStack>

#include "common/numberformat.h"
#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/core/cablelibrary.h"
#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/dialogs/coefficientdialog.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace kelvaneboard {
namespace {

// The laying columns of `group` (those its arrangement does not read empty),
// the medium it lays the cables in, and an empty coefficient.
std::vector<CellChange> layingCells(int row, const kelvane::LayingGroup& g) {
    using kelvane::iec60364::CableKind;
    using kelvane::iec60364::TrayFormation;
    const kelvane::ArrangementInfo& info = kelvane::arrangementInfo(g.arrangement);
    const bool kind = info.onTrays || g.arrangement == kelvane::Arrangement::InDucts;
    // The resistivity itself (K·m/W), which the batch looks the factor up by.
    const std::string soil = common::formatGeneral(g.soilResistivity);
    const auto only = [](bool applies, std::string text) {
        return applies ? std::move(text) : std::string();
    };
    return {
        {row, "coef", ""},
        {row, "arrangement", std::string(info.name)},
        {row, "circuits", std::to_string(g.circuits)},
        {row, "trays", only(info.onTrays, std::to_string(g.trays))},
        {row, "cores", only(kind, g.cableKind == CableKind::MultiCore ? "multi" : "single")},
        {row, "formation",
         only(info.onTrays, g.formation == TrayFormation::Touching ? "touching" : "spaced")},
        {row, "spacing", only(info.inGround, std::string(kelvane::spacingInfo(g.spacing).name))},
        {row, "soil-resistivity", only(info.inGround, soil)},
        {row, "medium", std::string(kelvane::kPositionItems[info.inGround ? 0 : 1])},
    };
}

}  // namespace

void TfrmBoard::actCoefficientClick() {
    const int row = currentRow();
    if (row < 0)
        return;
    const std::string type = m_model->cellText(row, BoardColumn::Type);
    if (type.empty()) {
        qtcommon::ui().showWarning(this, QStringLiteral("校正系数计算"),
                                   QStringLiteral("请先为该回路选择电缆型号。"));
        return;
    }
    // The type's data file, as the row's calculation finds it.
    const std::filesystem::path file = m_model->board().text(row, "type").empty()
                                           ? std::filesystem::path(type)
                                           : kelvane::findLibraryTypeFile(m_lib, type);
    kelvane::TCableString cables;
    kelvane::readCableFile(file, cables);
    const int medium = m_model->result(row).computed ? m_model->result(row).mediumIndex : 0;
    kelvane::TCoefficientDlg dialog(
        cables, qtcommon::toQString(kelvane::cableTypeName(file.filename().string())), medium,
        this);
    if (const std::optional<kelvane::LayingGroup>& laying = m_model->result(row).laying)
        dialog.setLayingGroup(*laying);
    if (dialog.exec() != QDialog::Accepted)
        return;
    pushCells(layingCells(row, dialog.layingGroup()), QStringLiteral("校正系数计算"));
}

}  // namespace kelvaneboard
