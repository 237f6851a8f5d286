// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmFace: Kelvane's main window. The left half holds the design inputs of one
// outgoing circuit, the cable type and the result box; the right half the result
// chart. The window keeps the design inputs as fields, equal to what the boxes
// show at every change, for the selection engine to read.
//
// Handlers keep their documented names and are spread over files by what they
// do: mainwindow.cpp (start and end), mainwindow_inputs.cpp (design inputs and load
// current), mainwindow_menus.cpp (quick menus), mainwindow_library.cpp (cable types),
// mainwindow_calculate.cpp (the selection engine), mainwindow_chart.cpp (the result
// chart's drawing hooks, mouse read-out, zoom and show/hide, handed on to
// ChartPanel in chartpanel.h), mainwindow_output.cpp
// (saving, printing and the user name), mainwindow_results.cpp (the result box's
// context menu: print preview and exports), mainwindow_sheet.cpp (the calculation
// sheet), mainwindow_keys.cpp (the keyboard
// shortcuts), mainwindow_outside.cpp (the outside library's dialogs),
// mainwindow_help.cpp (the help dialog), mainwindow_source.cpp (the result box's
// checks with the source upstream and the short-circuit withstand),
// mainwindow_settings.cpp (what the window remembers between runs: its size
// and place, its dialogs' folders and the files written last; never an input).

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/app/chartpanel.h"
#include "kelvane/app/mainwindowcontrols.h"
#include "kelvane/app/sheetcalculation.h"
#include "kelvane/app/sourcedialog.h"
#include "kelvane/core/cablelibrary.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/circuit.h"
#include "kelvane/core/sectiontable.h"
#include "kelvane/core/selectionengine.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QPoint;

namespace qtcommon {
struct FileDialogRequest;
class SettingsStore;
}  // namespace qtcommon

namespace kelvane {

class TAboutDlg;

class TfrmFace : public QWidget {
    Q_OBJECT
  public:
    // `exePath` is the program's folder; the cable library is its sub-folder LIB.
    explicit TfrmFace(const QString& exePath = QCoreApplication::applicationDirPath(),
                      QWidget* parent = nullptr);
    ~TfrmFace() override;

    // The window's state, for tests. The design inputs are the fields of
    // circuit(); see Circuit for their units.
    const Circuit& circuit() const noexcept { return m_circuit; }
    long double Pjs() const noexcept { return m_circuit.Pjs; }
    long double Ijs() const noexcept { return m_circuit.Ijs; }
    long double cosPhi() const noexcept { return m_circuit.cosPhi; }
    long double Idz() const noexcept { return m_circuit.Idz; }
    long double JZ() const noexcept { return m_circuit.JZ; }
    int Ki() const noexcept { return m_circuit.Ki; }
    long double lineLength() const noexcept { return m_circuit.lineLength; }
    long double voltageDrop() const noexcept { return m_circuit.voltageDrop; }
    const TCableString& cables() const noexcept { return m_cables; }
    const QString& exePath() const noexcept { return m_exePath; }  // ends with "/"
    int saveCount() const noexcept { return m_saveCount; }
    bool saveFileChosen() const noexcept { return m_saveFileChosen; }
    const QString& userName() const noexcept { return m_userName; }
    // The clock that stamps saved result blocks; tests set a fixed one.
    void setClock(std::function<QDateTime()> now);
    bool calculated() const noexcept { return m_calculated; }
    int crossX() const noexcept { return m_chartPanel->crossX(); }
    int crossY() const noexcept { return m_chartPanel->crossY(); }
    const QColor& crossColor() const noexcept { return m_chartPanel->crossColor(); }
    Qt::PenStyle crossStyle() const noexcept { return m_chartPanel->crossStyle(); }

    // What the result chart shows: the series of the last calculation.
    const ChartData& chartData() const noexcept { return m_chartData; }
    // The help dialog, made when it is first needed and kept hidden between
    // openings, so it keeps the page last shown.
    TAboutDlg* AboutDlg();

    const FaceControls& controls() const noexcept { return m_ui; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Start and end (mainwindow.cpp)
    void FormCreate();
    void FormDestroy();
    void btnExitClick();
    void connectHandlers();

    // Design inputs (mainwindow_inputs.cpp)
    void CalcLoadCurrent();
    bool CheckNumberEdit(QLineEdit* box);
    void cmbPhaseChange();
    void cmbSwitchCurrentChange();
    void editLengthChange();
    void editVoltageDropChange();
    void editCoefficientChange();
    void editPjsExit();
    void editLengthExit();
    void editCoefficientExit();
    void editVoltageDropExit();
    void numberBoxExit(QLineEdit* box);
    long double selectedRating() const;
    static long double numberIn(const QLineEdit* box);

    // Quick menus (mainwindow_menus.cpp)
    void btnJZ1Click();
    void btnIdz3KClick(QWidget* button);
    void JZ04Click(QAction* item);
    void JZ3Click(QAction* item);
    void JZCalcClick();
    void JZPopupMenuTriggered(QAction* item);

    // Cable library (mainwindow_library.cpp)
    // Lists the types of the folder and file mask `pattern`, and after them
    // the user's own; returns how many came from `pattern`'s folder, or -1
    // when there are none at all (and the user has been told).
    int ListCableFiles(const QString& pattern, QComboBox* box);
    void cmbCableTypeChange();
    QString libraryFolder() const;
    CableLibrary cableLibrary() const;
    // The data file of the selected type, which it is loaded from, and of the
    // type at `index` of the box.
    std::filesystem::path cableTypeFile() const;
    std::filesystem::path listedTypeFile(int index) const;

    // Selection engine (mainwindow_calculate.cpp)
    void btnJSClick();

    // Saving, printing and user name (mainwindow_output.cpp)
    void connectOutput();
    void btnSaveClick();
    void btnSaveAsClick();
    void btnPrintClick();
    void btnLogClick();
    // Asks for a file and writes block 1 into it, or, when `mayAppend` and it
    // is a result file already, the block after its last one if the user says so.
    void startResultFile(const QString& dialogTitle, bool mayAppend);
    std::string resultBlock(int blockNumber) const;
    QStringList memoLines() const;

    // The result box's context menu (mainwindow_results.cpp)
    void connectResultMenu();
    void JGMemoContextPopup(const QPoint& at);
    void PrintPreviewClick();
    void ExportPdfClick();
    void ExportSectionsClick();
    std::optional<QString> chooseExportFile(const QString& dialog, const QString& title,
                                            const QString& filter, const QString& suffix,
                                            QString& lastName);
    // Every calculation calls one of these: the first when it ran to the end
    // (with the breaker setting it ran with), the second when a fault stopped
    // it part-way through the chart.
    void keepSectionResults(const CalculationResult& result, long double Idz);
    void forgetSectionResults();

    // The calculation sheet (mainwindow_sheet.cpp)
    void keepSheetCalculation(const CalculationInputs& inputs, const CalculationResult& result);
    void keepWithstandForSheet(const std::optional<WithstandInputs>& inputs);
    std::optional<TitleBlock> askTitleBlock();
    QString proposedSheetName() const;
    QByteArray calculationSheetPdf(const TitleBlock& titleBlock) const;

    // Keyboard shortcuts (mainwindow_keys.cpp)
    void connectShortcuts();

    // Outside library (mainwindow_outside.cpp)
    void btnJZMoreClick();
    void btnCableMoreClick();

    // What the window remembers (mainwindow_settings.cpp)
    // A request of the file dialog `dialog` ("result", "pdf", "csv") starting
    // where it was last left, with the cable libraries and recent folders.
    qtcommon::FileDialogRequest dialogRequest(const QString& dialog) const;
    void rememberFolder(const QString& dialog, const QString& file);
    void rememberFile(const QString& file);

    // Help (mainwindow_help.cpp)
    void btnHelpClick();

    // The checks with the source and the withstand (mainwindow_source.cpp)
    void SourceCheckClick();

    // Result chart (mainwindow_chart.cpp; the work is ChartPanel's)
    void connectChart();

    FaceControls m_ui;
    // The chart side and the cross-hair fields; made by connectChart, a child of the window.
    ChartPanel* m_chartPanel = nullptr;

    bool m_calculated = false;
    // The design-input fields Pjs, Ijs, cosPhi, Idz, JZ, lineLength, voltageDrop
    // and Ki. Phase, laying medium and ambient temperature stay in their
    // controls; btnJSClick reads them into a copy when it calculates.
    Circuit m_circuit;
    int m_saveCount = 0;
    bool m_saveFileChosen = false;
    QString m_userName;
    QString m_resultFile;      // the current result file, once one has been written
    QString m_saveDialogName;  // the name the save dialog proposes
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    QString m_exePath;
    QString m_programFolder;  // as given to the constructor
    // Always present, so a start that stopped early still leaves a usable table.
    TCableString m_cables;
    TAboutDlg* m_AboutDlg = nullptr;  // see AboutDlg()
    // The chart's series and axes; the engine fills them, the chart draws them.
    ChartData m_chartData;
    // The exports of the result box's menu need the chart of a calculation that
    // ran to the end, and beside it the calculation's own per-section values,
    // which the chart's whole amperes cannot give back.
    bool m_sectionResultsComplete = false;
    std::vector<SectionRow> m_sectionRows;
    QString m_pdfDialogName;  // the sheet last written; empty before the first
    QString m_csvDialogName = QStringLiteral("各截面数据.csv");
    // The cable of the last completed calculation, for the checks with the
    // source, and what was last typed into their dialog (kept until the
    // program ends, never stored).
    std::optional<CalculatedCable> m_lastCable;
    SourceDialogInputs m_sourceInputs;
    // The calculation sheet: the last completed calculation with the checks
    // run on it, the coefficient the calculator last gave (with the text it
    // wrote into the box, so a coefficient typed afterwards drops it), and the
    // title block as last typed.
    std::optional<SheetCalculation> m_sheetCalculation;
    std::optional<std::pair<CorrectionCoefficient, QString>> m_calculatorCoefficient;
    TitleBlock m_titleBlock;
    QString m_titleBlockUserName;  // the user name the title block's 计算 was filled with
    std::unique_ptr<qtcommon::SettingsStore> m_settings;
};

}  // namespace kelvane
