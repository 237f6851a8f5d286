#pragma once
// TWithstandDlg, "短路热稳定校验": checks the cable of the last calculation for
// the thermal withstand of a short circuit (kelvane/core/shortcircuitwithstand.h).
// The user types the prospective short-circuit current and the breaker's
// clearing time; the dialog shows, live, the minimum section and its k, the
// smallest section of the type that withstands, whether the proposed section
// passes and the smallest section meeting all four requirements. Conductor and
// insulation come from the type's name; where the name does not tell, the
// user picks them. Nothing of it enters the report or the saved blocks.

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/selectionengine.h"
#include "kelvane/core/shortcircuitwithstand.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kelvane {

// What the check needs of a completed calculation.
struct CalculatedCable {
    std::string typeName;         // the cable type, as the type box showed it
    std::vector<float> sections;  // its sections, in table order
    CalculationResult calculation;
};

class TWithstandDlg : public QDialog {
    Q_OBJECT
  public:
    // Starts with the texts the user typed the last time.
    TWithstandDlg(const CalculatedCable& cable, const QString& currentText, const QString& timeText,
                  QWidget* parent = nullptr);

    QString currentText() const;
    QString timeText() const;
    // The inputs of the check as the dialog last showed it; empty while the
    // texts give no check.
    const std::optional<WithstandInputs>& checkedInputs() const noexcept { return m_checked; }

  private:
    void recompute();

    const CalculatedCable& m_cable;
    QLineEdit* m_current = nullptr;
    QLineEdit* m_time = nullptr;
    QComboBox* m_kind = nullptr;
    QLabel* m_kindNote = nullptr;
    QLabel* m_k = nullptr;
    QLabel* m_minSection = nullptr;
    QLabel* m_firstSection = nullptr;
    QLabel* m_proposed = nullptr;
    QLabel* m_allFour = nullptr;
    QLabel* m_problem = nullptr;
    std::optional<WithstandInputs> m_checked;
};

}  // namespace kelvane
