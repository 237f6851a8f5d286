// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCoefficientDlg, "校正系数计算": works the laying correction coefficient out
// from how the cables are laid and grouped (kelvane/core/correctioncoefficient.h).
// The user picks the arrangement and the counts; the dialog shows each factor
// with the table it comes from and their product, live. OK is offered only
// while the tables give a coefficient; the window then writes coefficient()
// into its coefficient box. The controls carry object names for tests.

#include <QDialog>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/correctioncoefficient.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelvane {

class TCoefficientDlg : public QDialog {
    Q_OBJECT
  public:
    // `cables` is the loaded cable type, whose soil resistivity the soil factor
    // refers to; it must outlive the dialog. `typeName` says which kind of
    // cable it is (单芯: single-core), which the tray and duct tables start
    // with. The dialog starts in the ground for the laying medium 0 (soil),
    // in air otherwise.
    TCoefficientDlg(const TCableString& cables, const QString& typeName, int mediumIndex,
                    QWidget* parent = nullptr);

    // The product of the factors shown; meaningful once the dialog is accepted.
    long double coefficient() const noexcept { return m_result.product; }
    const CorrectionCoefficient& result() const noexcept { return m_result; }
    // How the cables are laid and grouped, as chosen, with the soil
    // resistivity typed (meaningful in the ground, once accepted).
    LayingGroup layingGroup() const;
    // Shows choices made before (kelvane-board keeps them with each circuit):
    // the arrangement, the counts, the cable kind without asking again, the
    // formation, the clearance and, in the ground, the soil resistivity.
    // Counts beyond a box's range stop at its end.
    void setLayingGroup(const LayingGroup& g);
    // The laying medium the chosen arrangement lies in: 0 soil, 1 air. The
    // window sets its laying position to it with the coefficient, so the
    // factor is never applied to the other medium's rating.
    int mediumIndex() const;

  private:
    void arrangementChanged();
    void cableKindChanged();
    void recompute();
    LayingGroup group() const;

    const TCableString& m_cables;
    QString m_typeName;
    iec60364::CableKind m_typeKind;
    CorrectionCoefficient m_result;

    QFormLayout* m_form = nullptr;
    QComboBox* m_arrangement = nullptr;
    QLabel* m_circuitsLabel = nullptr;
    QSpinBox* m_circuits = nullptr;
    QLabel* m_traysLabel = nullptr;
    QSpinBox* m_trays = nullptr;
    QComboBox* m_cableKind = nullptr;
    QComboBox* m_formation = nullptr;
    QComboBox* m_spacing = nullptr;
    QLineEdit* m_soil = nullptr;
    QLabel* m_typeSoil = nullptr;
    QLabel* m_methodNote = nullptr;

    QLabel* m_groupingValue = nullptr;
    QLabel* m_groupingSource = nullptr;
    QLabel* m_soilName = nullptr;
    QLabel* m_soilValue = nullptr;
    QLabel* m_soilSource = nullptr;
    QLabel* m_product = nullptr;
    QLabel* m_refusal = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace kelvane
