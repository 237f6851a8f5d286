// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTitleBlockDlg, "计算书标题栏": asks for the title block of a calculation
// sheet before it is written: 工程名称, 子项, 设计阶段, 编号, and who calculated,
// checked and approved it, each with a date. The window keeps what was typed
// for the next sheet until the program ends; nothing is stored.

#include <QDialog>

#include "kelvane/core/calculationsheet.h"

class QComboBox;
class QLineEdit;

namespace kelvane {

class TTitleBlockDlg : public QDialog {
    Q_OBJECT
  public:
    // Starts with `entries`.
    explicit TTitleBlockDlg(const TitleBlock& entries, QWidget* parent = nullptr);

    TitleBlock entries() const;

  private:
    QLineEdit* m_project = nullptr;
    QLineEdit* m_subproject = nullptr;
    QComboBox* m_stage = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_names[3] = {};
    QLineEdit* m_dates[3] = {};
};

}  // namespace kelvane
