// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSourceDlg, "上级电源与短路校验": checks the cable of the last calculation
// with the source upstream of its board (kelvane/core/sourceimpedance.h): the
// user describes a transformer or types the loop impedance at the board, adds
// the lines between them and the board, and types the breaker's clearing
// time; the dialog shows, live, one table per check with its clause: the
// source and its loop impedance, the smallest section passing sensitivity
// with the source, Ik3 at the board, and the thermal withstand, which takes
// Ik3 unless a current is typed. 复制 puts the tables on the clipboard as
// text, 打印 prints them. Nothing of it enters the report or the saved blocks.
//
// A new check adds one function to checkTables() in sourcedialog.cpp; the
// dialog shows and copies whatever tables it returns.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/checktables.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/shortcircuitwithstand.h"
#include "kelvane/core/sourceimpedance.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QVBoxLayout;
class QWidget;

namespace kelvane {

// What the checks need of a completed calculation.
struct CalculatedCable {
    std::string typeName;                        // the cable type, as the type box showed it
    std::shared_ptr<const TCableString> cables;  // a copy of its sections, table order
    CalculationInputs inputs;
    CalculationResult calculation;
};

// A cable type of the library an upstream line may be of.
struct LibraryType {
    QString name;
    std::filesystem::path file;
};

// What the user typed, kept by the window from one opening to the next
// until the program ends.
struct SourceDialogInputs {
    bool typedLoop = false;  // the loop impedance typed instead of a transformer
    QString kva, uk, pk, mva;
    QString r, x;
    std::vector<UpstreamLine> upstream;
    QString current, time;
    int conductorInsulation = -1;  // the user's choice where the type's name does not tell
};

class TSourceDlg : public QDialog {
    Q_OBJECT
  public:
    TSourceDlg(const CalculatedCable& cable, std::vector<LibraryType> library,
               const SourceDialogInputs& inputs, QWidget* parent = nullptr);

    SourceDialogInputs inputs() const;
    // The inputs of the withstand check as the dialog last showed it, with the
    // current it used (typed, or the source's Ik3); empty while it shows none.
    const std::optional<WithstandInputs>& checkedInputs() const noexcept { return m_checked; }
    // The tables shown now, as 复制 and 打印 take them.
    const std::vector<CheckTable>& tables() const noexcept { return m_tables; }

  private:
    QWidget* sourceBox();
    QWidget* upstreamBox();
    QWidget* withstandBox();
    void upstreamTypeChange();
    void addUpstream();
    void removeUpstream();
    void showUpstream();
    void recompute();
    // A source kind turned on (the one turned off recomputes nothing).
    void kindToggled(int id, bool on);
    void showTables();
    void copyClick();
    void printClick();

    const CalculatedCable& m_cable;
    std::vector<LibraryType> m_library;
    std::vector<UpstreamLine> m_upstream;
    TCableString m_upstreamType;  // the sections of the type chosen for the next line
    std::vector<CheckTable> m_tables;
    std::optional<WithstandInputs> m_checked;

    QButtonGroup* m_kind = nullptr;
    QLineEdit* m_kva = nullptr;
    QLineEdit* m_uk = nullptr;
    QLineEdit* m_pk = nullptr;
    QLineEdit* m_mva = nullptr;
    QLineEdit* m_r = nullptr;
    QLineEdit* m_x = nullptr;
    QWidget* m_transformerFields = nullptr;
    QWidget* m_loopFields = nullptr;
    QComboBox* m_upType = nullptr;
    QComboBox* m_upSection = nullptr;
    QLineEdit* m_upLength = nullptr;
    QListWidget* m_upList = nullptr;
    QLineEdit* m_current = nullptr;
    QLineEdit* m_time = nullptr;
    QComboBox* m_conductor = nullptr;
    QLabel* m_problem = nullptr;
    QVBoxLayout* m_results = nullptr;
};

}  // namespace kelvane
