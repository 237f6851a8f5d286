// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CableGridModel: Lumoset's grid as a Qt table model. Each model row is one
// data row of the grid (the header row is the view's header); the cells are
// plain texts held by lumoset::CableGrid. The row operations are methods here,
// so the view only shows and edits, and tests can run them without a view.
// Each operation is one step that says what it changed, so that it can be
// taken back.

#include <QAbstractTableModel>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lumoset/core/cablegrid.h"
#include "lumoset/core/progress.h"

namespace lumoset {

class CableGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The fields of a cable data file line, in file order.
    enum Column {
        Section,
        OuterDiameter,
        Weight,
        RatingAir,
        RatingSoil,
        R1,
        X1,
        Rphp,
        Xphp,
        SampleAirTemp,
        SampleSoilTemp,
        SampleDepth,
        SampleThermalRes,
        MaxTemp,
        ColumnCount
    };
    static_assert(ColumnCount == kColumnCount);

    explicit CableGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const CableGrid& grid() const noexcept { return m_grid; }
    QString text(int row, int column) const;

    // Row operations; each returns the row to select afterwards where the
    // selection may move, or what it changed (see CableGrid).
    void clear();
    void insertEmptyRow(int row);
    int deleteRow(int row);
    std::optional<int> moveRowDown(int row);
    std::optional<int> moveRowUp(int row);
    std::vector<ChangedCell> tidyUp(const Progress& progress = {});
    RowOrder sortBySection(const Progress& progress = {});
    // Puts the rows in a new order (see CableGrid::reorderRows).
    void reorderRows(std::span<const RowNumber> order, const Progress& progress = {});
    // Sets one cell's text; sets each listed cell back to its text before.
    void setCellText(int row, int column, std::string_view text);
    void restoreCells(const std::vector<ChangedCell>& cells);
    // Inserts a row holding `texts` at `row` (0 .. rowCount()).
    void insertRow(int row, const TextRow& texts);

    // Shows `grid` instead of the grid shown so far, which is returned.
    CableGrid replaceGrid(CableGrid grid);

    // Replaces the rows with the records of a cable data file, read in pieces.
    // A file error (the file cannot be read, a record fails to convert) shows
    // the rows read before it and is raised; any other exception, such as the
    // caller stopping the work from `progress`, leaves the grid as it was.
    void loadFile(const std::filesystem::path& path, const Progress& progress = {});
    // The same from the bytes of a file.
    void loadFileText(std::string_view bytes);
    // Writes the rows as they stand to the file, replacing it whole.
    void saveFile(const std::filesystem::path& path, const Progress& progress = {}) const;
    // The file text of the rows as they stand.
    std::string fileText() const;

  private:
    bool isCell(const QModelIndex& index) const;
    void allCellsChanged();
    // Runs `read` on a new grid and shows it; see loadFile for errors.
    template <typename Read>
    void load(Read&& read);

    CableGrid m_grid;
};

}  // namespace lumoset
